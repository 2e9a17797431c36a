/*
 * Holds the page length in one variable that is kept at 1 or more and returns to the default on an
 * engine reset.
 */
#include "graphics/listing_page.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "graphics/device_records.h"

namespace {
int g_pageLength = yv::kDefaultListingPageLength;
YV_ENGINE_RESET_HOOK([] { g_pageLength = yv::kDefaultListingPageLength; });
constexpr int kLineGap = 4;
}  // namespace

int yv::listingPageLength() { return g_pageLength; }

void yv::setListingPageLength(int lines) { g_pageLength = std::max(lines, 1); }

void yv::fitListingPageToWindow() {
  // A height of 600 with characters of 16 fits 600 / (16 + 4) = 30 lines: a length of 40 drops to
  // 30, while 20 stays 20.
  const int fits = Device_State.clientHeight / (Device_State.charHeight + kLineGap);
  g_pageLength = std::max(std::min(g_pageLength, fits), 1);
}
