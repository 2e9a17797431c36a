// The markers of the ways on stay on the screen over an inline pan: the
// view step paints a new picture, and the trace draws its marks again on
// it while the user is still to choose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "database/point_store.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "solids/tests/shown_marks.h"
#include "solids/tests/trace_fixture.h"
#include "solids/trace_boundary_state.h"

namespace {

using namespace tracetest;

constexpr int kPanRight = 9;  // F9
// The corners of the smallest marker (a square of half size 4), outside the
// point's own marker (half size 3) and off the lines through the point.
constexpr int kOffset = 4;

Marks_Seen g_seen;

const yv::test::Headless_Drawing* g_drawing = nullptr;

// A marker inverts the square round its point: the corner pixels of the
// smallest one are all lit.
void lookAtMarkers() {
  const std::vector<int>& c = Trace_State.candidates;
  for (int i = 0; i < Trace_State.candidateCount; ++i) {
    const int w = c[static_cast<std::size_t>(i)];
    if (w < 0) ++i;
    countShownMark(*g_drawing, std::abs(w), kOffset, g_seen);
  }
}

class TraceMarks : public TraceTest {};

TEST_F(TraceMarks, TheWaysOnAreMarkedAgainAfterAnInlinePan) {
  g_drawing = &drawing_;
  const double left = View_Window_State.worldXMin;
  for (const bool pan : {false, true}) {
    SCOPED_TRACE(pan ? "after a pan" : "before any pan");
    fresh();
    g_seen = Marks_Seen{};
    const int corner = yv::test::makePoint(60, 40);
    yv::test::makeLine(corner, yv::test::makePoint(100, 40));
    yv::test::makeLine(corner, yv::test::makePoint(60, 80));
    std::deque<Pick_Step> steps = {clickStep(60, 40)};
    if (pan) steps.push_back(yv::test::functionKeyStep(kPanRight));
    steps.push_back(yv::test::lookStep(lookAtMarkers));
    steps.push_back(clickStep(0, 0, kRight));  // the trace dropped; then the end
    trace(steps);
    EXPECT_EQ(planes(), 0);
    EXPECT_GT(g_seen.looked, 0);
    EXPECT_EQ(g_seen.marked, g_seen.looked);
  }
  EXPECT_NE(View_Window_State.worldXMin, left) << "the view was panned";
}

}  // namespace
