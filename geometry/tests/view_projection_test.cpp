/*
 * Checks the way from a look-at to view coordinates and back: the matrix built from eye, target
 * and up, the perspective factor by depth, and the point transforms that use both. The transforms
 * take no view argument but work on the global View3D_State, where look() sets up a viewport and
 * Select_View loads that viewport's stored matrix as the current one. Expected values therefore
 * depend on what was last selected, forced or reset, and several tests write the state's fields
 * directly to reach a case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/tests/view_fixture.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "graphics/alignment_guides.h"

namespace {

using yv::test::Look;
using View = yv::test::ViewTest;

// The matrix is stored row by row with the translation at entries 3, 7 and 11. For an eye at (0,
// 0, 250) entry 11 is -250, so a model z of 0 gets the depth -250 and the eye itself the depth 0.
TEST_F(View, PlanLookAtIsTheIdentityWithTheEyeDistanceAsDepthOffset) {
  const double d = 250.0;
  double m[16];
  double e = 0;
  Build_View_Matrix(0, 0, d, 0, 0, 0, 0, 1, 0, m, e);
  EXPECT_EQ(e, d);
  const double expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -d, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-12) << i;
}

// Neither case gives a side axis: an up parallel to the line of sight has a zero cross product
// with it, and an eye on the target has no line of sight. The matrix falls back to the identity.
// The distance stays the true 50 in the first case and becomes 1 instead of 0 in the second.
TEST_F(View, DegenerateLookAtsGiveTheIdentity) {
  struct Case {
    double eye[3], target[3], up[3];
    double distance;
  };
  const Case cases[] = {
      {{0, 0, 50}, {0, 0, 0}, {0, 0, 1}, 50.0},  // up along the line of sight
      {{3, 4, 5}, {3, 4, 5}, {0, 1, 0}, 1.0},    // eye on the target
  };
  for (const Case& c : cases) {
    double m[16];
    double e = 0;
    Build_View_Matrix(c.eye[0], c.eye[1], c.eye[2], c.target[0], c.target[1], c.target[2], c.up[0],
                      c.up[1], c.up[2], m, e);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0);
    EXPECT_EQ(e, c.distance);
  }
}

// Eye minus target is (9, -22, 27), so e is the square root of 1294, about 35.97, and the target
// lands at (0, 0, -35.97).
TEST_F(View, TheTargetLiesAtMinusTheEyeDistance) {
  double m[16];
  double e = 0;
  Build_View_Matrix(10, -20, 30, 1, 2, 3, 0, 0, 1, m, e);
  double x = 1, y = 2, z = 3;
  Transform_Point_4x4(m, x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
  EXPECT_NEAR(z, -e, 1e-9);
}

TEST_F(View, PerspectiveFactors) {
  View3D_State.currentEyeDistance = 100.0;
  struct Case {
    double depth, scale, factor;
  };
  // With E = 100 the factor is scale x E / (E - depth): -100 gives 100 / 200 = 0.5. From E - 1 on
  // the depth itself is the factor, which keeps the division away from zero: 99 gives 99, not 100.
  // A tiny depth such as 5e-11 counts as 0.
  const Case cases[] = {
      {-100.0, 1.0, 0.5},       {0.0, 1.0, 1.0},     {5e-11, 1.0, 1.0},  {99.0, 1.0, 99.0},
      {98.5, 1.0, 100.0 / 1.5}, {150.0, 1.0, 150.0}, {-100.0, 3.0, 1.5}, {0.0, 2.0, 2.0},
  };
  for (const Case& c : cases) {
    View3D_State.perspectiveScale = c.scale;
    EXPECT_DOUBLE_EQ(Perspective_Factor(c.depth), c.factor) << c.depth << " " << c.scale;
  }
  View3D_State.perspectiveScale = 1.0;
  EXPECT_DOUBLE_EQ(Perspective_Factor_Normalised(1.0), 0.5);
}

TEST_F(View, DepthFromPerspectiveFactorInvertsBothBranches) {
  View3D_State.currentEyeDistance = 100.0;
  View3D_State.perspectiveScale = 2.0;
  // The inverse is E - scale x E / factor: depth 98 has the factor 200 / 2 = 100, and 100 - 200 /
  // 100 is 98 again. The list stops at 98 because from about 98.99 the factor over the scale
  // already reaches E - 1 and would be read as the depth itself.
  for (double d : {-1e6, -500.0, -100.0, -1.0, 0.0, 0.5, 10.0, 50.0, 97.0, 98.0}) {
    EXPECT_NEAR(Depth_From_Perspective_Factor(Perspective_Factor(d)), d, 1e-9 * (1 + std::fabs(d)))
        << d;
  }
  // A factor that reaches E - 1 is taken as the depth itself.
  EXPECT_DOUBLE_EQ(Depth_From_Perspective_Factor(2.0 * 99.0), 99.0);
  EXPECT_DOUBLE_EQ(Depth_From_Perspective_Factor(2.0 * 120.0), 120.0);
}

// The drawing's 3D extents: x max, x min, y max, y min, z max, z min.
void setDrawingExtents(const double* e) {
  for (int i = 0; i < 6; ++i) Drawing_Counts.setReal(yv::counts::kRealModelExtents + i, e[i]);
}

TEST_F(View, DefaultEyeDistanceFromTheDrawingsSpan) {
  struct Case {
    double extents[6];
    double distance;
  };
  // The distances here are ten times the first power of ten above the largest span: 5 goes to 10
  // and gives 100, 100 goes to 1000 and gives 10000, 0.5 goes to 1 and gives 10. Inverted extents
  // and a zero span both fall back to 1000000.
  const Case cases[] = {
      {{5, 0, 1, 0, 0, 0}, 100.0},
      {{100, 0, 3, 0, 0, 0}, 10000.0},
      {{1, 0, 2, 0, 50, -50}, 10000.0},  // the largest span is z
      {{0.5, 0, 0, 0, 0, 0}, 10.0},
      {{-1e14, 1e14, -1e14, 1e14, -1e14, 1e14}, 1000000.0},  // no extents
      {{3, 3, 3, 3, 3, 3}, 1000000.0},                       // a single point
  };
  for (const Case& c : cases) {
    setDrawingExtents(c.extents);
    EXPECT_EQ(Default_Eye_Distance(), c.distance) << c.extents[0];
  }
  // The reset takes its eye distance from the drawing.
  setDrawingExtents(cases[0].extents);
  yv::resetView3D();
  EXPECT_EQ(View3D_State.defaultEyeDistance, 100.0);
  EXPECT_EQ(View3D_State.View3D_Eye_Table[yv::kEyeZ][3], 100.0);
  EXPECT_EQ(View3D_State.currentEyeDistance, 100.0);
  // The extents live in Drawing_Counts and feed the next reset, so they are left inverted, meaning
  // none, rather than at the span of 5.
  setDrawingExtents(cases[4].extents);
}

TEST_F(View, ResetValues) {
  const auto& v = View3D_State;
  EXPECT_EQ(v.viewportMode[0], yv::kNoCurrentViewport);
  // Slot 0 of viewportMode holds the current viewport, so the modes count from 1, while the eye
  // table and the matrices count from 0 and need n - 1.
  for (int n = 1; n <= yv::kViewportCount; ++n) {
    EXPECT_EQ(v.viewportMode[n], 0);
    EXPECT_EQ(v.View3D_Eye_Table[yv::kUpY][n - 1], 1.0);
    EXPECT_EQ(v.viewportMatrix[n - 1][5], 1.0);
  }
  EXPECT_EQ(v.viewDirection[2], 1.0);
  EXPECT_EQ(v.perspectiveScale, 1.0);
  EXPECT_EQ(v.workingViewport, 1);
  EXPECT_EQ(v.currentEye[2], v.defaultEyeDistance);
  EXPECT_EQ(v.instanceFlag, 0);
}

TEST_F(View, PlainViewKeepsXYAndTakesTheDefaultEyeDistanceFromZ) {
  const double d = View3D_State.defaultEyeDistance;
  double x = 3, y = 4, z = 5;
  View_Transform_Point(x, y, z);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(z, 5.0 - d);
  // keepDepth stops View_Transform_Point from taking off the eye distance, but
  // View_Project_Point_Depth below ignores it. z is set again first because the transform works in
  // place.
  View3D_State.keepDepth = 1;
  z = 5;
  View_Transform_Point(x, y, z);
  EXPECT_EQ(z, 5.0);
  double u = 0, v = 0, depth = 0;
  View_Project_Point_Depth(3, 4, 5, u, v, depth);  // depth z - D always
  EXPECT_EQ(depth, 5.0 - d);
  View_Project_Point(7, 8, 9, u, v);
  EXPECT_EQ(u, 7.0);
  EXPECT_EQ(v, 8.0);
  x = 1, y = 2, z = 3;
  View_Unproject_Point(x, y, z);  // nothing in a plain view
  EXPECT_EQ(z, 3.0);
}

TEST_F(View, PlanViewThroughTheMatrixMatchesThePlainView) {
  const double d = View3D_State.defaultEyeDistance;
  look(1, Look{{0, 0, d}, {0, 0, 0}, {0, 1, 0}}, yv::kViewParallel);
  double x = 3, y = 4, z = 5;
  View_Transform_Point(x, y, z);
  EXPECT_NEAR(x, 3.0, 1e-9);
  EXPECT_NEAR(y, 4.0, 1e-9);
  EXPECT_NEAR(z, 5.0 - d, 1e-9);
}

TEST_F(View, SelectingTheCurrentViewportDoesNotReload) {
  look(2, Look{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  const double kept = View3D_State.currentMatrix[3];
  // Changes the stored matrix behind the current one. Selecting viewport 2 again must not pick it
  // up; only after slot 0 says that no viewport is current does the same call load the 12345. Code
  // that edits a stored matrix has to do the same.
  View3D_State.viewportMatrix[1][3] = 12345.0;
  Select_View(2);
  EXPECT_EQ(View3D_State.currentMatrix[3], kept);
  View3D_State.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(2);
  EXPECT_EQ(View3D_State.currentMatrix[3], 12345.0);
  // The view direction runs from the target towards the eye.
  EXPECT_NEAR(View3D_State.viewDirection[0], 1.0, 1e-12);
  EXPECT_EQ(View3D_State.currentEye[0], 100.0);
}

TEST_F(View, AForcedPlainModeKeepsThePerspectiveFlag) {
  look(1, Look{{0, -500, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewPerspective);
  // Forcing a mode puts the viewport's own mode into forcedMode. The reload below keeps the plain
  // mode in force yet still sets the perspective flag from the viewport, and -1 gives the saved
  // mode back and clears forcedMode.
  Force_View_Mode(0);
  EXPECT_EQ(View3D_State.forcedMode, yv::kViewPerspective);
  View3D_State.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(1);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewPlain);
  EXPECT_EQ(View3D_State.perspective, 1);
  Force_View_Mode(-1);
  EXPECT_EQ(View3D_State.forcedMode, 0);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewPerspective);
}

TEST_F(View, ForceViewModeSavesAndGivesBackTheMode) {
  look(1, Look{{0, -500, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  Force_View_Mode(0);
  EXPECT_EQ(View3D_State.currentMode, 0);
  EXPECT_EQ(View3D_State.forcedMode, yv::kViewParallel);
  Force_View_Mode(-1);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewParallel);
}

TEST_F(View, PushedViewModesComeBackInTurn) {
  // Each push saves the mode in force; each pop gives back the one before.
  struct Case {
    int start;
    std::vector<int> pushes;
  };
  const Case cases[] = {{yv::kViewPerspective, {0}},
                        {yv::kViewParallel, {0, 0}},
                        {yv::kViewPlain, {yv::kViewParallel, 0, yv::kViewPerspective}}};
  for (const Case& c : cases) {
    View3D_State.currentMode = c.start;
    // seen holds the start mode and then each pushed mode, so the pop numbered i must show seen[i
    // - 1]. In the last case the pops give plain, parallel and plain again. Counting i down to 1
    // keeps the unsigned index from wrapping.
    std::vector<int> seen{c.start};
    for (int m : c.pushes) {
      Push_View_Mode(m);
      EXPECT_EQ(View3D_State.currentMode, m);
      seen.push_back(m);
    }
    for (std::size_t i = c.pushes.size(); i > 0; --i) {
      Push_View_Mode(-1);
      EXPECT_EQ(View3D_State.currentMode, seen[i - 1]) << c.start << " pop " << i;
    }
    EXPECT_EQ(View3D_State.forcedMode, 0);
  }
}

TEST_F(View, ThreeDFlags) {
  EXPECT_EQ(Is_3D_Active(), 0);
  EXPECT_EQ(Any_View_Is_3D(1), 0);
  Mark_Drawing_3D();
  EXPECT_EQ(Is_3D_Active(), 1);
  yv::resetView3D();
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewAlongZ);
  EXPECT_EQ(Is_3D_Active(), 0);  // along z does not make the drawing 3D
  // With 0 the answer is the view's mode, with 1 it is just 1, so a caller that compares the
  // result with a mode has to pass 0.
  EXPECT_EQ(Any_View_Is_3D(0), yv::kViewAlongZ);
  EXPECT_EQ(Any_View_Is_3D(1), 1);
}

TEST_F(View, WarningWhileTheDrawingIs3D) {
  EXPECT_EQ(Warn_If_3D_Active(), 0);
  Mark_Drawing_3D();
  EXPECT_EQ(Warn_If_3D_Active(), 1);
}

TEST_F(View, SelectViewHandsTheViewToTheGuides) {
  look(1, Look{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  EXPECT_EQ(Alignment_Guides.flags, 3);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Alignment_Guides.transform[i], View3D_State.currentMatrix[i]);
  Set_Guide_Mask(0);
  EXPECT_EQ(Alignment_Guides.flags, 0);
  Set_Guide_Mask(-1);
  EXPECT_EQ(Alignment_Guides.flags, 3);
}

TEST_F(View, ApplyAndRemovePerspective) {
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPerspective);
  double x = 10, y = 20;
  Apply_Perspective(x, y, -100.0);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 10.0);
  const double record[3] = {5.0, 10.0, -100.0};
  double depth = 0;
  Remove_Perspective(record, x, y, depth);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 20.0);
  EXPECT_EQ(depth, -100.0);
}

// Random views, parallel and perspective: a point carried into the view and
// back comes home.
TEST_F(View, ProjectThenUnprojectReturnsThePoint) {
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int checked = 0;
  for (int trial = 0; trial < 500; ++trial) {
    // Braced initialisers are evaluated from left to right, so the order of the random draws is
    // fixed; as function arguments it would not be.
    Look l{{coordinate(random), coordinate(random), coordinate(random)},
           {coordinate(random), coordinate(random), coordinate(random)},
           {unit(random), unit(random), unit(random)}};
    const int mode = trial % 2 == 0 ? yv::kViewParallel : yv::kViewPerspective;
    yv::resetView3D();
    look(1 + trial % 5, l, mode);
    // Set after the reset, which puts the scale back to 1. The values run from 0.5 to 2.0 in steps
    // of 0.25.
    View3D_State.perspectiveScale = 0.5 + (trial % 7) * 0.25;
    const double p[3] = {coordinate(random), coordinate(random), coordinate(random)};
    double x = p[0], y = p[1], z = p[2];
    View_Transform_Point(x, y, z);
    View_Unproject_Point(x, y, z);
    // The rounding error grows with the coordinates, and so does the tolerance: a point at (1000,
    // 1000, 1000) is allowed about 0.0003.
    const double tolerance = 1e-7 * (1.0 + std::fabs(p[0]) + std::fabs(p[1]) + std::fabs(p[2]));
    EXPECT_NEAR(x, p[0], tolerance) << trial;
    EXPECT_NEAR(y, p[1], tolerance) << trial;
    EXPECT_NEAR(z, p[2], tolerance) << trial;
    ++checked;
  }
  EXPECT_EQ(checked, 500);
}

}  // namespace
