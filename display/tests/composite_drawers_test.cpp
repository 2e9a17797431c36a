// The circle and curve drawers with a composite line type: a circle's
// components fitted as concentric arcs and the arc state cleared after it,
// an ellipse and a curve run as one mitred polyline ended by the drawer.
#include <gtest/gtest.h>

#include <cmath>

#include "arc_fixture.h"
#include "curve_fixture.h"
#include "graphics/attribute_words.h"
#include "graphics/composite_line_types.h"
#include "graphics/tests/composite_samples.h"

namespace {

using namespace yv::test;

int compositeType() {
  const int d = addType(dashType("DASHES", 10.0));
  return addType(compositeSample("ROAD", {{d, 2.0}, {d, -2.0}}));
}

// The distance of the piece's ends from (x, y).
double endFrom(const Piece& p, double x, double y) { return std::hypot(p.x2 - x, p.y2 - y); }

class CompositeCircles : public ArcTest {
 protected:
  void SetUp() override {
    ArcTest::SetUp();
    Composite_State = {};
  }
  void TearDown() override {
    Composite_State = {};
    ArcTest::TearDown();
  }
  static void withType(int circle, int type) {
    Load_Circle(circle);
    Set_Attribute_Line_Type(Current.circle.rec.w[yv::circle::kLayer], type);
    Current.circle.rec.w[yv::circle::kResolution] = 72;
    Put_Circle(circle);
  }
};

TEST_F(CompositeCircles, ACircleDrawsConcentricComponentsAndClearsTheArcState) {
  const int n = storeCircle(100.0, 50.0, 130.0, 50.0);
  withType(n, compositeType());
  deviceCalls().clear();
  Redraw_Circle(n, 0);
  int inner = 0, outer = 0;
  for (const Piece& p : pieces()) {
    const double r = std::hypot(p.x1 - 100, p.y1 - 50);
    inner += std::fabs(r - 28) < 1.5 ? 1 : 0;
    outer += std::fabs(r - 32) < 1.5 ? 1 : 0;
  }
  EXPECT_GT(inner, 19);
  EXPECT_GT(outer, 19);
  EXPECT_EQ(inner + outer, static_cast<int>(pieces().size()));
  EXPECT_EQ(Composite_State.arcSetup, 0);
  EXPECT_EQ(Composite_State.polyline, 0);
  EXPECT_EQ(Arc_Pattern_State.arcNumber, 0);
}

TEST_F(CompositeCircles, AnEllipseRunsAsACurveDrawnToItsEnd) {
  // Not fitted: its chords are one polyline, whose last piece waits for
  // the end of the ellipse.
  const int n = storeCircle(100.0, 50.0, 130.0, 50.0, true, 0.0, 0.0, 0.5);
  withType(n, compositeType());
  deviceCalls().clear();
  Redraw_Circle(n, 0);
  const std::vector<Piece> p = pieces();
  ASSERT_GT(p.size(), 10u);
  bool innerEnd = false, outerEnd = false;
  for (std::size_t i = p.size() - std::min<std::size_t>(p.size(), 8); i < p.size(); ++i) {
    innerEnd = innerEnd || endFrom(p[i], 128, 50) < 1.5;
    outerEnd = outerEnd || endFrom(p[i], 132, 50) < 1.5;
  }
  EXPECT_TRUE(innerEnd && outerEnd) << "both components reach the start again";
  EXPECT_EQ(Composite_State.polyline, 0);
  EXPECT_EQ(Arc_Pattern_State.curveMode, 0);
}

using CompositeCurves = CurveTest;

TEST_F(CompositeCurves, ACurveIsOneMitredPolylineEndedByTheDrawer) {
  Composite_State = {};
  const int type = addType(compositeSample("ROAD", {{0, 1.0}, {0, -1.0}}));
  const int n = curveThrough(6, {{10, 50}, {40, 50}, {40, 80}});
  Load_Curve(n);
  Set_Attribute_Line_Type(Current.curve.rec.w[yv::curve::kLayer], type);
  Put_Curve(n);
  deviceCalls().clear();
  Redraw_Curve(n, 0);
  const std::vector<Piece> want = {
      {10, 51, 39, 51}, {10, 49, 41, 49}, {39, 51, 39, 80}, {41, 49, 41, 80}};
  EXPECT_EQ(pieces(), want);
  EXPECT_EQ(Composite_State.polyline, 0);
  EXPECT_EQ(Arc_Pattern_State.curveMode, 0);
  Composite_State = {};
}

}  // namespace
