// The drawing's extents gather the points as a walk point by point does:
// the box in the view and the model extents bit for bit, and the note of a
// point beyond the model limit, in flat views (moved back by the eye
// distance or keeping the depth), with the model window on, the extents
// frozen, and in a 3D view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/draw_switches.h"
#include "display/zoom_pan.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/view_window.h"

namespace {

struct Result {
  double box[6];
  double model[6];
  int outOfLimits;
};

// The points one by one, as the extents were gathered before any walk.
void pointByPoint(double* box) {
  Reset_Model_Extents();
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
    if (Point_Exists(n) != 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    if (View3D_State.perspective != 0) {
      double u = x, v = y, depth = z;
      View_Transform_Point(u, v, depth);
      if (depth >= 0.0) continue;
    }
    Extend_Model_Extents(x, y, z);
    View_Transform_Point(x, y, z);
    Extend_Extents_3D(box, x, y, z);
  }
}

Result gather(void (*of)(double*)) {
  Result r;
  Reset_Extents_3D(r.box);
  Draw_Switches.outOfLimits = 0;
  of(r.box);
  // Frozen extents are read as they stand.
  yv::getModelExtents(r.model);
  r.outOfLimits = Draw_Switches.outOfLimits;
  return r;
}

struct Setting {
  const char* name;
  int keepDepth;
  bool window;   // the model window on, from (-50, -50, -50) to (50, 50, 50)
  bool frozen;   // the model extents frozen
  double limit;  // the model limit
  bool view3D;   // a 3D view that turns and shifts the points
};
void PrintTo(const Setting& c, std::ostream* os) { *os << c.name; }

class DrawingExtentsWalk : public yv::test::FreshDrawing,
                           public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetView3D();
    View_Window_State.areaKind = yv::area_kind::kNone;
    Zoom_State.extentsMode = 0;
    Draw_Switches.frozen = 0;
    Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
    yv::resetModelWindow();
  }
  void TearDown() override {
    Draw_Switches.frozen = 0;
    Draw_Switches.outOfLimits = 0;
    yv::resetModelWindow();
    yv::resetView3D();
  }
};

// About 3,000 points on a grid (past the fixed array and across pages of
// both stores), every seventh number freed, zeros of both signs, and a few
// far points.
void makeDrawing() {
  for (int i = 0; i < 3000; ++i) {
    const double x = (i % 60) - 30.0, y = (i / 60) * 1.5 - 20.0;
    const double z = i % 4 == 0 ? -0.0 : (i % 4 == 1 ? 0.0 : 0.5 * (i % 9) - 2.0);
    yv::test::makePoint(x == 0.0 && i % 2 == 0 ? -0.0 : x, y, z);
  }
  yv::test::makePoint(900, -700, 5);
  yv::test::makePoint(-1e6, 3, -40);
  for (int n = 7; n <= Drawing_Counts.highest(yv::kPointClass); n += 7)
    Put_Chain_Node(n, yv::chain::kFreePoint, 0);
}

TEST_P(DrawingExtentsWalk, GathersWhatThePointByPointWalkGathers) {
  const Setting& s = GetParam();
  makeDrawing();
  ASSERT_GT(Drawing_Counts.highest(yv::kPointClass), 3000);
  View3D_State.keepDepth = s.keepDepth;
  Drawing_Counts.setReal(yv::counts::kRealModelLimit, s.limit);
  if (s.window) {
    Drawing_Counts.w[yv::counts::kModelWindowOn] = 1;
    for (int j = 0; j < 3; ++j) Drawing_Counts.setWindow(j, -50, 50);
  }
  if (s.view3D) {
    const double turned[16] = {0, -1, 0, 4, 1, 0, 0, -2, 0, 0, 1, -1000, 0, 0, 0, 1};
    std::memcpy(View3D_State.currentMatrix, turned, sizeof turned);
    View3D_State.currentMode = 1;
  }
  Draw_Switches.frozen = s.frozen ? 1 : 0;
  const Result expected = gather(pointByPoint);
  const Result walked = gather(Drawing_View_Extents);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::signbit(walked.box[i]), std::signbit(expected.box[i])) << "box " << i;
    EXPECT_EQ(walked.box[i], expected.box[i]) << "box " << i;
    EXPECT_EQ(std::signbit(walked.model[i]), std::signbit(expected.model[i])) << "model " << i;
    EXPECT_EQ(walked.model[i], expected.model[i]) << "model " << i;
  }
  EXPECT_EQ(walked.outOfLimits, expected.outOfLimits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawingExtentsWalk,
    ::testing::Values(
        Setting{"flat", 0, false, false, yv::extents::kNewModelLimit, false},
        Setting{"flatKeepingDepth", 1, false, false, yv::extents::kNewModelLimit, false},
        Setting{"flatWithTheModelWindow", 0, true, false, yv::extents::kNewModelLimit, false},
        Setting{"flatFrozen", 0, false, true, yv::extents::kNewModelLimit, false},
        Setting{"flatSomePointsBeyondTheLimit", 0, false, false, 100.0, false},
        Setting{"flatEveryPointBeyondTheLimit", 0, false, false, 0.0, false},
        Setting{"view3D", 0, false, false, 100.0, true}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
