// Edit > Offset > Curve: new curves to the left of the direction of travel
// for positive distances, mitred at their vertices, closed polylines staying
// closed, curves of one or two points left alone, a vertex where the curve
// turns back getting a finite mitre, and the command as the user runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/curve_points.h"
#include "geometry/drawing_scale.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// Runs the curve offsetting on small polylines whose mitred corners can be worked out by hand, and
// compares the points of each new curve with them. The tests build a source curve, which takes
// number 1, then offset it through one of three routes: the single offset, the two-sided copy, or
// the whole command fed with queued dialog answers and clicks. New curves are found by number, 2
// and then 3, so the order of the offset calls decides which expectation belongs to which curve.
constexpr int kBothBox = 1, kDistanceField = 2;

struct Xy {
  double x, y;
};

class OffsetCurves : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    // Set after the base fixture's own set-up, so that this value is the one that stands.
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  // A polyline through the positions; a closing position equal to the
  // first repeats the first point.
  static int polyline(const std::vector<Xy>& at) {
    std::vector<int> points;
    for (std::size_t i = 0; i < at.size(); ++i) {
      const bool closing =
          i + 1 == at.size() && at.size() > 2 && at[i].x == at[0].x && at[i].y == at[0].y;
      // Closing by the same point number, not by a second point at the same place, is what lets a
      // test compare the first and last numbers of the result. The size condition keeps two equal
      // positions as two points.
      points.push_back(closing ? points[0] : yv::test::makePoint(at[i].x, at[i].y));
    }
    return yv::test::makeCurve(points);
  }
  static int curves() { return Drawing_Counts.highest(yv::kCurveClass); }
  static std::vector<int> pointsOf(int curve) {
    std::vector<int> out;
    // Words of the chain that are zero or negative are dropped; the positive ones are taken as
    // point numbers, in chain order.
    for (int w : yv::chainWords(curve + Chains.curveOffset))
      if (w > 0) out.push_back(w);
    return out;
  }
  static std::vector<Xy> positionsOf(int curve) {
    std::vector<Xy> out;
    for (int p : pointsOf(curve)) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      out.push_back({x, y});
    }
    return out;
  }
  static void offset(int curve, double a) {
    int count = 0, kind = 0;
    // Count and kind are filled in here and handed on to the offset, so this call has to come
    // first.
    Get_Curve_Points(-curve, count, kind);
    Offset_Curve(curve, count, kind, a);
  }
  static void expectPositions(int curve, const std::vector<Xy>& want, const char* what) {
    const std::vector<Xy> got = positionsOf(curve);
    // Stops this helper when the sizes differ, so that the loop below never indexes past the
    // shorter list. The calling test itself goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
    }
  }
};

TEST_F(OffsetCurves, APositiveDistanceLiesLeftOfTheTravelANegativeOneRight) {
  const struct {
    const char* what;
    double a;
    // To the left by 1 the side y = 20 moves to y = 21 and the side x = 30 to x = 29, so the
    // corner lies where they meet, at (29, 21). The free ends move straight across.
    std::vector<Xy> want;
  } cases[] = {
      {"to the left", 1, {{20, 21}, {29, 21}, {29, 30}}},
      {"to the right", -1, {{20, 19}, {31, 19}, {31, 30}}},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty drawing, so the source is curve 1 and its offset curve 2
    // again.
    yv::test::clearDrawingState();
    const int curve = polyline({{20, 20}, {30, 20}, {30, 30}});
    offset(curve, c.a);
    ASSERT_EQ(curves(), 2) << c.what;
    expectPositions(2, c.want, c.what);
  }
}

TEST_F(OffsetCurves, AClosedPolylineGivesAClosedCurveInsideOrOutside) {
  // Drawn anticlockwise, so the left of the travel is the interior and a positive distance shrinks
  // the square.
  const int curve = polyline({{20, 20}, {30, 20}, {30, 30}, {20, 30}, {20, 20}});
  offset(curve, 1);
  offset(curve, -1);
  ASSERT_EQ(curves(), 3);
  expectPositions(2, {{21, 21}, {29, 21}, {29, 29}, {21, 29}, {21, 21}}, "inside");
  expectPositions(3, {{19, 19}, {31, 19}, {31, 31}, {19, 31}, {19, 19}}, "outside");
  // Compares point numbers, because two separate points at the same position would also pass the
  // position check above.
  const std::vector<int> inside = pointsOf(2);
  EXPECT_EQ(inside.front(), inside.back()) << "it ends where it began";
}

TEST_F(OffsetCurves, CurvesOfOneOrTwoPointsAreLeftAlone) {
  const int two = polyline({{20, 20}, {30, 20}});
  offset(two, 1);
  EXPECT_EQ(curves(), 1);
}

TEST_F(OffsetCurves, AVertexWhereTheCurveTurnsBackHasAFiniteMitre) {
  // The travel reverses at (30, 20): the offset sides lie on y = 21 and y = 19, which are parallel
  // and never meet, so there is no ordinary mitre point.
  const int curve = polyline({{20, 20}, {30, 20}, {22, 20}});
  offset(curve, 1);
  ASSERT_EQ(curves(), 2);
  for (const Xy& p : positionsOf(2)) {
    EXPECT_TRUE(std::isfinite(p.x));
    // Allows x from -985 to 1035, a bound on the mitre's length and not an exact position.
    EXPECT_LE(std::abs(p.x - 25), 1000 + 10);
  }
}

TEST_F(OffsetCurves, BothSidesMakeTheCurvesAtPlusAndMinusTheDistanceInOneUndoStep) {
  const int curve = polyline({{20, 20}, {30, 20}, {30, 30}});
  Offset_Curve_Copies(0, curve, 1, 2, 0, 0);
  ASSERT_EQ(curves(), 3);
  expectPositions(2, {{20, 22}, {28, 22}, {28, 30}}, "first at +d");
  expectPositions(3, {{20, 18}, {32, 18}, {32, 30}}, "then at -d");
  // A single step has to remove both copies, leaving the source as the one curve in use.
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 1);
}

TEST_F(OffsetCurves, TheCommandOffsetsPickedCurvesByTheDistanceGiven) {
  // The answers and clicks below are queued before the command runs and are used up in that order.
  // The pick at (70, 20) lies on the first side, well away from its ends.
  polyline({{20, 20}, {120, 20}, {120, 80}});
  clickInDialog(kBothBox);  // both sides off
  typeInDialog(kDistanceField, "5");
  clickInDialog(kDlgOkId);
  click(70, 20);  // the curve
  rightClick();   // no further curve
  Offset_Curve_Command(1);
  ASSERT_EQ(curves(), 2);
  expectPositions(2, {{20, 25}, {115, 25}, {115, 80}}, "the command");
  // The distance typed in the dialog stays in the options after the command ends.
  EXPECT_EQ(Offset_Options.curveDistance, 5);
}

}  // namespace
