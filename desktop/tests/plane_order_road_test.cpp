// Surface > Adjust and the corner strip on a desktop: two planes added side
// by side exchange their drawing order by Surface > Adjust > Swap Plane
// Order (a click in each, the right button ending the command) and Edit >
// Undo gives the picture back; two lines drawn by Line > Add to a corner get
// a hatched strip from Surface > Options, its entry chosen from the list,
// the values typed and the side clicked. The drawing area is compared with
// its reference picture.
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

constexpr pl::Point kFirst[4] = {{120, 420}, {420, 420}, {420, 700}, {120, 700}};
constexpr pl::Point kSecond[4] = {{420, 420}, {720, 420}, {720, 700}, {420, 700}};
constexpr pl::Point kInsideFirst{270, 560}, kInsideSecond{570, 560};
// The lines' chain: the far end of line 1, the corner, the far end of line 2.
constexpr pl::Point kLines[3] = {{1150, 700}, {800, 700}, {800, 250}};
constexpr pl::Point kOnLine1{1080, 700}, kOnLine2{800, 320}, kSide{950, 550};

// How many pixels of two pictures of one area differ.
int pixelsDiffering(const pl::Surface& a, const pl::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return count;
}

class Plane_Order_Road : public Desktop_Test {
 protected:
  void clickAt(pl::Point p, int button = 1) { clickInDrawing(p.x, p.y, button); }
  void addPlane(const pl::Point (&corners)[4]) {
    choose("Surface > Add > Plane");
    for (const pl::Point p : corners) clickAt(p);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Add > Plane"));
  }
};

TEST_F(Plane_Order_Road, TwoPlanesSwapTheirOrderUndoAndACornerGetsAStrip) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(addPlane(kFirst));
  ASSERT_NO_FATAL_FAILURE(addPlane(kSecond));
  redrawWithPointerAway();
  const pl::Surface before = drawing();

  choose("Surface > Adjust > Swap Plane Order");
  clickAt(kInsideFirst);
  clickAt(kInsideSecond);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Adjust > Swap Plane Order"));
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  redrawWithPointerAway();
  EXPECT_EQ(pixelsDiffering(drawing(), before), 0);

  choose("Line > Add");
  for (const pl::Point p : kLines) clickAt(p);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto windows = s.windows();
  choose("Surface > Options");
  // The corner strip is the list's seventh entry.
  ASSERT_NO_FATAL_FAILURE(
      pressInList(windows, "Tab Tab Tab Tab Tab Tab Tab space", "the plane tools"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(windows, {"20", "6"}, "the strip's width and bevel"));
  clickAt(kOnLine1);
  windows = s.windows();
  clickAt(kOnLine2);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(windows, {"0", "0"}, "the distances from the lines"));
  clickAt(kSide);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "plane_order_road.png"), "");
}

}  // namespace
}  // namespace desktop
