// Surface > Options' plane tools on a desktop with [Miscellaneous] ZK4F on:
// a square and a triangle of lines sharing a side are filled with hatched
// planes by Surface > Auto Trace of Closed Boundary (2); "unfold" from the
// list of plane tools, its settings taken with Enter and a click on the
// square's own corner, joins them into one plane (they lie in one plane
// already, so nothing turns); a line drawn by
// Line > Add gets a row of three attach markers from the list's attach
// entry, their count and height typed. The drawing area is compared with
// its reference picture.
#include <string>
#include <vector>

#include "desktop/tests/hatch_pattern_pick.h"
#include "platform/profile.h"

namespace desktop {
namespace {

// From the drawing area's corner: chains of lines, each closed on its
// first point; the triangle starts and ends on the square's right side.
const std::vector<pl::Point> kSquare = {{200, 600}, {400, 600}, {400, 400}, {200, 400}, {200, 600}};
const std::vector<pl::Point> kTriangle = {{400, 600}, {600, 500}, {400, 400}};
constexpr pl::Point kInSquare{300, 500}, kInTriangle{450, 500};
constexpr pl::Point kLineFrom{200, 200}, kLineTo{800, 200};
constexpr pl::Point kOnLine{500, 200}, kLeftOwnCorner{200, 600};
// The list of plane tools has the keyboard on its Cancel button: Tabs go
// round to entry n.
constexpr const char* kUnfoldEntry = "Tab Tab Tab Tab Tab Tab Tab Tab Tab space";
constexpr const char* kAttachEntry =
    "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space";

class Plane_Tools_Road : public Hatched_Surface_Test {
 protected:
  void lines(const std::vector<pl::Point>& chain) {
    choose("Line > Add");
    for (const pl::Point p : chain) clickInDrawing(p.x, p.y);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  }
};

TEST_F(Plane_Tools_Road, TwoSquaresUnfoldIntoOneAndALineGetsAttachMarkers) {
  Desktop_Session& s = session();
  const std::string ini = mainIniFile(s);
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();
  ASSERT_TRUE(pl::profileWrite(ini, "Miscellaneous", "ZK4F", "1"));
  const pl::Rect& d = s.drawingArea();

  // A square and a triangle of lines sharing the line x = 400, each filled
  // with a plane (hatched with the pattern picked) by a click inside it.
  ASSERT_NO_FATAL_FAILURE(pickHatchPattern(2, 0));
  lines(kSquare);
  lines(kTriangle);
  choose("Surface > Auto Trace of Closed Boundary (2)");
  clickInDrawing(kInSquare.x, kInSquare.y);
  clickInDrawing(kInTriangle.x, kInTriangle.y);
  s.clickHere(3);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Auto Trace of Closed Boundary (2)"));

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
  before = s.windows();
  clickInDrawing(kOnLine.x, kOnLine.y);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"3", "0"}, "the markers' count and height"));
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options, attach markers"));

  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "plane_tools_road.png"), "");
}

}  // namespace
}  // namespace desktop
