/*
 * These functions keep no state: device metrics, margins and dialog values go in, and pixels,
 * message texts or page indices come out. They can be called in any order.
 */
#include "panel/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace panelos {
namespace {

// value x numerator / denominator, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator) {
  // A page that reports no size in millimetres ends here, with a margin of 0 instead of a division
  // by zero.
  if (denominator == 0) return 0;
  return static_cast<int>(std::llround(static_cast<double>(value) * numerator / denominator));
}

const char* const kOpeningFormat =
    "Default output is full size A4 paper on 300DPI, which need %dM memory";
const char* const kPageFormat =
    "Default output is full size A4 paper on 300DPI, which need %dM memory,\ncurrent page setup "
    "need at least %4.2lfM memory";

}  // namespace

PageRect pageRectFromMargins(const PageMetrics& page, const PageMargins& margins) {
  // horzSize * 100 is the width in the margins' own unit: a margin of 1000 on a page 4800 pixels
  // and 200 mm wide gives 1000 * 4800 / 20000 = 240 pixels.
  const int left = mulDiv(margins.left, page.horzRes, page.horzSize * 100);
  const int top = mulDiv(margins.top, page.vertRes, page.vertSize * 100);
  const int right = mulDiv(margins.right, page.horzRes, page.horzSize * 100);
  const int bottom = mulDiv(margins.bottom, page.vertRes, page.vertSize * 100);
  return {left, top, page.horzRes - right, page.vertRes - bottom};
}

std::string openingMessage(int printQuality) {
  char text[160];
  std::snprintf(text, sizeof text, kOpeningFormat, printQuality * 4);
  return text;
}

std::string pageMessage(int printQuality, int width, int height) {
  char text[240];
  const double megabytes = static_cast<double>(width) * height * 4 * 0.000001;
  std::snprintf(text, sizeof text, kPageFormat, printQuality * 4, megabytes);
  return text;
}

bool needsLargePageNotice(int width, int height) {
  // The division drops the fraction, so 50,999,999 pixels raise no notice and 51,000,000 do. The
  // product is taken in long long because it can exceed an int.
  return static_cast<long long>(width) * height / 1000000 > kLargePageMegapixels;
}

vz::IntPair declinedSize(int printQuality) {
  const double s = std::sqrt(std::max(printQuality, 0) * 5208.0);
  return {static_cast<int>(s * 16), static_cast<int>(s * 12)};
}

PageRange pageRange(int fromPage, int toPage) {
  const int first = std::max(fromPage, 1) - 1;
  // A range turned round collapses to its first page: from 3 to 2 gives 2 and 2.
  const int last = std::max(std::max(toPage, 1) - 1, first);
  return {first, last};
}

}  // namespace panelos
