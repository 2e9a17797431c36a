// Surface > Options' plane tools on a desktop with [Miscellaneous] ZK4F on:
// two squares drawn side by side by Surface > Add > Plane share an edge;
// "unfold" from the list of plane tools, its settings taken with Enter and
// a click on the left square's own corner, joins them into one plane
// (they lie in one plane already, so nothing turns); a line drawn by
// Line > Add gets a row of three attach markers from the list's attach
// entry, their count and height typed. The drawing area is compared with
// its reference picture.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "platform/profile.h"

namespace desktop {
namespace {

// From the drawing area's corner: the squares share the edge x = 400.
const std::vector<pl::Point> kLeft = {{200, 600}, {400, 600}, {400, 400}, {200, 400}};
const std::vector<pl::Point> kRight = {{400, 600}, {600, 600}, {600, 400}, {400, 400}};
constexpr pl::Point kLineFrom{200, 200}, kLineTo{800, 200};
constexpr pl::Point kOnLine{500, 200}, kLeftOwnCorner{200, 600};
// The list of plane tools has the keyboard on its Cancel button: Tabs go
// round to entry n.
constexpr const char* kUnfoldEntry = "Tab Tab Tab Tab Tab Tab Tab Tab Tab space";
constexpr const char* kAttachEntry =
    "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space";

class Plane_Tools_Road : public Desktop_Test {
 protected:
  void square(const std::vector<pl::Point>& corners) {
    choose("Surface > Add > Plane");
    for (const pl::Point p : corners) clickInDrawing(p.x, p.y);
    endCommand();
  }
};

TEST_F(Plane_Tools_Road, TwoSquaresUnfoldIntoOneAndALineGetsAttachMarkers) {
  Desktop_Session& s = session();
  const std::string ini = mainIniFile(s);
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();
  ASSERT_TRUE(pl::profileWrite(ini, "Miscellaneous", "ZK4F", "1"));
  const pl::Rect& d = s.drawingArea();

  square(kLeft);
  square(kRight);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Add > Plane"));

  std::vector<Shown_Window> before = s.windows();
  choose("Surface > Options");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, kUnfoldEntry, "plane tools"));
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the unfold settings"));
  clickInDrawing(kLeftOwnCorner.x, kLeftOwnCorner.y);
  // The joined plane blinks: the right button declines going on with it,
  // the next ends the command.
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options, unfold"));

  choose("Line > Add");
  clickInDrawing(kLineFrom.x, kLineFrom.y);
  clickInDrawing(kLineTo.x, kLineTo.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  before = s.windows();
  choose("Surface > Options");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, kAttachEntry, "plane tools"));
  clickInDrawing(kOnLine.x, kOnLine.y);
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"3", "0"}, "the markers' count and height"));
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options, attach markers"));

  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "plane_tools_road.png"), "");
}

}  // namespace
}  // namespace desktop
