// Two plain icons drawn at the system's icon size.
#include "gui/toolkit_icons.h"

#include <algorithm>
#include <string>

#include "platform/window/metrics.h"
#include "platform/window/resources.h"

namespace {

constexpr pl::Pixel kWhite = 0xFFFFFFu;
constexpr pl::Pixel kBlack = 0x000000u;
constexpr pl::Pixel kYellow = 0xFFD800u;
constexpr pl::Pixel kBlue = 0x2050C0u;

// A yellow triangle with a black exclamation mark on white.
pl::Surface exclamation(int w, int h) {
  pl::Surface s(w, h, kWhite);
  for (int y = 1; y < h - 1; ++y) {
    // The half width grows with y: at 32 by 32 it is 0 in row 1 and 15 in row 30, which fills
    // columns 1 to 31.
    const int half = (y * (w - 2)) / (2 * (h - 2));
    for (int x = w / 2 - half; x <= w / 2 + half; ++x) s.setPixel(x, y, kYellow);
  }
  // At 32 by 32 the bar is 2, so the mark is five columns wide, 14 to 18, with its stroke in rows
  // 12 to 23 and its dot in rows 26 to 28.
  const int bar = std::max(1, w / 12);
  for (int y = h * 3 / 8; y < h * 3 / 4; ++y)
    for (int x = w / 2 - bar; x <= w / 2 + bar; ++x) s.setPixel(x, y, kBlack);
  for (int y = h * 13 / 16; y < h * 29 / 32; ++y)
    for (int x = w / 2 - bar; x <= w / 2 + bar; ++x) s.setPixel(x, y, kBlack);
  return s;
}

// A blue drawing sheet with a white set square on it.
pl::Surface program(int w, int h) {
  pl::Surface s(w, h, kWhite);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) s.setPixel(x, y, kBlue);
  // Each row is one pixel longer than the last: at 32 by 32, one pixel in row 8 and sixteen in row
  // 23.
  for (int y = h / 4; y < h * 3 / 4; ++y)
    for (int x = w / 4; x <= w / 4 + (y - h / 4); ++x) s.setPixel(x, y, kWhite);
  return s;
}

}  // namespace

std::string yv::iconResourceName(int number) { return "icon" + std::to_string(number); }

void yv::registerToolkitIcons() {
  // The lower limit of 8 also keeps the divisor h - 2 in exclamation above zero.
  const int w = std::max(8, pl::systemMetric(pl::Metric::iconWidth));
  const int h = std::max(8, pl::systemMetric(pl::Metric::iconHeight));
  // A bitmap already registered under the name stays, so calling this again changes nothing.
  if (!pl::loadBitmap(iconResourceName(kExclamationIcon)))
    pl::registerBitmapResource(iconResourceName(kExclamationIcon), exclamation(w, h));
  if (!pl::loadBitmap(iconResourceName(kProgramIcon)))
    pl::registerBitmapResource(iconResourceName(kProgramIcon), program(w, h));
}
