// Image lists kept by handle.
#include "platform/controls/image_list.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"

namespace pl {

namespace {

struct Images {
  Size size;
  std::vector<Surface> images;
  std::vector<Colour> transparent;
};

struct Lists {
  std::mutex mutex;
  std::map<ImageList, Images> lists;
  ImageList next = 1;
};

Lists& lists() {
  static Lists l;
  return l;
}

Images* find(ImageList h) {
  auto it = lists().lists.find(h);
  return it == lists().lists.end() ? nullptr : &it->second;
}

}  // namespace

ImageList createImageList(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  std::lock_guard lock(lists().mutex);
  const ImageList h = lists().next++;
  lists().lists[h].size = {width, height};
  return h;
}

bool destroyImageList(ImageList list) {
  std::lock_guard lock(lists().mutex);
  return lists().lists.erase(list) > 0;
}

int addImages(ImageList list, Hbitmap strip, Colour transparent) {
  const SurfacePtr src = bitmapSurface(strip);
  std::lock_guard lock(lists().mutex);
  Images* im = find(list);
  if (!im || !src) return -1;
  const int first = static_cast<int>(im->images.size());
  const int n = std::max(1, src->width() / im->size.width);
  for (int k = 0; k < n; ++k) {
    Surface s(im->size.width, im->size.height);
    for (int y = 0; y < im->size.height; ++y)
      for (int x = 0; x < im->size.width; ++x)
        s.setPixel(x, y, src->pixel(k * im->size.width + x, y));
    im->images.push_back(std::move(s));
    im->transparent.push_back(transparent);
  }
  return first;
}

int imageCount(ImageList list) {
  std::lock_guard lock(lists().mutex);
  Images* im = find(list);
  return im ? static_cast<int>(im->images.size()) : 0;
}

Size imageSize(ImageList list) {
  std::lock_guard lock(lists().mutex);
  Images* im = find(list);
  return im ? im->size : Size{};
}

bool drawImage(ImageList list, int index, Hdc dc, int x, int y, unsigned style) {
  Surface img;
  Colour skip;
  {
    std::lock_guard lock(lists().mutex);
    Images* im = find(list);
    if (!im || index < 0 || index >= static_cast<int>(im->images.size())) return false;
    img = im->images[static_cast<std::size_t>(index)];
    skip = im->transparent[static_cast<std::size_t>(index)];
  }
  const Colour shadow = getSysColour(SysColour::ButtonShadow),
               light = getSysColour(SysColour::ButtonHighlight);
  for (int j = 0; j < img.height(); ++j)
    for (int i = 0; i < img.width(); ++i) {
      const Colour c = colourOf(img.pixel(i, j));
      if (skip != invalidColour && c == skip) continue;
      if (style & ild::disabled) {
        // Dark pixels become an embossed grey, light ones vanish.
        const int lum = (redOf(c) * 3 + greenOf(c) * 6 + blueOf(c)) / 10;
        if (lum > 160) continue;
        setPixel(dc, x + i + 1, y + j + 1, light);
        setPixel(dc, x + i, y + j, shadow);
        continue;
      }
      Colour out = c;
      if (style & ild::selected)
        out = rgb((redOf(c) + 0) / 2, (greenOf(c) + 0) / 2, (blueOf(c) + 128) / 2);
      setPixel(dc, x + i, y + j, out);
    }
  return true;
}

}  // namespace pl
