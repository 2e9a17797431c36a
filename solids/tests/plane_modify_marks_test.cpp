// The outline points Surface > Modify marks while the user picks a point
// stay on the screen over an inline pan: the view step paints a new
// picture and the command's outline is drawn and marked again on it.
#include <gtest/gtest.h>

#include <vector>

#include "database/point_store.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "gui/dlg_table.h"
#include "solids/plane_modify.h"
#include "solids/plane_modify_state.h"
#include "solids/tests/shown_marks.h"
#include "solids/tests/trace_fixture.h"

namespace {

using namespace tracetest;

constexpr int kPanRight = 9;  // F9
constexpr int kRemovePoint = 11;
constexpr int kCorner = 3;  // the square marker's half size: its corners

Marks_Seen g_seen;
const yv::test::Headless_Drawing* g_drawing = nullptr;

void lookAtMarks() {
  for (int p : Marked_Outline.points) countShownMark(*g_drawing, p, kCorner, g_seen);
}

class PlaneModifyMarks : public TraceTest {};

TEST_F(PlaneModifyMarks, TheOutlinePointsAreMarkedAgainAfterAnInlinePan) {
  g_drawing = &drawing_;
  const double left = View_Window_State.worldXMin;
  for (const bool pan : {false, true}) {
    SCOPED_TRACE(pan ? "after a pan" : "before any pan");
    fresh();
    g_seen = Marks_Seen{};
    using yv::test::makePoint;
    const int a = makePoint(20, 20), b = makePoint(80, 20), c = makePoint(80, 80),
              d = makePoint(20, 80);
    yv::test::makePlane({a, b, c, d, a});
    std::deque<Pick_Step> steps = {clickStep(30, 30)};
    if (pan) steps.push_back(yv::test::functionKeyStep(kPanRight));
    steps.push_back(yv::test::lookStep(lookAtMarks));
    steps.push_back(clickStep(0, 0, kRight));  // no point: back to the plane pick, then the end
    yv::test::clickInDialog(kRemovePoint);
    yv::test::clickInDialog(kDlgCancelId);
    drawing_.clicks(steps);
    Modify_Plane_Command();
    EXPECT_GT(g_seen.looked, 0);
    EXPECT_EQ(g_seen.marked, g_seen.looked);
    EXPECT_TRUE(Marked_Outline.points.empty()) << "the marks are forgotten once the edit ends";
  }
  EXPECT_NE(View_Window_State.worldXMin, left) << "the view was panned";
}

}  // namespace
