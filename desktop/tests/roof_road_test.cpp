// A roof on a desktop with [Miscellaneous] ZK4F on: an outer polyline and
// a hole drawn by Curve > Add > Polyline (without arcs), then Surface > Options, the roof
// entry from the list of plane tools: the two curves clicked with their
// base levels typed, the right button ending the borders, Generate from
// the short list and the editing list left with Escape. The drawing area
// (the faces' edge lines over the curves) is compared with its reference
// picture.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "platform/profile.h"

namespace desktop {
namespace {

// From the drawing area's corner.
const std::vector<pl::Point> kOuter = {{120, 700}, {720, 700}, {720, 300}, {120, 300}};
const std::vector<pl::Point> kHole = {{320, 560}, {520, 560}, {520, 440}, {320, 440}};
constexpr pl::Point kOnOuter{420, 700}, kOnHole{420, 560};
// The keyboard starts on the lists' Cancel button: Tabs go round to the
// entry, Space presses it.
constexpr const char* kRoofEntry =
    "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space";
constexpr const char* kGenerate = "Tab Tab space";

class Roof_Road : public Desktop_Test {
 protected:
  // One polyline by its corners, the right button ending it; the command
  // then asks about the next one.
  void polyline(std::vector<Shown_Window>& before, const std::vector<pl::Point>& corners,
                const std::string& step) {
    // "Polyline with arcs?": Enter takes the offered No.
    ASSERT_NO_FATAL_FAILURE(enterOn(before, step + ", the arcs question"));
    for (const pl::Point p : corners) clickInDrawing(p.x, p.y);
    session().clickHere(3);
    session().settle();
  }
};

TEST_F(Roof_Road, TwoCurvesPickedFromSurfaceOptionsGiveTheRoof) {
  Desktop_Session& s = session();
  const std::string ini = mainIniFile(s);
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();
  ASSERT_TRUE(pl::profileWrite(ini, "Miscellaneous", "ZK4F", "1"));
  std::vector<Shown_Window> before = s.windows();
  choose("Curve > Add > Polyline");
  ASSERT_NO_FATAL_FAILURE(polyline(before, kOuter, "the eaves"));
  ASSERT_NO_FATAL_FAILURE(polyline(before, kHole, "the hole"));
  // The question about a third polyline, cancelled with Escape.
  const Shown_Window third = nextWindow(before);
  ASSERT_NE(third.id, 0u) << "no question about a further polyline";
  s.keys("Escape");
  ASSERT_TRUE(windowGone(third)) << "the polyline question stayed";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Curve > Add > Polyline"));

  before = s.windows();
  choose("Surface > Options");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, kRoofEntry, "plane tools"));
  clickInDrawing(kOnOuter.x, kOnOuter.y);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"0"}, "the eaves' base level"));
  clickInDrawing(kOnHole.x, kOnHole.y);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"0"}, "the hole's base level"));
  s.clickHere(3);  // no further border
  s.settle();
  ASSERT_NO_FATAL_FAILURE(pressInList(before, kGenerate, "the roof's short list"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the roof's editing list"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Options, the roof"));

  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "roof_road.png"), "");
}

}  // namespace
}  // namespace desktop
