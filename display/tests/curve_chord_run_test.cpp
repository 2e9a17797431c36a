// The chords of a solid curve on the plain screen reach the device a piece
// at a time, with the device calls and the pen of the chords drawn one by
// one, for every kind of curve, inside the window and reaching out of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/draw_switches.h"
#include "display/tests/drawn_calls.h"
#include "display/tests/curve_fixture.h"
#include "graphics/attribute_words.h"
#include "graphics/chord_run.h"

namespace {

using namespace yv;
using namespace yv::test;

using Drawn = Drawn_Calls;

class CurveChordRun : public CurveTest {
 protected:
  // Every kind through the same points, a polyline with an arc piece and a
  // hidden stretch, each drawn one way.
  static Drawn drawAll(const std::vector<std::pair<double, double>>& points, bool together) {
    Chord_Run_State = {};
    Chord_Run_State.throughDrawTo = together ? 0 : 1;
    deviceCalls().clear();
    for (int kind : {6, -1, 0, 1, 2, 3, 21, 31, 25}) Redraw_Curve(curveThrough(kind, points), 0);
    std::vector<int> words;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int p = makePoint(points[i].first, points[i].second);
      words.push_back(i == 3 ? arcEnd(p) : (i == 5 ? -p : p));
      if (i == 3) words.push_back(bulgeWord(4000000));
    }
    Redraw_Curve(curveOfWords(6, words), 0);
    return {deviceCalls(),
            {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
            {View_Transform.devicePen[0], View_Transform.devicePen[1]},
            Chord_Run_State.directPoints};
  }
};

TEST_F(CurveChordRun, EveryKindGivesTheCallsAndThePenOfTheChordsOneByOne) {
  const struct Case {
    const char* what;
    std::vector<std::pair<double, double>> points;
    int entityVisible;
  } cases[] = {
      {"inside the window",
       {{10, 10}, {40, 80}, {70, 20}, {100, 70}, {130, 15}, {160, 60}, {190, 30}},
       1},
      {"inside, drawn clipped",
       {{10, 10}, {40, 80}, {70, 20}, {100, 70}, {130, 15}, {160, 60}, {190, 30}},
       0},
      {"reaching out",
       {{-40, 10}, {40, 140}, {70, -30}, {120, 70}, {260, 15}, {160, 60}, {190, -50}},
       0},
      {"wholly outside",
       {{-90, -10}, {-40, -80}, {-70, -20}, {-10, -70}, {-30, -15}, {-60, -60}, {-5, -30}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Draw_Switches.entityVisible = c.entityVisible;
    drawAll(c.points, false);  // the pen's colour and mode are set from here on
    const Drawn one = drawAll(c.points, false);
    const Drawn run = drawAll(c.points, true);
    EXPECT_GT(one.calls.size(), 20u);
    expectSameCallsAndPen(run, one, 100);
  }
}

TEST_F(CurveChordRun, ADashedCurveIsDrawnOneChordAtATime) {
  const int n = curveThrough(-1, {{10, 10}, {60, 80}, {120, 20}, {180, 70}});
  Load_Curve(n);
  Set_Attribute_Line_Type(Current.curve.rec.w[curve::kLayer], 4);  // dash-dot
  Put_Curve(n);
  Redraw_Curve(n, 0);
  EXPECT_GT(pieces().size(), 0u);
  EXPECT_EQ(Chord_Run_State.directPoints, 0);
}

}  // namespace
