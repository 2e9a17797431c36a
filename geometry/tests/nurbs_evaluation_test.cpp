/*
 * Checks the numerical side of the B-spline code against values worked out by hand: knot vectors,
 * basis functions, surface grids and curve walks. Grid tests build a net with the Surface helper,
 * which allocates and evaluates a grid and returns its points as x, y, z triples, with the w steps
 * of one u row side by side. Step (i, j) of a grid with sw columns thus starts at 3 * (i * sw +
 * j). Curve walks report through plain functions that append to shared vectors, which are cleared
 * before a walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/memory.h"
#include "geometry/nurbs_entities.h"
#include "geometry/nurbs_evaluation.h"

namespace {

using namespace yv::nurbs;

// One generator call: n_eff basis functions of order k need n_eff + k knots. The last argument of
// make is the block to fill, or null to have one allocated.
struct KnotCase {
  const char* name;
  double* (*make)(int, int, double*);
  int n_eff, k;
  std::vector<double> knots;
};

TEST(NurbsKnots, GeneratedVectors) {
  // An open vector repeats each end value k times: 5 functions of order 3 give three 0s, then 1
  // and 2, then three 3s. The uniform vector simply counts up from 0. Seven functions of order 3
  // is what five closed controls need, 5 + 3 - 1.
  const KnotCase cases[] = {
      {"open 4/4", Open_Knot_Vector, 4, 4, {0, 0, 0, 0, 1, 1, 1, 1}},
      {"open 5/3", Open_Knot_Vector, 5, 3, {0, 0, 0, 1, 2, 3, 3, 3}},
      {"open 3/2", Open_Knot_Vector, 3, 2, {0, 0, 1, 2, 2}},
      {"default 5/3", Default_Knot_Vector, 5, 3, {0, 0, 0, 1, 2, 3, 3, 3}},
      {"uniform 3/2", Uniform_Knot_Vector, 3, 2, {0, 1, 2, 3, 4}},
      {"uniform closed 7/3", Uniform_Knot_Vector, 7, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    double* knots = c.make(c.n_eff, c.k, nullptr);
    ASSERT_NE(knots, nullptr);
    EXPECT_EQ(std::vector<double>(knots, knots + c.n_eff + c.k), c.knots) << c.name;
    // The caller owns a generated block, and scFree wants its size in bytes, so the count must
    // match the one the generator used.
    scFree(knots, (c.n_eff + c.k) * sizeof(double));
  }
  // With a block given, the generator fills that block and returns it; the 9s show that the last
  // knot was written too.
  double block[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(Uniform_Knot_Vector(3, 2, block), block);
  EXPECT_EQ(block[4], 4.0);
}

TEST(NurbsBasis, PartitionOfUnityAndEndOfRange) {
  const double knots[] = {0, 0, 0, 1, 2, 3, 3, 3};
  // The values take in both ends, the inner knot at 1 and a point just short of the end.
  for (double t : {0.0, 0.25, 1.0, 1.5, 2.999, 3.0}) {
    double N[8] = {};
    Bspline_Basis(3, t, 5, knots, N);
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += N[i];
    EXPECT_NEAR(sum, 1.0, 1e-12) << t;
  }
  double N[8] = {};
  // Spans are half open, so t = 3 lies in none of them and the end needs its own rule; without it
  // the sum would be 0.
  Bspline_Basis(3, 3.0, 5, knots, N);  // the last knot: only the last function
  EXPECT_EQ(N[4], 1.0);
  EXPECT_EQ(N[0] + N[1] + N[2] + N[3], 0.0);
  // At t = 0.5 the outer two are 0.25 and 0.125, and the middle one is what remains of 1, which is
  // 0.625.
  Bspline_Basis(3, 0.5, 5, knots, N);  // hand values: (1-t)^2, ..., t^2/2 on [0, 1)
  EXPECT_NEAR(N[0], 0.25, 1e-15);
  EXPECT_NEAR(N[1], 0.625, 1e-15);
  EXPECT_NEAR(N[2], 0.125, 1e-15);
}

// A surface over its own control block, freed at the end of the test.
struct Surface {
  Nurbs_Surface* s;
  // Points must hold at least nu * nw controls, with w running fastest.
  Surface(int flags, int ou, int ow, int nu, int nw,
          const std::vector<Nurbs_Control_Point>& points) {
    s = New_Nurbs_Surface(flags, ou, ow, nu, nw);
    s->controls = New_Nurbs_Controls(nu * nw);
    for (int i = 0; i < nu * nw; ++i) s->controls[i] = points[i];
  }
  ~Surface() { Free_Nurbs_Surface(s); }
  // Allocation has to come first and with the same step counts. The returned block belongs to the
  // surface, so it must not be used after the surface is gone or its grid is allocated again.
  const double* grid(int su, int sw) {
    Allocate_Nurbs_Grid(*s, su, sw);
    Evaluate_Nurbs_Grid(*s, su, sw);
    return s->grid;
  }
};

void expectPoint(const double* p, double x, double y, double z, double tolerance,
                 const char* what) {
  EXPECT_NEAR(p[0], x, tolerance) << what;
  EXPECT_NEAR(p[1], y, tolerance) << what;
  EXPECT_NEAR(p[2], z, tolerance) << what;
}

TEST(NurbsGrid, CubicOpenMeetsItsEndsAndHalfway) {
  // u: four controls of order 4 (one Bezier span); w: two of order 2.
  std::vector<Nurbs_Control_Point> p;
  // Halfway along u, x is (0 + 3 * 1 + 3 * 3 + 4) / 8 = 2 and y is (0 + 3 * 2 + 3 * 2 + 0) / 8 =
  // 1.5. That is row 2 of 5 and column 1 of 3 in the grid.
  const double xs[4] = {0, 1, 3, 4}, ys[4] = {0, 2, 2, 0};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) p.push_back({xs[i], ys[i], 5.0 * j, 1.0});
  Surface surface(kOpenU | kOpenW, 4, 2, 4, 2, p);
  const double* g = surface.grid(5, 3);
  expectPoint(g, 0, 0, 0, 1e-12, "first");
  expectPoint(g + 3 * (4 * 3 + 2), 4, 0, 5, 1e-9, "last");
  // u = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8; w = 0.5 halfway between the rows.
  expectPoint(g + 3 * (2 * 3 + 1), 2.0, 1.5, 2.5, 1e-12, "middle");
}

TEST(NurbsGrid, OrderTwoFollowsTheControlPolygon) {
  std::vector<Nurbs_Control_Point> p = {{0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1},
                                        {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};
  Surface surface(kOpenU | kOpenW, 2, 2, 3, 2, p);
  const double* g = surface.grid(5, 2);
  // Three controls of order 2 make two spans, and five steps over them land on the corners and the
  // middle of each leg of the L.
  const double expected[5][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}};
  for (int i = 0; i < 5; ++i)
    expectPoint(g + 3 * (i * 2), expected[i][0], expected[i][1], 0, 1e-12, "row");
}

TEST(NurbsGrid, WeightsMakeAnExactQuarterCircle) {
  // A middle weight of cos 45 degrees turns a quadratic into a true circular arc. The control
  // stays at (1, 1): coordinates are given without the weight multiplied in.
  const double h = std::sqrt(0.5);
  std::vector<Nurbs_Control_Point> p = {{1, 0, 0, 1}, {1, 0, 1, 1}, {1, 1, 0, h},
                                        {1, 1, 1, h}, {0, 1, 0, 1}, {0, 1, 1, 1}};
  Surface surface(kOpenU | kOpenW, 3, 2, 3, 2, p);
  const double* g = surface.grid(9, 2);
  for (int i = 0; i < 9; ++i) {
    const double* q = g + 3 * (i * 2);
    EXPECT_NEAR(std::hypot(q[0], q[1]), 1.0, 1e-12) << i;
  }
  expectPoint(g + 3 * (4 * 2), h, h, 0, 1e-12, "45 degrees");
}

TEST(NurbsGrid, ZeroWeightSumGivesTheFirstControl) {
  // With four zero weights the rational formula would divide 0 by 0. The evaluator falls back to
  // control 0, and the tolerance of 0 demands it exactly.
  std::vector<Nurbs_Control_Point> p = {{7, 8, 9, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
  Surface surface(kOpenU | kOpenW, 2, 2, 2, 2, p);
  const double* g = surface.grid(3, 3);
  for (int i = 0; i < 9; ++i) expectPoint(g + 3 * i, 7, 8, 9, 0, "every point");
}

TEST(NurbsGrid, ClosedPeriodicDirectionWrapsAround) {
  // Five controls on a pentagon, order 3, closed: seven basis functions.
  std::vector<Nurbs_Control_Point> p;
  // The angle 1.2566 is about a fifth of a full turn. As w runs fastest, p[2] below is the second
  // control along u, not the third.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 2; ++j)
      p.push_back({std::cos(i * 1.2566), std::sin(i * 1.2566), 1.0 * j, 1.0});
  Surface surface(kPeriodicU | kClosedU | kOpenW, 3, 2, 5, 2, p);
  const double* g = surface.grid(11, 2);
  const double* first = g;
  const double* last = g + 3 * (10 * 2);
  expectPoint(first, (p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2, 0, 1e-9,
              "start between controls 0 and 1");
  expectPoint(last, first[0], first[1], first[2], 1e-9, "end meets the start");
}

TEST(NurbsGrid, StoredNonuniformVectorSpansItsOwnRange) {
  std::vector<Nurbs_Control_Point> p;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 2; ++j) p.push_back({1.0 * i, i % 2 ? 1.0 : 0.0, 1.0 * j, 1.0});
  Surface surface(kNonuniformU | kOpenW, 3, 2, 5, 2, p);
  // The flag makes the evaluator use this vector, so it must be in place before the grid is
  // evaluated. Five controls of order 3 need eight knots.
  surface.s->knots_u = static_cast<double*>(scMalloc(8 * sizeof(double)));
  const double knots[8] = {0, 0, 0, 1, 2, 3, 3, 3};
  for (int i = 0; i < 8; ++i) surface.s->knots_u[i] = knots[i];
  const double* g = surface.grid(4, 2);  // t = 0, 1, 2, 3
  expectPoint(g, 0, 0, 0, 1e-12, "t = 0");
  expectPoint(g + 3 * (3 * 2), 4, 0, 0, 1e-9, "t = 3");
  // t = 1: (P1 + P2) / 2 of the quadratic.
  expectPoint(g + 3 * (1 * 2), 1.5, 0.5, 0, 1e-12, "t = 1");
}

TEST(NurbsGrid, BasisTablesAreReusedUntilTheKeyChanges) {
  std::vector<Nurbs_Control_Point> p(16);
  for (int i = 0; i < 16; ++i) p[i] = {1.0 * (i / 4), 1.0 * (i % 4), 0, 1};
  Surface surface(kOpenU | kOpenW, 4, 4, 4, 4, p);
  // The tables are shared by the tests of this program, so they are emptied first, and the counter
  // is read as a difference from its start value.
  yv::clearNurbsBasisCache();
  const int start = yv::nurbsBasisComputations();
  surface.grid(10, 10);
  surface.grid(10, 10);
  // The second identical request adds no computation. Below, a new step count, a new order and new
  // flags each cost exactly one more.
  EXPECT_EQ(yv::nurbsBasisComputations(), start + 1);
  surface.grid(12, 10);
  EXPECT_EQ(yv::nurbsBasisComputations(), start + 2);
  surface.s->order_u = 3;
  surface.grid(12, 10);
  EXPECT_EQ(yv::nurbsBasisComputations(), start + 3);
  surface.s->flags = kPeriodicU | kOpenW;
  surface.grid(12, 10);
  EXPECT_EQ(yv::nurbsBasisComputations(), start + 4);
}

TEST(NurbsGrid, TooFewStepsLeaveTheGridAlone) {
  std::vector<Nurbs_Control_Point> p = {{1, 1, 1, 1}, {2, 2, 2, 1}, {3, 3, 3, 1}, {4, 4, 4, 1}};
  Surface surface(kOpenU | kOpenW, 2, 2, 2, 2, p);
  Allocate_Nurbs_Grid(*surface.s, 1, 3);
  // One step in u spans no range, so the evaluator must return before it writes; the 42 would
  // otherwise be overwritten.
  surface.s->grid[0] = 42;
  Evaluate_Nurbs_Grid(*surface.s, 1, 3);
  EXPECT_EQ(surface.s->grid[0], 42);
}

// Records what a curve walk hands to its pen.
std::vector<std::vector<double>> moves, draws;
void recordMove(double x, double y, double z) { moves.push_back({x, y, z}); }
void recordDraw(double x, double y, double z) { draws.push_back({x, y, z}); }

// The controls first and last are counted from 0. A density of 0 stands in the rows without
// kCurveOwnDensity, where the global value applies; segments is the number of draws expected.
struct CurveCase {
  const char* name;
  int flags, order, n, first, last, density;
  int segments;
};

TEST(NurbsCurveWalk, SegmentCountsAndEnds) {
  // Open and periodic walks draw (last - first) * density segments: 4 * 4 = 16, 3 * 7 = 21 with
  // the global density, 2 * 2 = 4 for the part. The closed curve gives 12 instead of 8 because it
  // also runs back to its start. A single point gives one move and no draw.
  const CurveCase cases[] = {
      {"open whole, own density 4", kOpenU | kCurveOwnDensity, 3, 5, 0, 4, 4, 16},
      {"open whole, global density", kOpenU, 4, 4, 0, 3, 0, 21},
      {"open part", kOpenU | kCurveOwnDensity, 3, 5, 1, 3, 2, 4},
      {"periodic", kPeriodicU | kCurveOwnDensity, 3, 5, 0, 4, 2, 8},
      {"closed", kPeriodicU | kClosedU | kCurveOwnDensity, 3, 5, 0, 4, 2, 12},
      {"one point", kOpenU, 2, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Nurbs_Control_Point* controls = New_Nurbs_Controls(c.n);
    for (int i = 0; i < c.n; ++i) controls[i] = {1.0 * i, i * 0.5, 0, 1};
    Nurbs_Curve* curve = New_Nurbs_Curve(controls, c.n, c.flags, c.order);
    curve->density = c.density;
    moves.clear();
    draws.clear();
    EXPECT_EQ(Walk_Nurbs_Curve(*curve, c.first, c.last, recordMove, recordDraw), 1) << c.name;
    EXPECT_EQ(moves.size(), 1u) << c.name;
    EXPECT_EQ(static_cast<int>(draws.size()), c.segments) << c.name;
    // Holds for the first case alone: an open curve walked from end to end meets its end controls,
    // here (0, 0) and (4, 2).
    if (c.flags == (kOpenU | kCurveOwnDensity) && c.first == 0) {
      EXPECT_NEAR(moves[0][0], 0, 1e-12);
      EXPECT_NEAR(draws.back()[0], c.n - 1, 1e-6) << c.name;
      EXPECT_NEAR(draws.back()[1], (c.n - 1) * 0.5, 1e-6) << c.name;
    }
    Free_Nurbs_Curve(curve);
  }
}

TEST(NurbsCurveWalk, RationalBasisSumsToOne) {
  Nurbs_Control_Point controls[4] = {{0, 0, 0, 1}, {1, 1, 0, 3}, {2, 1, 0, 0.5}, {3, 0, 0, 1}};
  double knots[8];
  // Writes seven knots, 0, 0, 0, 1, 2, 2, 2, so the parameters tested below run from 0 to 2.
  Open_Knot_Vector(4, 3, knots);
  for (double t : {0.0, 0.4, 1.0, 1.7, 2.0}) {
    double R[7] = {};
    Rational_Curve_Basis(controls, 4, 3, t, 4, knots, R);
    EXPECT_NEAR(R[0] + R[1] + R[2] + R[3], 1.0, 1e-12) << t;
  }
  double first = 0, last = 0;
  Curve_Parameter_Range(kOpenU, knots, 3, 4, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 2);
  // The periodic range is order - 1 to the control count, 2 to 4. It does not come from the vector
  // passed, whose knot 2 is 0.
  Curve_Parameter_Range(kPeriodicU, knots, 3, 4, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
}

}  // namespace
