// Surface > Trace and Curve > Trace Polyline in the running program,
// headless: around four lines with an inner square, the outline is traced
// from a corner (the way on chosen by a click near it), a further piece is
// asked for and the hole traced the same way; the plane's words hold both
// pieces joined by jumps and the drawing area shows it against a reference
// picture. Edit > Undo takes the plane away again. Curve > Trace Polyline
// along the same lines makes a polyline curve, which Edit > Undo takes
// away too. The run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/hatch_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/click_sequence.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceTrace = 436, kCurveTrace = 337, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kPlaneStart = 553, kCurveStart = 1233, kCurveStored = 1438;
constexpr int kCrossedHatch = 8 + 40 * 2;
constexpr double kHatchScale = 20.0;  // lines a few pixels apart
// Client rectangles (left, top, right, bottom) of the two squares.
constexpr int kOuter[4] = {60, 40, 260, 240}, kInner[4] = {120, 100, 200, 180};

struct Corners {
  int a = 0, b = 0, c = 0, d = 0;  // counter-clockwise from the lower left
};
Corners g_outer, g_inner;

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

Corners squareOf(const int* r) {
  Corners s{pointAt(r[0], r[3]), pointAt(r[2], r[3]), pointAt(r[2], r[1]), pointAt(r[0], r[1])};
  yv::test::makeLine(s.a, s.b);
  yv::test::makeLine(s.b, s.c);
  yv::test::makeLine(s.c, s.d);
  yv::test::makeLine(s.d, s.a);
  return s;
}

std::string wordsText(const std::vector<int>& words) {
  std::string t;
  for (int w : words)
    if (w != 0) t += std::to_string(w) + " ";
  return t;
}

std::string expectedPlane() {
  const Corners& o = g_outer;
  const Corners& i = g_inner;
  return wordsText({o.a, o.b, o.c, o.d, o.a, -i.a, -32000, i.b, i.c, i.d, i.a, -o.a, -32000});
}

std::string expectedCurve() {
  const Corners& o = g_outer;
  return wordsText({o.a, o.b, o.c, o.d, o.a});
}

// Whether message n's text is on a line of the text window.
void reportShown(const char* key, int n) {
  const std::string text = yv::messageUsed(n);
  bool shown = false;
  for (const std::string& l : yv::textWindowLines())
    shown = shown || (!text.empty() && l.find(text) != std::string::npos);
  report(key, shown ? "shown" : "not shown");
}

// "plane words" of plane 1 while it is live, else "none".
void reportPlane(const char* key) {
  if (Drawing_Counts.highest(yv::kPlaneClass) < 1) {
    report(key, "none");
    return;
  }
  Load_Plane(1);
  report(key, Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree
                  ? "none"
                  : wordsText(yv::chainWords(Chains.planeOffset + 1)));
}

void reportCurve(const char* key) {
  if (Drawing_Counts.highest(yv::kCurveClass) < 1) {
    report(key, "none");
    return;
  }
  Load_Curve(1);
  report(key, Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree
                  ? "none"
                  : wordsText(yv::chainWords(Chains.curveOffset + 1)));
}

using frametest::Click;
using frametest::clickThen;

// From the square's lower left corner, and toward its lower right one at
// the junction there.
std::vector<Click> around(const int* r) { return {{r[0], r[3], 1}, {r[2] - 10, r[3] - 2, 1}}; }
constexpr Click kEnd = {400, 300, kRightButton};  // the next trace's start: the end

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void polylineUndone() {
  reportCurve("curveUndone");
  leave();
}

void polylineTraced() {
  reportCurve("curve");
  reportShown("curveStart", kCurveStart);
  reportShown("curveStored", kCurveStored);
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(polylineUndone);
}

void planeUndone() {
  reportPlane("planeUndone");
  yv::test::postMenuCommand(kCurveTrace);
  std::vector<Click> clicks = around(kOuter);
  clicks.push_back(kEnd);
  clickThen(clicks, polylineTraced);
}

void planeTraced() {
  reportPlane("plane");
  reportShown("planeStart", kPlaneStart);
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/trace_boundary_hole.png"));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(planeUndone);
}

void traceWithHole() {
  yv::test::runWhenIdle([] {
    g_outer = squareOf(kOuter);
    g_inner = squareOf(kInner);
    // The hatching new planes take, as Surface > Hatching sets it: crossed
    // lines, so that the hole shows.
    Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
    report("expectedPlane", expectedPlane());
    report("expectedCurve", expectedCurve());
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a further piece: yes
    yv::test::clickInDialog(yv::prompt_form::kNo);  // and no more
    yv::test::postMenuCommand(kSurfaceTrace);
    std::vector<Click> clicks = around(kOuter);
    for (const Click& c : around(kInner)) clicks.push_back(c);
    clicks.push_back(kEnd);
    clickThen(clicks, planeTraced);
  });
}

class TraceBoundaryRun : public frametest::ProgramRunBase {};

TEST_F(TraceBoundaryRun, APlaneWithAHoleAndAPolylineAreTracedAlongTheLinesAndUndone) {
  EXPECT_EXIT(run({"yorvane"}, traceWithHole), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("curveUndone")) << "the run did not reach the polyline's undo";
  EXPECT_EQ(r.at("plane"), r.at("expectedPlane"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("planeUndone"), "none");
  EXPECT_EQ(r.at("curve"), r.at("expectedCurve"));
  EXPECT_EQ(r.at("curveUndone"), "none");
  EXPECT_EQ(r.at("planeStart"), "shown");
  EXPECT_EQ(r.at("curveStart"), "shown");
  EXPECT_EQ(r.at("curveStored"), "shown");
}

}  // namespace
