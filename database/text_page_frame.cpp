#include "database/text_page_frame.h"

#include <array>
#include <limits>

namespace yv::text_page {

namespace {

constexpr double kScaleUnits = 100.0;  // world units per symbol scale unit
constexpr double kInset = 0.25;        // the frame's corner inside the page, in text heights
constexpr double kRightMargin = 2.0;   // beyond the widest line, from the left edge
constexpr double kTopMargin = 1.5;     // above the first line
constexpr double kRoomMargin = 2.25;   // what right-aligning keeps from the page's width
constexpr double kRaisedGap = 0.5;     // below the top edge once raised

constexpr int kRight = 3, kRaised = 4, kBoth = 5;

// The bands of the height-to-width ratio, tallest first: a ratio above
// (or, not strict, from) `from` takes the band's symbol.
struct Band {
  double from;
  bool strict;
  std::string_view name;
  double ratio;
};
constexpr std::array<Band, 4> kBands = {{
    {1.25, true, "LINK_SYM|BG_150", 1.5},
    {0.8, false, "LINK_SYM|BG_100", 1.0},
    {0.4, false, "LINK_SYM|BG_60", 0.6},
    {-std::numeric_limits<double>::infinity(), false, "LINK_SYM|BG_30", 0.3},
}};

}  // namespace

Page_Frame pageFrame(const Page_Rect& page, double widest, double firstY, double t) {
  Page_Frame f;
  f.x = page.left + kInset * t;
  f.y = page.bottom + kInset * t;
  f.width = (page.left + widest + kRightMargin * t - f.x) / kScaleUnits;
  f.height = (firstY + kTopMargin * t - f.y) / kScaleUnits;
  return f;
}

bool placementMoves(int placement) { return placement >= kRight && placement <= kBoth; }

Page_Shift placementShift(int placement, const Page_Rect& page, const Page_Frame& frame,
                          double widest, double t) {
  Page_Shift s;
  if (placement == kRight || placement == kBoth)
    s.dx = page.right - page.left - widest - kRoomMargin * t;
  if (placement == kRaised || placement == kBoth)
    s.dy = page.top - frame.height * kScaleUnits - kRaisedGap * t - frame.y;
  return s;
}

Background_Symbol backgroundSymbol(const Page_Frame& frame) {
  const double ratio =
      frame.width > 0.0 ? frame.height / frame.width : std::numeric_limits<double>::infinity();
  for (const Band& b : kBands) {
    if (b.strict ? ratio > b.from : ratio >= b.from)
      return {b.name, b.ratio, frame.height / b.ratio};
  }
  return {};  // not reached: the last band takes every ratio
}

}  // namespace yv::text_page
