// The pixel, row and image services that shaded pictures are put out
// through, on the display device's output context. Positions are pixels of
// the drawing area, x to the right and y upwards from its bottom row.
#include "graphics/zbuffer_device.h"

#include <algorithm>
#include <vector>

#include "graphics/palette_colours.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/viewports.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"

namespace {

pl::Colour lineColour = 0;

std::uint32_t outputContext() { return Device_State.outputDc; }

// Nothing is drawn while drawing is suppressed (unless printing) or before
// the device has a context.
bool blocked() { return yv::device::suppressedOnScreen() || outputContext() == 0; }

// A palette entry, wrapped into the pens as pen colours are.
pl::Colour entryColourOf(int n) {
  unsigned char bgr[3] = {0, 0, 0};
  penToBGR(n, bgr);
  return pl::rgb(bgr[2], bgr[1], bgr[0]);
}

const Viewport_Entry& area() { return Viewport_Table.entry[yv::kDrawingArea]; }
int clientX(int x) { return area().left + x; }
int clientY(int y) { return area().top + area().height - 1 - y; }
bool inArea(int x, int y) { return x >= 0 && y >= 0 && x < area().width && y < area().height; }

}  // namespace

void set_pixel_dev(int n, int x, int y) {
  if (blocked()) return;
  if (!inArea(x, y)) return;
  yv::device::eraseVisibleEcho();
  pl::setPixel(outputContext(), clientX(x), clientY(y), entryColourOf(n));
}

void set_device_palette_colour(int n) {
  if (blocked()) return;
  lineColour = entryColourOf(n);
  select_device_pen(outputContext(), lineColour, 1, 0);
}

void draw_palette_row_dev(int x1, int x2, int y) {
  if (blocked()) return;
  yv::device::eraseVisibleEcho();
  if (y < 0 || y >= area().height) return;
  const std::uint32_t dc = outputContext();
  for (int x = std::max(x1, 0); x < std::min(x2, area().width); ++x)
    pl::setPixel(dc, clientX(x), clientY(y), lineColour);
}

void put_device_image(int x, int y, int width, int height, const unsigned char* bgr) {
  if (blocked() || width <= 0 || height <= 0 || bgr == nullptr) return;
  // Only the part inside the drawing area is copied.
  const int left = std::max(0, -x), bottom = std::max(0, -y);
  const int right = std::min(width, area().width - x), top = std::min(height, area().height - y);
  if (left >= right || bottom >= top) return;
  yv::device::eraseVisibleEcho();
  // The bitmap holds its rows top-down; the image's bottom row lies at y.
  std::vector<pl::Pixel> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    const unsigned char* s =
        bgr + 3 * static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    pl::Pixel* d =
        &pixels[static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width)];
    for (int col = 0; col < width; ++col, s += 3) d[col] = pl::pixelOf(pl::rgb(s[2], s[1], s[0]));
  }
  const pl::Hbitmap bitmap = pl::createBitmap(width, height, 32, pixels.data());
  if (bitmap == 0) return;
  const std::uint32_t memory = Device_State.spareDc;
  const pl::Hgdiobj previous = pl::selectObject(memory, bitmap);
  pl::bitBlt(outputContext(), clientX(x + left), clientY(y + top - 1), right - left, top - bottom,
             memory, left, height - top, pl::rop3::SrcCopy);
  if (previous != 0) pl::selectObject(memory, previous);
  pl::deleteObject(bitmap);
}

std::uint32_t yv::Device_Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const unsigned char* p = &bgr[3 * (static_cast<std::size_t>(y) * width + x)];
  return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
}

yv::Device_Image& yv::deviceImage() {
  static Device_Image image;
  const std::uint32_t dc = Device_State.windowDc;
  image.width = dc != 0 ? area().width : 0;
  image.height = dc != 0 ? area().height : 0;
  image.bgr.assign(
      3 * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const pl::Colour c = pl::getPixel(dc, clientX(x), clientY(y));
      if (c == pl::invalidColour) continue;
      unsigned char* p = &image.bgr[3 * (static_cast<std::size_t>(y) * image.width + x)];
      p[0] = static_cast<unsigned char>(pl::blueOf(c));
      p[1] = static_cast<unsigned char>(pl::greenOf(c));
      p[2] = static_cast<unsigned char>(pl::redOf(c));
    }
  return image;
}

void yv::resetDeviceImage(int width, int height) {
  if (Device_State.initialised == 0) {
    // The device comes up on a memory window; the drawing palette the
    // caller set stays as it was.
    const Drawing_Palette kept = drawingPalette;
    useMemoryDrawingWindow(width, height);
    inityv(1);
    drawingPalette = kept;
  } else if (device::memoryWindowSurface() != nullptr) {
    useMemoryDrawingWindow(std::max(width, device::memoryWindowSurface()->width()),
                           std::max(height, device::memoryWindowSurface()->height()));
  }
  set_viewport(kDrawingArea, 0, 0, width, height);
  select_output_viewport(kDrawingArea);
  pl::patBlt(Device_State.windowDc, 0, 0, width, height, pl::rop3::Blackness);
}
