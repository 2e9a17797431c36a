// Splitting a plane on a desktop: a U-shaped plane drawn by Surface > Add >
// Plane with eight clicks, a line across both its legs by Line > Add, then
// Surface > Options, "split a surface along a line" from the list of plane
// tools: a click on the plane, a click on the line, Enter on the report of
// the pieces and the right button to end. The report comes up only when
// the plane was split; the drawing area (the unhatched pieces show no
// fill, the line stays) is compared with its reference picture.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

// From the drawing area's corner: the U open at the top, legs 100 wide.
const std::vector<pl::Point> kU = {{120, 700}, {520, 700}, {520, 400}, {420, 400},
                                   {420, 550}, {220, 550}, {220, 400}, {120, 400}};
constexpr pl::Point kLineFrom{80, 470}, kLineTo{560, 470};
constexpr pl::Point kOnPlane{170, 650}, kOnLineOutside{100, 470};

class Plane_Cutting_Road : public Desktop_Test {};

TEST_F(Plane_Cutting_Road, AUPlaneSplitAlongALineByClicksReportsItsPieces) {
  Desktop_Session& s = session();
  const pl::Rect& d = s.drawingArea();

  choose("Surface > Add > Plane");
  for (const pl::Point p : kU) clickInDrawing(p.x, p.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Add > Plane"));

  choose("Line > Add");
  clickInDrawing(kLineFrom.x, kLineFrom.y);
  clickInDrawing(kLineTo.x, kLineTo.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  std::vector<Shown_Window> before;
  choose("Surface > Options");
  // The third entry of the plane tools' list.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab Tab space", "plane tools"));
  clickInDrawing(kOnPlane.x, kOnPlane.y);
  clickInDrawing(kOnLineOutside.x, kOnLineOutside.y);
  // The pieces are shown and the program waits on its report.
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the report of the pieces"));
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options, split along a line"));

  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "plane_cutting_road.png"), "");
}

}  // namespace
}  // namespace desktop
