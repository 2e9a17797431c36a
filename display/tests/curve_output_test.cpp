// The curve output modes on the same chord stream: measuring, picking
// (stopping at the first hit), crossings with a line and a circle,
// division along the path, boundary collection and line entities made from
// the chords.
#include <gtest/gtest.h>

#include <cmath>

#include "database/entity_class.h"
#include "database/numbering.h"
#include "display/curve_crossings.h"
#include "display/pick_mode_drawing.h"
#include "display/plane_points.h"
#include "display/tests/curve_fixture.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::curve_state;

constexpr double kPi = 3.141592653589793;

// Fixture for driving the curve generators through the shared Curve_Draw_State: a test sets the
// mode fields there, runs a pass over a curve and reads the results back from the same record or
// from a related global one.
class CurveOutputModes : public CurveTest {
 protected:
  // The zigzag (0, 0) - (50, 50) - (100, 0) as a polyline.
  int zigzag() { return curveThrough(6, {{0, 0}, {50, 50}, {100, 0}}); }
  // Runs a pass over curve n and copies the crossings it left in Curve_Draw_State. The copy stops
  // at kMaxCrossings, so a larger count cannot read beyond that limit. Call measureWith and set
  // the line or circle first, because the pass reads them from the shared state.
  static std::vector<std::pair<double, double>> crossingsOf(int n) {
    int count = 0, kind = 0;
    Curve_Silent_Pass(n, count, kind);
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < std::min(Curve_Draw_State.crossings, kMaxCrossings); ++i)
      out.push_back({Curve_Draw_State.crossX[i], Curve_Draw_State.crossY[i]});
    return out;
  }
  // Zeroes the count so that crossings of an earlier case are not read again. The geometry is left
  // to the caller: a, b and c for a line, centre and radius for a circle.
  static void measureWith(int intersection) {
    Curve_Draw_State.draw = kMeasure;
    Curve_Draw_State.intersection = intersection;
    Curve_Draw_State.crossings = 0;
  }
};

// The lengths follow from the points: the polyline is 30 + 40 = 70, and the other two have their
// points on one straight line, so the length is the distance between the end points.
TEST_F(CurveOutputModes, MeasuringGivesTheLengthAndDrawsNothing) {
  struct Case {
    const char* what;
    int kind;
    std::vector<std::pair<double, double>> points;
    double length, within;
  } cases[] = {
      {"a polyline", 6, {{0, 0}, {30, 0}, {30, 40}}, 70, 1e-9},
      {"a Bezier curve of two legs", 2, {{0, 0}, {50, 0}, {100, 0}}, 100, 1e-9},
      {"a straight B-spline", 31, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 30, 1e-9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveThrough(c.kind, c.points);
    deviceCalls().clear();
    double length = 0;
    Curve_Length(n, length);
    EXPECT_NEAR(length, c.length, c.within);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(Curve_Draw_State.draw, kDraw) << "the flag is set back";
  }
}

TEST_F(CurveOutputModes, EveryKindIsHitOnItsChords) {
  struct Case {
    const char* what;
    int kind;
    std::vector<std::pair<double, double>> points;
    // The Bezier's middle, for example, is at y = (10 + 2 * 90 + 10) / 4 = 50, far below its
    // control point at 90, so a hit there shows that the curve is tested and not its control
    // polygon.
    double onX, onY, offX, offY;  // model positions on the curve and beside it
  } cases[] = {
      {"polyline", 6, {{10, 10}, {90, 10}, {90, 60}}, 50, 10.5, 50, 20},
      {"open smooth", -1, {{10, 10}, {50, 50}, {90, 10}}, 50, 50.5, 50, 20},
      {"with end directions",
       0,
       {{0, 10}, {10, 10}, {50, 50}, {90, 10}, {100, 10}},
       50,
       50,
       50,
       20},
      {"closed", 1, {{10, 10}, {90, 10}, {50, 60}}, 90, 10.5, 50, 30},
      {"Bezier", 2, {{10, 10}, {50, 90}, {90, 10}}, 50, 50, 50, 20},
      {"Bezier with handles", 3, {{0, 0}, {10, 10}, {90, 10}, {100, 0}}, 50, 13.75, 50, 60},
      {"B-spline", 21, {{10, 10}, {50, 90}, {90, 10}}, 50, 50, 50, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveThrough(c.kind, c.points);
    for (bool on : {true, false}) {
      double u = 0, v = 0;
      // The pick is given in view coordinates, so the model position is projected first.
      View_Project_Point(on ? c.onX : c.offX, on ? c.onY : c.offY, 0, u, v);
      Set_Pick_Drawing(1, u, v);
      Redraw_Curve(n, 0);
      EXPECT_EQ(Pick_Mode_Drawing.hit, on ? 1 : 0) << (on ? "on" : "beside");
      // Pick mode is global, so it is turned off before the next curve is made.
      Set_Pick_Drawing(0, 0, 0);
    }
  }
}

TEST_F(CurveOutputModes, AnArcPieceIsHitAlongItsArc) {
  // A half turn from (20, 50) to (80, 50) about (50, 50), anticlockwise:
  // under the chord.
  const int n = curveOfWords(6, {makePoint(20, 50), arcEnd(makePoint(80, 50)), makePoint(50, 50)});
  // The arc has radius 30 about (50, 50). (50, 20.5) lies half a unit inside its lowest point, and
  // 50 - 30 * cos 45° = 28.8 gives the last position. (50, 50) is the middle of the straight chord
  // and (50, 80) the top of the other half circle; neither may be hit.
  const struct {
    double x, y;
    int hit;
  } cases[] = {{50, 20.5, 1}, {50, 50, 0}, {50, 80, 0}, {28.8, 28.8, 1}};
  for (const auto& c : cases) {
    double u = 0, v = 0;
    View_Project_Point(c.x, c.y, 0, u, v);
    Set_Pick_Drawing(1, u, v);
    Redraw_Curve(n, 0);
    EXPECT_EQ(Pick_Mode_Drawing.hit, c.hit) << c.x << ", " << c.y;
    Set_Pick_Drawing(0, 0, 0);
  }
}

TEST_F(CurveOutputModes, ThePickStopsAtTheFirstHit) {
  const int n = zigzag();
  // The pick is set directly in the output state here, at the middle of the first leg, so the
  // second leg should never be reached.
  Curve_Draw_State.pick = 1;
  Curve_Draw_State.pickX = 25;
  Curve_Draw_State.pickY = 25;
  Curve_Draw_State.draw = kMeasure;
  int count = 0, kind = 0;
  Curve_Silent_Pass(n, count, kind);
  EXPECT_EQ(Curve_Draw_State.found, 1);
  // The point before the hit stays the last one tested.
  EXPECT_EQ(Curve_Draw_State.previous[0], 0.0);
  // Starts at 0, so the 1 expected below can only come from the call, which still sees found set
  // by the pass above.
  int status = 0;
  Draw_Curve_Points(count, kind, status);
  EXPECT_EQ(status, 1) << "a curve already found is not generated again";
}

TEST_F(CurveOutputModes, CrossingsWithALine) {
  struct Case {
    const char* what;
    // With a = 0, b = 1, c = -25 the line is y = 25, which meets the legs y = x and y = 100 - x at
    // x = 25 and x = 75. At y = 50 both legs end on the line, yet one crossing is expected.
    double a, b, c;  // a x + b y + c = 0
    std::vector<std::pair<double, double>> crossings;
  } cases[] = {
      {"across both legs", 0, 1, -25, {{25, 25}, {75, 25}}},
      {"through the corner: a chord end on the line counts", 0, 1, -50, {{50, 50}}},
      {"beside the curve", 0, 1, -60, {}},
      {"upright", 1, 0, -80, {{80, 20}}},
  };
  const int n = zigzag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    measureWith(kLineCrossing);
    Curve_Draw_State.a = c.a, Curve_Draw_State.b = c.b, Curve_Draw_State.c = c.c;
    const auto found = crossingsOf(n);
    // Stops the test on a different count, since the loop below indexes both lists.
    ASSERT_EQ(found.size(), c.crossings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i].first, c.crossings[i].first, 1e-9);
      EXPECT_NEAR(found[i].second, c.crossings[i].second, 1e-9);
    }
  }
}

// The leg ends are all 50 from the centre and the legs pass it at about 35.4, so a radius of 40
// cuts each leg twice; on the first leg at x = 25 ± 13.2.
TEST_F(CurveOutputModes, CrossingsWithACircleLieOnTheChords) {
  const int n = zigzag();
  measureWith(kCircleCrossing);
  Curve_Draw_State.centreX = 50;
  Curve_Draw_State.centreY = 0;
  Curve_Draw_State.radius = 40;
  const auto found = crossingsOf(n);
  // Each leg passes in and out of the circle, its ends outside.
  ASSERT_EQ(found.size(), 4u);
  for (const auto& [x, y] : found) {
    EXPECT_NEAR(std::hypot(x - 50, y), 40, 1e-9);
    EXPECT_NEAR(y, x < 50 ? x : 100 - x, 1e-9) << "on the zigzag";
  }
}

TEST_F(CurveOutputModes, CrossingsOfTheCollectionInTheView) {
  // A polyline's crossings are found in view coordinates.
  const int n = zigzag();
  Curve_Crossing_Collection_Record setup;
  setup.mode = curve_crossings::kLine;
  setup.a = 0, setup.b = 1, setup.c = -25;
  setup.viewCoordinates = 1;
  setup.tolerance = 0.001;
  // The whole record is replaced, which also resets the count, and it is cleared again at the end
  // so that later redraws collect nothing.
  Curve_Crossing_Collection = setup;
  Redraw_Curve(n, 0);
  EXPECT_EQ(Curve_Crossing_Collection.count, 2);
  Curve_Crossing_Collection = Curve_Crossing_Collection_Record{};
}

TEST_F(CurveOutputModes, DivisionAlongThePath) {
  struct Case {
    int mode;
    // Five entries leave four gaps in the total of 100: equal gaps of 25, growing ones of 10, 20,
    // 30 and 40, or the same in reverse.
    std::vector<double> at;  // the entries' x along the straight path
  } cases[] = {
      {path_division::kEqual, {0, 25, 50, 75, 100}},
      {path_division::kGrowing, {0, 10, 30, 60, 100}},
      {path_division::kShrinking, {0, 40, 70, 90, 100}},
  };
  // The middle point at 40 makes the division carry its distance from one chord into the next.
  const int n = curveThrough(6, {{0, 0}, {40, 0}, {100, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Curve_Path_Division = Curve_Path_Division_Record{};
    Curve_Path_Division.on = 1;
    Curve_Path_Division.mode = c.mode;
    Curve_Path_Division.entries = 5;
    Curve_Path_Division.total = 100;
    double length = 0;
    // The division is filled as a side effect of measuring; the length itself is not used.
    Curve_Length(n, length);
    const Curve_Path_Division_Record& d = Curve_Path_Division;
    EXPECT_EQ(d.lastFilled, 5);
    for (int e = 1; e <= 5; ++e) {
      EXPECT_EQ(d.set[1][e], 1) << e;
      EXPECT_NEAR(d.x[1][e], c.at[e - 1], 1e-9) << e;
    }
  }
}

TEST_F(CurveOutputModes, ABoundaryCollectsTheChordEnds) {
  const int n = curveThrough(6, {{10, 10}, {60, 10}, {60, 40}});
  Curve_Draw_State.boundary = 1;
  Curve_Draw_State.boundaryCount = 0;
  Redraw_Curve(n, 0);
  ASSERT_EQ(Curve_Draw_State.boundaryCount, 3);
  // Rows count from 1 with three numbers each, so the third point starts at index 9.
  const double* row = &Plane_Points_Common.xyz[3 * 3];
  EXPECT_EQ(row[0], 60.0);
  EXPECT_EQ(row[1], 40.0);
  EXPECT_TRUE(pieces().empty()) << "nothing is drawn meanwhile";
}

TEST_F(CurveOutputModes, EntityOutputMergesShortChordsInTheCurvesPlane) {
  auto linesMadeBy = [](int n) {
    // Lines are counted by the rise of the highest line number, and entity output is on only
    // during the redraw.
    const int before = Drawing_Counts.highest(kLineClass);
    Curve_Draw_State.entityOutput = 1;
    Redraw_Curve(n, 0);
    Curve_Draw_State.entityOutput = 0;
    return Drawing_Counts.highest(kLineClass) - before;
  };
  // A polyline has no plane: every chord becomes a line.
  EXPECT_EQ(linesMadeBy(curveThrough(6, {{10, 10}, {10.6, 10}, {60, 10}, {60, 40}})), 3);
  // A smooth curve's chords shorter than the tolerance are merged into the
  // next one.
  const int smooth = curveThrough(-1, {{10, 10}, {60, 50}, {110, 10}});
  Drawing_Scale_Common.sizeFactor = 5;
  // Emptied so that the draws counted below are those of this one redraw, to be compared with the
  // lines it made.
  curveStream().clear();
  const int lines = linesMadeBy(smooth);
  const int chords = draws(curveStream());
  EXPECT_GT(lines, 1);
  EXPECT_LT(lines, chords);
}

}  // namespace
