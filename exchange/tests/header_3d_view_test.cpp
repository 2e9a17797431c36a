// The header's 3D view given to viewport 1: the up vector turned by the
// twist, a plan kept plain, any other view parallel 3D, the eye 1000 from
// the target, and nothing during a reference's pass or over paper space.
#include <gtest/gtest.h>

#include <cmath>

#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

constexpr int kDirection = 4, kTarget = 7;

class Header3DView : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    yv::resetView3D();
    Dxf_Header_Step = {};
    Dxf_Import_State.xrefTranslating = 0;
    Dxf_Import_State.paperSpaceFound = 0;
  }
  static void view(double dx, double dy, double dz, double tx = 0, double ty = 0, double tz = 0) {
    double* v = Dxf_Header_Step.activeView;
    v[kDirection] = dx;
    v[kDirection + 1] = dy;
    v[kDirection + 2] = dz;
    v[kTarget] = tx;
    v[kTarget + 1] = ty;
    v[kTarget + 2] = tz;
  }
  static double eyeTable(int column) { return View3D_State.View3D_Eye_Table[column][0]; }
};

TEST_F(Header3DView, TheUpVectorAndModeFollowTheDirectionAndTwist) {
  struct Case {
    double direction[3];
    double twist;
    double up[3];
    int mode;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {{0, 0, 1}, 0, {0, 1, 0}, yv::kViewPlain},       // plan
      {{0, 0, 1}, 90, {1, 0, 0}, yv::kViewParallel},   // plan turned
      {{0, 0, 1}, 30, {0.5, std::sqrt(3) / 2, 0}, 1},  // up x above 0.0001
      {{1, 0, 1}, 0, {0, 1, 0}, yv::kViewParallel},    // eye off the target in x
      {{1, 1, 0}, 0, {0, 0, 1}, yv::kViewParallel},    // side view: up in yz
      {{1, 1, 0}, 45, {0, h, h}, yv::kViewParallel},   // turned side view
      {{0, -1, 0}, 0, {0, 0, 1}, yv::kViewParallel},   // front view: never up along it
      {{0, 0, -1}, 0, {0, 1, 0}, yv::kViewPlain},      // from below
      {{1, 0, 0}, 0, {0, 1, 0}, yv::kViewParallel},    // right view
  };
  for (const Case& c : cases) {
    clear();
    view(c.direction[0], c.direction[1], c.direction[2]);
    Dxf_3D_View(c.twist, 0);
    const std::string label = std::to_string(c.direction[0]) + "," +
                              std::to_string(c.direction[1]) + "," +
                              std::to_string(c.direction[2]) + " twist " + std::to_string(c.twist);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(eyeTable(yv::kUpX + k), c.up[k], 1e-12) << label;
    EXPECT_EQ(View3D_State.viewportMode[1], c.mode) << label;
    EXPECT_EQ(View3D_State.viewportMode[0], 1) << label;  // viewport 1's view is in force
    EXPECT_EQ(View3D_State.currentMode, c.mode) << label;
  }
}

TEST_F(Header3DView, TheEyeIsAThousandFromTheTargetAndTheMatrixKept) {
  view(0, 0, 1, 10, 20, 5);
  Dxf_3D_View(0, 0);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kEyeX), 10);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kEyeY), 20);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kEyeZ), 1005);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kTargetZ), 5);
  for (int k = 0; k < yv::kMatrixWords; ++k) {
    EXPECT_DOUBLE_EQ(Dxf_Header_Step.viewMatrix[k], View3D_State.viewportMatrix[0][k]) << k;
    EXPECT_DOUBLE_EQ(View3D_State.currentMatrix[k], View3D_State.viewportMatrix[0][k]) << k;
  }
  // The target goes to the origin of the view.
  const double* m = View3D_State.currentMatrix;
  EXPECT_NEAR(m[0] * 10 + m[1] * 20 + m[2] * 5 + m[3], 0, 1e-9);
  EXPECT_NEAR(m[4] * 10 + m[5] * 20 + m[6] * 5 + m[7], 0, 1e-9);
}

TEST_F(Header3DView, ADrawingWithoutASavedViewIsSeenFromAbove) {
  Dxf_3D_View(0, 0);
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewPlain);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kEyeZ), 1000);
  EXPECT_DOUBLE_EQ(eyeTable(yv::kUpY), 1);
}

TEST_F(Header3DView, NothingChangesInAReferencePassOrOverPaperSpace) {
  struct Case {
    int xrefTranslating, xrefPass, paperSpace, mode;
    bool changes;
  };
  const Case cases[] = {{1, 0, 0, 0, false}, {0, 1, 0, 0, false}, {1, 0, 0, 1, false},
                        {0, 0, 1, 0, false}, {0, 0, 1, 1, true},  {0, 0, 0, 0, true}};
  for (const Case& c : cases) {
    clear();
    const double before = eyeTable(yv::kEyeZ);
    view(1, 1, 0);
    Dxf_Import_State.xrefTranslating = c.xrefTranslating;
    Dxf_Header_Step.xrefPass = c.xrefPass;
    Dxf_Import_State.paperSpaceFound = c.paperSpace;
    Dxf_3D_View(0, c.mode);
    const bool changed = View3D_State.viewportMode[1] == yv::kViewParallel;
    EXPECT_EQ(changed, c.changes) << c.xrefTranslating << c.xrefPass << c.paperSpace << c.mode;
    if (!c.changes) { EXPECT_DOUBLE_EQ(eyeTable(yv::kEyeZ), before); }
  }
}

}  // namespace
