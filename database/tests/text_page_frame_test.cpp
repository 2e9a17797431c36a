// The text page's frame: its rectangle around the placed lines, the moves of
// the placements that right-align and raise the page, and the background
// symbol chosen by the frame's shape.
#include "database/text_page_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace yv::text_page;

constexpr double kNear = 1e-9;

// A page of 200 by 100 from (10, 20), text height 3, the widest line 80
// wide and the first line at y 90.
const Page_Rect kPage{10, 20, 210, 120};
constexpr double kT = 3.0, kWidest = 80.0, kFirstY = 90.0;

TEST(TextPageFrame, TheFrameStartsAQuarterTextHeightInsideTheCorner) {
  const Page_Frame f = pageFrame(kPage, kWidest, kFirstY, kT);
  EXPECT_NEAR(f.x, 10.75, kNear);
  EXPECT_NEAR(f.y, 20.75, kNear);
  // In symbol scale units: 2 t beyond the widest line, 1.5 t above the
  // first one.
  EXPECT_NEAR(f.width, (10 + 80 + 6 - 10.75) / 100, kNear);
  EXPECT_NEAR(f.height, (90 + 4.5 - 20.75) / 100, kNear);
}

// Right-aligned, the frame ends a quarter text height inside the right edge;
// raised, half a text height below the top edge.
TEST(TextPageFrame, EachPlacementMovesThePageRightUpBothOrNot) {
  const Page_Frame f = pageFrame(kPage, kWidest, kFirstY, kT);
  const double right = kPage.right - 0.25 * kT - (f.x + f.width * 100);
  const double up = kPage.top - 0.5 * kT - (f.y + f.height * 100);
  const struct {
    int placement;
    double dx, dy;
  } cases[] = {{0, 0, 0},  {1, 0, 0},      {2, 0, 0}, {3, right, 0},
               {4, 0, up}, {5, right, up}, {6, 0, 0}};
  for (const auto& c : cases) {
    const Page_Shift s = placementShift(c.placement, kPage, f, kWidest, kT);
    EXPECT_NEAR(s.dx, c.dx, kNear) << c.placement;
    EXPECT_NEAR(s.dy, c.dy, kNear) << c.placement;
    EXPECT_EQ(placementMoves(c.placement), c.dx != 0 || c.dy != 0) << c.placement;
  }
  EXPECT_NEAR(right, 113.25, kNear);
  EXPECT_NEAR(up, 24.0, kNear);
}

// The bands of the height-to-width ratio and their edges: above 1.25 the
// tallest, from 0.8 the square, from 0.4 the lower one, below it the
// lowest; the height is divided by the symbol's own.
TEST(TextPageFrame, TheBackgroundSymbolFollowsTheFramesShape) {
  const struct {
    double height;
    const char* name;
    double ratio;
  } cases[] = {{3.0, "LINK_SYM|BG_150", 1.5},  {1.26, "LINK_SYM|BG_150", 1.5},
               {1.25, "LINK_SYM|BG_100", 1.0}, {0.8, "LINK_SYM|BG_100", 1.0},
               {0.79, "LINK_SYM|BG_60", 0.6},  {0.4, "LINK_SYM|BG_60", 0.6},
               {0.39, "LINK_SYM|BG_30", 0.3},  {0.05, "LINK_SYM|BG_30", 0.3}};
  for (const auto& c : cases) {
    const Page_Frame f{0, 0, 2.0, 2.0 * c.height};
    const Background_Symbol b = backgroundSymbol(f);
    EXPECT_EQ(std::string(b.name), c.name) << c.height;
    EXPECT_DOUBLE_EQ(b.ratio, c.ratio) << c.height;
    EXPECT_NEAR(b.scaledHeight, f.height / c.ratio, kNear) << c.height;
  }
}

}  // namespace
