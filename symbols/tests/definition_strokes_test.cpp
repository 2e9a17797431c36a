// Lines, curves, circles, arcs, ellipses and planes of the drawing exported
// as the editor's definition text, read back as a symbol's words and drawn
// again: the strokes are the entities they came from, in grid hundredths
// (the box (0, 0) to (10, 40) in 40 rows: one drawing unit is 100).
#include <functional>

#include "symbols/tests/definition_text_fixture.h"

using namespace yv::test;

namespace {

// Goes through the shared Current record, so whatever plane was loaded there before is replaced by
// plane n.
void setPlaneKind(int n, int kindWord) {
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kKindHatch] = kindWord;
  Put_Plane(n);
}

// The corners run counter-clockwise from (x0, y0) and the first is not repeated; the closing point
// in the expected strokes comes from the export.
int square(double x0, double y0, double side, int kindWord) {
  const int a = makePoint(x0, y0), b = makePoint(x0 + side, y0);
  const int c = makePoint(x0 + side, y0 + side), d = makePoint(x0, y0 + side);
  const int n = makePlane({a, b, c, d});
  setPlaneKind(n, kindWord);
  return n;
}

struct Stroke_Case {
  const char* what;
  // Run inside the test body, because kCases is built before any drawing exists to take the
  // entities.
  std::function<void()> make;
  std::vector<std::string> strokes;
};

class DefinitionStrokes : public DefinitionTextTest,
                          public ::testing::WithParamInterface<Stroke_Case> {};

TEST_P(DefinitionStrokes, TheReadBackStrokesAreTheEntities) {
  GetParam().make();
  selectWindow();
  yv::test::clickInDialog(kDlgOkId);  // the text mode options: no picks
  // Three clicks select by window, then two give the box corners, and those corners set the scale.
  // The order must be that in which the export asks.
  std::deque<Pick_Step> clicks = windowClicks();
  clicks.push_back(clickStep(0, 0));
  clicks.push_back(clickStep(10, 40));
  drawing_.clicks(clicks);
  // Mode -1 goes with file flag 1 when the text is read back; the user's SYMDEF.TXT goes with mode
  // 1 and flag 0.
  ASSERT_EQ(exportAs(-1), 0);
  EXPECT_EQ(strokesOf(wordsRead(1)), GetParam().strokes) << GetParam().what;
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

// A drawing point (x, y) is expected at (100x + 100, 100y + 100): (2, 3) becomes 300,400.
const Stroke_Case kCases[] = {
    {"a line", [] { makeLine(makePoint(2, 3), makePoint(8, 3)); }, {"line 300,400 900,400"}},
    {"a polyline curve by its stored points",
     [] {
       makeCurve({makePoint(1, 1), makePoint(5, 1), makePoint(5, 6)});
     },
     {"line 200,200 600,200", "line 600,200 600,700"}},
    {"a full circle",
     [] { makeCircle(makePoint(5, 5), makePoint(8, 5)); },
     {"arc 600,600 900,600 900,600 900,600 10000"}},
    {"a quarter arc",
     [] { makeCircle(makePoint(5, 5), makePoint(8, 5), makePoint(5, 8)); },
     {"arc 600,600 900,600 600,900 900,600 10000"}},
    {"an ellipse with its axis point",
     [] {
       const int n = makeCircle(makePoint(5, 5), makePoint(8, 5));
       Load_Circle(n);
       // The ratio is in ten-thousandths: the axis point lies 1.5 from the centre and the radius
       // is 3, so 1.5 / 3 gives 5000. A circle has 10000.
       Current.circle.rec.w[yv::circle::kRatio] = 5000;
       Current.circle.rec.w[yv::circle::kAxisPoint] = makePoint(5, 6.5);
       Put_Circle(n);
     },
     {"arc 600,600 900,600 900,600 600,750 5000"}},
    {"a plain plane, its outline closed",
     [] { square(1, 1, 3, yv::plane::kPlain); },
     {"polygon 1", "point 200,200", "point 500,200", "point 500,500", "point 200,500",
      "point 200,200", "end"}},
    {"a plane filled with pattern 3",
     [] { square(1, 1, 3, yv::packHalves(3, 0)); },
     {"polygon -3", "point 200,200", "point 500,200", "point 500,500", "point 200,500",
      "point 200,200", "end"}},
    {"a plane of two loops, each closed",
     [] {
       const int a = makePoint(1, 1), b = makePoint(9, 1), c = makePoint(9, 9);
       const int d = makePoint(3, 3), e = makePoint(5, 3), f = makePoint(5, 5);
       // The negated d starts the second loop and the -32000 after it gives no point of its own,
       // so the loop reads d, e, f and back to d.
       setPlaneKind(makePlane({a, b, c, -d, -32000, e, f}), yv::plane::kPlain);
     },
     {"polygon 1", "point 200,200", "point 1000,200", "point 1000,1000", "point 200,200",
      "point 400,400", "point 600,400", "point 600,600", "point 400,400", "end"}},
};

INSTANTIATE_TEST_SUITE_P(Entities, DefinitionStrokes, ::testing::ValuesIn(kCases));

}  // namespace
