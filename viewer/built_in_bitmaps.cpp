#include "viewer/built_in_bitmaps.h"

#include <cmath>

#include "platform/gdi/surface.h"
#include "platform/window/resources.h"

namespace vz {
namespace {

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kKey = {255, 0, 255};

// A picture painted by a rule that gives each pixel's colour from its place
// (x from the left, y from the top).
template <typename Paint>
RgbPicture paint(int width, int height, Paint colourAt) {
  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(std::size_t(width) * height * 3);
  for (int row = 0; row < height; ++row) {
    const int y = height - 1 - row;  // stored bottom row first
    for (int x = 0; x < width; ++x) {
      const Rgb c = colourAt(x, y);
      std::uint8_t* p = picture.pixels.data() + (std::size_t(row) * width + x) * 3;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  return picture;
}

// The marks drawn on the icons' faces, in a 48 x 48 square.
bool boxMark(int x, int y) {  // a box seen from above a corner
  const bool front = x >= 12 && x <= 30 && y >= 18 && y <= 36;
  const bool top = y >= 10 && y < 18 && x >= 12 + (18 - y) && x <= 30 + (18 - y);
  const bool side = x > 30 && x <= 38 && y >= 18 - (x - 30) && y <= 36 - (x - 30);
  return front || top || side;
}
bool walkMark(int x, int y) {  // a walking figure
  const double hx = x - 24, hy = y - 11;
  if (hx * hx + hy * hy <= 16) return true;
  if (x >= 22 && x <= 26 && y >= 15 && y <= 28) return true;
  if (y > 28 && y <= 38 &&
      (std::abs(x - (24 - (y - 28) / 2)) <= 2 || std::abs(x - (24 + (y - 28) / 2)) <= 2))
    return true;
  return y >= 18 && y <= 20 && x >= 15 && x <= 33;
}
bool zoomMark(int x, int y) {  // a magnifying glass
  const double dx = x - 20, dy = y - 20, r = std::sqrt(dx * dx + dy * dy);
  if (r >= 8 && r <= 11) return true;
  return x >= 27 && y >= 27 && x <= 38 && y <= 38 && std::abs(x - y) <= 2;
}
bool helpMark(int x, int y) {  // a question mark
  const double dx = x - 24, dy = y - 17, r = std::sqrt(dx * dx + dy * dy);
  if (r >= 6 && r <= 9 && !(dy > 0 && dx < 0)) return true;
  if (x >= 22 && x <= 26 && y >= 25 && y <= 31) return true;
  return x >= 22 && x <= 26 && y >= 34 && y <= 38;
}
bool exitMark(int x, int y) {  // a cross
  return x >= 12 && x <= 36 && y >= 12 && y <= 36 &&
         (std::abs(x - y) <= 2 || std::abs(x + y - 48) <= 2);
}

RgbPicture icon(bool (*mark)(int, int), Rgb face, bool selected) {
  return paint(kIconSide, kIconSide, [&](int x, int y) {
    if (x < 3 || y < 3 || x >= kIconSide - 3 || y >= kIconSide - 3) return kKey;
    const bool rim = x < 5 || y < 5 || x >= kIconSide - 5 || y >= kIconSide - 5;
    if (rim) return selected ? Rgb{255, 255, 255} : Rgb{40, 40, 40};
    const Rgb ground = selected ? Rgb{255, 230, 120} : face;
    return mark(x, y) ? Rgb{20, 20, 60} : ground;
  });
}

RgbPicture logo() {
  return paint(kLogoWidth, kLogoHeight, [](int x, int y) {
    if (x < 2 || y < 2 || x >= kLogoWidth - 2 || y >= kLogoHeight - 2) return kKey;
    // Three slanted bars and a band under them.
    if (y >= 52 && y < 58) return Rgb{30, 60, 150};
    for (int bar = 0; bar < 3; ++bar) {
      const int left = 20 + bar * 55 + (48 - y) / 3;
      if (y >= 10 && y < 48 && x >= left && x < left + 35)
        return Rgb{uint8_t(200 - bar * 50), uint8_t(80 + bar * 60), 40};
    }
    return kKey;
  });
}

}  // namespace

bool builtInBitmap(int number, RgbPicture& picture) {
  const Rgb model = {150, 200, 255}, walk = {160, 230, 160}, zoom = {240, 200, 150},
            help = {230, 230, 230}, exitFace = {240, 150, 150};
  switch (number) {
    case 99: picture = logo(); return true;
    case 100: picture = icon(exitMark, exitFace, false); return true;
    case 101: picture = icon(boxMark, model, false); return true;
    case 102: picture = icon(boxMark, model, true); return true;
    case 201: picture = icon(zoomMark, zoom, false); return true;
    case 202: picture = icon(zoomMark, zoom, true); return true;
    case 301: picture = icon(walkMark, walk, false); return true;
    case 302: picture = icon(walkMark, walk, true); return true;
    case 401: picture = icon(helpMark, help, false); return true;
    case 402: picture = icon(helpMark, help, true); return true;
    default: return false;
  }
}

void registerLogoResource() {
  RgbPicture logo;
  if (!builtInBitmap(kLogoBitmap, logo)) return;
  pl::Surface surface(logo.width, logo.height);
  for (int y = 0; y < logo.height; ++y)
    for (int x = 0; x < logo.width; ++x) {
      // The picture's rows run bottom-up, the surface's top-down.
      const std::uint8_t* p =
          logo.pixels.data() + (static_cast<std::size_t>(logo.height - 1 - y) * logo.width + x) * 3;
      surface.setPixel(x, y, (pl::Pixel{p[0]} << 16) | (pl::Pixel{p[1]} << 8) | p[2]);
    }
  pl::registerBitmapResource(kLogoBitmap, surface);
}

}  // namespace vz
