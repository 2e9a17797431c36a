// Surface > Modify on a desktop: a hatched plane added by four clicks, then the
// Modify dialog's "Insert points" button clicked, the plane and two of its
// corners clicked, a new point placed by a click between them, and the
// command ended with the right button; the drawing area shows the outline
// through the new point against its reference picture.
#include <algorithm>
#include <chrono>
#include <string>

#include "desktop/tests/hatch_pattern_pick.h"

namespace desktop {
namespace {

constexpr pl::Point kPlane[4] = {{120, 420}, {420, 420}, {420, 700}, {120, 700}};
constexpr pl::Point kInside{200, 500};
constexpr pl::Point kNewPoint{520, 560};     // between the corners at x 420
constexpr pl::Point kInsertButton{100, 18};  // from the dialog's top left

// The pattern cell clicked (pattern 11), so that the plane shows hatched.
constexpr int kPickedColumn = 2, kPickedRow = 0;

class Plane_Modify_Road : public Hatched_Surface_Test {};

TEST_F(Plane_Modify_Road, APointInsertedByAClickBendsThePlanesEdge) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(pickHatchPattern(kPickedColumn, kPickedRow));
  choose("Surface > Add > Plane");
  for (const pl::Point p : kPlane) clickInDrawing(p.x, p.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Add > Plane"));

  const auto before = s.windows();
  choose("Surface > Modify");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no Modify dialog came up; screenshot "
                           << s.saveScreenshot("no_modify_dialog");
  s.settle();
  // The first button of the dialog, "Insert points", at the top of its
  // first column.
  s.click(dialog.rect.left + kInsertButton.x, dialog.rect.top + kInsertButton.y);
  ASSERT_TRUE(windowGone(dialog)) << "the dialog stayed; screenshot "
                                  << s.saveScreenshot("modify_dialog_stayed");
  s.settle();
  clickInDrawing(kInside.x, kInside.y);
  clickInDrawing(kPlane[1].x, kPlane[1].y);
  clickInDrawing(kPlane[2].x, kPlane[2].y);
  clickInDrawing(kNewPoint.x, kNewPoint.y);
  endCommand();  // no more points, and no further plane
  // The dialog again: cancelled.
  const Shown_Window again = nextWindow(before);
  ASSERT_NE(again.id, 0u) << "the dialog did not come again; screenshot "
                          << s.saveScreenshot("no_dialog_again");
  s.keys("Escape");
  ASSERT_TRUE(windowGone(again));
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Modify"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "plane_modify_road.png"), "");
}

}  // namespace
}  // namespace desktop
