// The plane frame of a curve and the curve drawer's pick report: chords
// within twice the pick size of the pick are hit, a hidden stretch is not,
// and a damaged chain still ends.
#include <gtest/gtest.h>

#include <vector>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/curve_transform.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv;
using namespace yv::test;

class CurvePickDrawing : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetView3D();
    Reset_Transforms();
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
  }
  void TearDown() override {
    Set_Pick_Drawing(0, 0.0, 0.0);
    Reset_Transforms();
  }
  static int curveOf(const std::vector<std::vector<double>>& points, int kind = 6) {
    std::vector<int> words;
    for (const auto& p : points) words.push_back(makePoint(p[0], p[1], p.size() > 2 ? p[2] : 0.0));
    const int n = makeCurve(words);
    setKind(n, kind);
    return n;
  }
  static void setKind(int n, int kind) {
    Load_Curve(n);
    Current.curve.rec.w[curve::kKind] = kind;
    Put_Curve(n);
  }
  // The turns of the curve's plane in the order the record keeps them.
  static void setAngles(int n, double a1, double a2, double a3) {
    Load_Curve(n);
    const double a[3] = {a1, a2, a3};
    for (int i = 0; i < 3; ++i) Current.curve.rec.setDbl(curve::kAngles + 2 * i, a[i]);
    Put_Curve(n);
  }
  static void freePoint(int p) {
    int word = 0, next = 0;
    Get_Chain_Node(p, word, next);
    Put_Chain_Node(p, -32000, next);
  }
  static bool hits(int n, double u, double v) {
    Set_Pick_Drawing(1, u, v);
    Redraw_Curve(n, 0);
    return Pick_Mode_Drawing.hit != 0;
  }
};

TEST_F(CurvePickDrawing, TheFrameStandsAtTheFirstExistingPointWithTheCurvesRotation) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> points;
    bool firstFreed;
    double angle;  // the first turn of the plane
    int pairOn;
    double ox, oy, oz;  // the model point the frame takes to its origin
  };
  const Case cases[] = {
      {"flat at the model origin", {{0, 0}, {10, 0}}, false, 0.0, 0, 0, 0, 0},
      {"flat elsewhere: moved", {{5, 5, 2}, {10, 0}}, false, 0.0, 1, 5, 5, 2},
      {"first point missing", {{1, 1}, {7, 3, 4}, {9, 9}}, true, 0.0, 1, 7, 3, 4},
      {"turned at the model origin", {{0, 0}, {10, 0}}, false, 90.0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Transforms();
    const int n = curveOf(c.points);
    setAngles(n, c.angle, 0, 0);
    if (c.firstFreed) {
      Load_Curve(n);
      freePoint(chainWords(n + Chains.curveOffset).front());
    }
    Set_Curve_Transform(n);
    EXPECT_EQ(transformPairOn(transform::kCurvePair), c.pairOn);
    double x = c.ox, y = c.oy, z = c.oz;
    Apply_Transform_9(x, y, z);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_NEAR(z, 0.0, 1e-9);
  }
}

TEST_F(CurvePickDrawing, APointOffATurnedPlaneIsTakenFlatOntoIt) {
  // Turned 90 degrees about x (the second turn), the curve's plane is the
  // model's x-z plane through its first point.
  const int n = curveOf({{5, 5, 0}, {8, 5, 3}});
  setAngles(n, 0, 90, 0);
  Set_Curve_Transform(n);
  const int off = makePoint(8, 7, 3);
  double x = 0, y = 0, z = 0;
  Get_Curve_Plane_Point(off, x, y, z);
  EXPECT_EQ(z, 0.0);
  Apply_Transform_10(x, y, z);
  EXPECT_NEAR(x, 8.0, 1e-9);
  EXPECT_NEAR(y, 5.0, 1e-9);
  EXPECT_NEAR(z, 3.0, 1e-9);
}

TEST_F(CurvePickDrawing, PiecesWithinTwiceThePickSizeAreHit) {
  const int n = curveOf({{0, 0}, {10, 0}, {10, 10}});
  struct Case {
    double u, v;
    bool hit;
  };
  const Case cases[] = {
      {5, 1.5, true},     // beside the first piece
      {5, 2.0, false},    // exactly at the reach
      {11.9, 5, true},    // beside the second piece
      {5, 5, false},      // inside the corner, 5 from both
      {-3, 0, false},     // beyond the first point
      {10, 10.5, true},   // within the reach past the last point
      {10, 12.5, false},  // beyond it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.u << ", " << c.v);
    EXPECT_EQ(hits(n, c.u, c.v), c.hit);
  }
}

TEST_F(CurvePickDrawing, TheReachFollowsThePickSize) {
  const int n = curveOf({{0, 0}, {10, 0}});
  Drawing_Scale_Common.displaySize = 3.0;
  EXPECT_TRUE(hits(n, 5, 5.5));
  Drawing_Scale_Common.displaySize = 2.0;
  EXPECT_FALSE(hits(n, 5, 5.5));
}

TEST_F(CurvePickDrawing, AHiddenStretchAndMissingPointsAreNotHit) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10), d = makePoint(0, 10);
  // Negative words hide the stretch after their first point: a-b and b-c
  // are drawn, c-d is not.
  const int hidden = makeCurve({a, b, -c, -d});
  EXPECT_TRUE(hits(hidden, 5, 0.5));
  EXPECT_TRUE(hits(hidden, 10.5, 5));
  EXPECT_FALSE(hits(hidden, 5, 10.5)) << "c to d is not drawn";
  const int gap = makePoint(20, 20);
  const int around = makeCurve({a, gap, c});
  freePoint(gap);
  EXPECT_TRUE(hits(around, 5, 5)) << "the missing point is passed over: a to c";
}

TEST_F(CurvePickDrawing, KindsThatGenerateNothingAreNeverHit) {
  for (int kind : {4, 5, 8, 9, 10}) {
    SCOPED_TRACE(kind);
    const int n = curveOf({{0, 0}, {10, 0}, {20, 0}}, kind);
    EXPECT_FALSE(hits(n, 5, 0));
  }
}

TEST_F(CurvePickDrawing, AChainThatRunsInACircleEnds) {
  const int n = curveOf({{0, 0}, {10, 0}});
  // The node of the last word points back to the chain's head.
  const int head = n + Chains.curveOffset;
  int node = head, word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  int wordNode = node;
  while (word != 0 && next != 0) {
    wordNode = node;
    node = next;
    Get_Chain_Node(node, word, next);
  }
  Get_Chain_Node(wordNode, word, next);
  Put_Chain_Node(wordNode, word, head);
  EXPECT_FALSE(hits(n, 5, 50));
  EXPECT_TRUE(hits(n, 5, 0));
}

TEST_F(CurvePickDrawing, OutsidePickModeTheCurveIsNotMeasuredForAPick) {
  const int n = curveOf({{0, 0}, {10, 0}});
  Set_Pick_Drawing(0, 5, 0);
  Redraw_Curve(n, 0);
  EXPECT_EQ(Pick_Mode_Drawing.hit, 0);
}

}  // namespace
