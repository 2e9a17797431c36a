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

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_changes.h"

namespace desktop {
namespace {

// The pattern panel's grid; its cells are filled column by column.
constexpr int kPanelColumns = 8, kPanelRows = 5;
// The cell clicked: third column, first row (pattern 11).
constexpr int kPickedColumn = 2, kPickedRow = 0;

// The corners of the plane and of the rectangle of lines, from the drawing
// area's corner: clear of the panel, which covers its top left.
constexpr pl::Point kPlane[4] = {{120, 420}, {420, 420}, {420, 700}, {120, 700}};
constexpr pl::Point kRectangle[4] = {{560, 420}, {900, 420}, {900, 700}, {560, 700}};
constexpr pl::Point kInsideRectangle{730, 560};

class Surface_Road : public Desktop_Test {
 protected:
  void clickAt(pl::Point p, int button = 1) {
    const pl::Rect& d = session().drawingArea();
    session().click(d.left + p.x, d.top + p.y, button);
    session().settle();
  }
};

TEST_F(Surface_Road, APatternPickedFromThePanelHatchesAnAddedAndATracedPlane) {
  Desktop_Session& s = session();
  const pl::Rect& d = s.drawingArea();
  // The pointer away from where the panel comes, so that only the panel
  // changes the picture there.
  s.moveTo(d.left + d.width() - 40, d.top + d.height() - 40);
  s.settle();
  const pl::Surface empty = s.screen().picture(d);

  choose("Surface > Select Hatching Pattern");
  pl::Rect panel;
  const bool shown = s.waitUntil(
      [&] {
        panel = changedArea(empty, s.screen().picture(d));
        return panel.width() >= kPanelColumns * 40 && panel.height() >= kPanelRows * 40;
      },
      std::chrono::seconds(20));
  ASSERT_TRUE(shown) << "no pattern panel came up; screenshot " << s.saveScreenshot("no_panel");
  s.settle();
  panel = changedArea(empty, s.screen().picture(d));
  // Square cells under the title: the rows counted from the panel's foot.
  const int cell = panel.width() / kPanelColumns;
  const int x = panel.left + kPickedColumn * cell + cell / 2;
  const int y = panel.bottom - (kPanelRows - kPickedRow) * cell + cell / 2;
  s.click(d.left + x, d.top + y);
  const bool closed = s.waitUntil(
      [&] { return changedArea(empty, s.screen().picture(d)).width() < kPanelColumns * 40; },
      std::chrono::seconds(20));
  ASSERT_TRUE(closed) << "the pattern panel stayed; screenshot "
                      << s.saveScreenshot("panel_stayed");
  s.settle();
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

  EXPECT_EQ(differenceFromGolden(s, d, "surface_road.png"), "");
}

}  // namespace
}  // namespace desktop
