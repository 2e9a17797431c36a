// The Surface menu on a desktop: Surface > Select Hatching Pattern shows its
// panel of pattern samples (8 columns of 5 cells, drawn at the drawing
// area's top left corner) and a left click on a cell picks its pattern;
// Surface > Add > Plane by four clicks, the right button ending the plane
// and once more the command, draws the plane hatched with that pattern;
// four lines drawn round a rectangle by Line > Add and a click inside them
// with Surface > Auto Trace of Closed Boundary (2) make a second hatched
// plane. The drawing area is compared with its reference picture.
#include <algorithm>
#include <chrono>
#include <string>

#include "desktop/tests/hatch_pattern_pick.h"

namespace desktop {
namespace {

// The pattern cell clicked: third column, first row (pattern 11).
constexpr int kPickedColumn = 2, kPickedRow = 0;

// The corners of the plane and of the rectangle of lines, from the drawing
// area's corner: clear of the panel, which covers its top left.
constexpr pl::Point kPlane[4] = {{120, 420}, {420, 420}, {420, 700}, {120, 700}};
constexpr pl::Point kRectangle[4] = {{560, 420}, {900, 420}, {900, 700}, {560, 700}};
constexpr pl::Point kInsideRectangle{730, 560};

class Surface_Road : public Hatched_Surface_Test {
 protected:
  void clickAt(pl::Point p, int button = 1) {
    const pl::Rect& d = session().drawingArea();
    session().click(d.left + p.x, d.top + p.y, button);
    session().settle();
  }
};

TEST_F(Surface_Road, APatternPickedFromThePanelHatchesAnAddedAndATracedPlane) {
  ASSERT_NO_FATAL_FAILURE(pickHatchPattern(kPickedColumn, kPickedRow));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Select Hatching Pattern"));

  choose("Surface > Add > Plane");
  for (const pl::Point p : kPlane) clickAt(p);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Add > Plane"));

  choose("Line > Add");
  for (const pl::Point p : kRectangle) clickAt(p);
  clickAt(kRectangle[0]);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  choose("Surface > Auto Trace of Closed Boundary (2)");
  // The command traces from every left click; the right button ends it.
  clickAt(kInsideRectangle);
  // The pointer stays where it clicked: a move there would wait for a
  // motion that never comes.
  session().clickHere(3);
  session().settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Auto Trace of Closed Boundary (2)"));

  EXPECT_EQ(differenceFromGolden(session(), session().drawingArea(), "surface_road.png"), "");
}

}  // namespace
}  // namespace desktop
