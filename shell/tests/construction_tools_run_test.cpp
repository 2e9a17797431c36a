// The construction tools of the Edit menu in the running program, headless:
// Edit > Fillet > Two Lines with the radius typed into its dialog and two
// lines clicked in the drawing area stores the arc and ends the lines at its
// tangent points, and Edit > Undo gives both lines back; Edit > Offset >
// Circle on both sides adds the two concentric circles, Edit > Offset >
// Curve and Edit > Offset > Plane the parallels on both sides of a clicked
// polyline and plane boundary; Edit > Clip picked
// between two cutting lines removes that piece. Each step is taken
// once the program is ready for it. A run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/chains.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

// Command numbers that the runs hand to postMenuCommand, which stands in for opening the Edit menu
// by hand.
constexpr int kFilletTwoLines = 233, kChamfer = 239, kOffsetCircle = 230, kOffsetCurve = 231,
              kOffsetPlane = 232, kClip = 241, kEditUndo = 186, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kRadiusField = 1;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// One step of a run: act is called once ready returns true. Both are plain function pointers, so
// only lambdas without captures fit, and a value needed by a later stage has to travel through a
// static such as builtText or be worked out again.
struct Stage {
  bool (*ready)();
  void (*act)();
};
// The stage list now running. The pointer refers to the caller's array and copies nothing, which
// is why each run declares its kStages as static: the stages are still read after the run function
// has returned.
const Stage* g_stages = nullptr;
int g_stageCount = 0, g_nextStage = 0;

// Waits for the next stage's condition, performs it and then queues the one after it, so a stage
// is not even tested before its predecessor has acted. Past the last stage it returns without
// queuing anything; ending the process is the job of the last stage, through leave.
void runNextStage() {
  if (g_nextStage >= g_stageCount) return;
  frametest::runWhen(g_stages[g_nextStage].ready, [] {
    // The index moves on before act is entered, so the call to runNextStage below finds the
    // following stage.
    g_stages[g_nextStage++].act();
    runNextStage();
  });
}

// Takes the array by reference so that N is deduced from it and the count cannot drift from the
// list. It starts again at stage 0, and one list runs at a time because the position is held in
// globals.
template <int N>
void runStages(const Stage (&stages)[N]) {
  g_stages = stages;
  g_stageCount = N;
  g_nextStage = 0;
  runNextStage();
}

bool always() { return true; }
// True when a command is asking for a point and every queued dialog step has been used. The second
// half keeps a stage from clicking in the drawing while answers meant for the command's dialog are
// still in the queue.
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
// Looks at the locator alone, so it also holds before a posted command has begun to ask for
// points. The runs therefore use it after a stage that saw the pointer waiting, where it means
// that the right button has ended the command.
bool programIdle() { return Input_State.waitingForLocator == 0; }

// The live circles as "centre x,y r radius;" in hundredths.
std::string liveArcsText() {
  // Circles are listed by record number, so in a drawing that starts empty the text follows the
  // order in which they were stored. Expected texts must name them in that same order.
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    // A centre word of zero or less marks a record that is not counted as live, and its geometry
    // is not read.
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    double ratio = 0, cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0, r = 0;
    Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, r);
    const auto h = frametest::hundredths;
    text += h(cx) + "," + h(cy) + " r" + h(r) + ";";
  }
  return text;
}

// The lines as first built, kept between stages. The fillet run uses it for its report, the clip
// run also for its conditions: a text different from this one means clipped, an equal one means
// undone.
std::string& builtText() {
  static std::string text;
  return text;
}
// The fillet run builds no circles itself, so the first live one is the arc of the fillet.
bool filleted() { return !liveArcsText().empty(); }
// Waiting alone would not do: it can still be true just after the two clicks are sent, before the
// fillet has handled them. The arc shows that the command has done its work and is asking for the
// next line.
bool filletedAndWaiting() { return filleted() && pointerWaits(); }
bool filletedAndIdle() { return filleted() && programIdle(); }
// Idle alone could hold straight after Undo is posted, so the condition also asks for the arc to
// be gone.
bool undoneAndIdle() { return !filleted() && programIdle(); }

// Must give the same format as liveLinesText, since the tests compare whole strings. Direction
// counts: a line written from its far end to its near end would not match.
std::string lineText(double x1, double y1, double x2, double y2) {
  const auto h = frametest::hundredths;
  return h(x1) + "," + h(y1) + ">" + h(x2) + "," + h(y2) + ";";
}

// The end of each run. Left-over dialog steps are dropped first, and the answer to the leave
// question is queued before the exit command is posted, so that it is ready when the box opens.
void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Builds a right-angled corner, fillets it, then undoes the fillet. The expected values are worked
// out in the first stage from the same model coordinates that the lines are made with, so they do
// not depend on the scale of the window.
void filletRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // Two lines from a common corner, to the right and upwards.
         double cx = 0, cy = 0, ax = 0, ay = 0, bx = 0, by = 0;
         frametest::clientToModel(60, 200, cx, cy);
         frametest::clientToModel(260, 200, ax, ay);
         frametest::clientToModel(60, 40, bx, by);
         // The corner is made twice, one point for each line, because the fillet leaves the two
         // lines ending at different places.
         const int corner1 = yv::test::makePoint(cx, cy), corner2 = yv::test::makePoint(cx, cy);
         yv::test::makeLine(corner1, yv::test::makePoint(ax, ay));
         yv::test::makeLine(corner2, yv::test::makePoint(bx, by));
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         // A radius of a quarter of the shorter line, typed.
         const double r = std::round(0.25 * std::min(ax - cx, by - cy) * 100.0) / 100.0;
         char typed[32];
         std::snprintf(typed, sizeof typed, "%.2f", r);
         // At a right angle the tangent points lie one radius from the corner along each line, and
         // the centre one radius away in both directions. With the corner at 0,0 and a radius of
         // 5, the lines start at 5,0 and 0,5 and the centre is 5,5.
         report("expectedLines", lineText(cx + r, cy, ax, ay) + lineText(cx, cy + r, bx, by));
         report("expectedArcs", frametest::hundredths(cx + r) + "," +
                                    frametest::hundredths(cy + r) + " r" +
                                    frametest::hundredths(r) + ";");
         // The radius was rounded to two decimals above, so the typed text and the value used for
         // the expectation are the same number: a quarter of 27.13 is 6.7825, which becomes 6.78
         // in both. The dialog steps are queued before the command that opens the dialog.
         yv::test::typeInDialog(kRadiusField, typed);
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kFilletTwoLines);
       }},
      {pointerWaits,
       [] {
         // One click on each line, away from the corner: the first line runs along client y 200,
         // the second along client x 60.
         yv::test::clickInDrawingWindow(200, 200, kLeftButton);
         yv::test::clickInDrawingWindow(60, 80, kLeftButton);
       }},
      {filletedAndWaiting,
       [] {
         report("lines", frametest::liveLinesText());
         report("arcs", liveArcsText());
         report("picture", yv::test::drawingWindowDifference(reference("corner_fillet.png")));
         // The right button ends the command, which would otherwise go on asking for lines; Undo
         // is posted only after that.
         yv::test::clickInDrawingWindow(300, 120, kRightButton);
       }},
      {filletedAndIdle, [] { yv::test::postMenuCommand(kEditUndo); }},
      {undoneAndIdle,
       [] {
         report("undone", frametest::liveLinesText());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

// Each run takes place in the child process of its death test, so the statics above start fresh
// every time and the results come back through the report file.
class ConstructionToolsRun : public frametest::ProgramRunBase {};

TEST_F(ConstructionToolsRun, TwoClickedLinesGetTheArcAndUndoGivesThemBack) {
  EXPECT_EXIT(run({"yorvane"}, filletRun), ExitedWithCode(0), "");
  const auto r = reported();
  // This is the last key the run writes, so its presence shows that the stages before it were
  // passed. It is asserted first because at() throws on a missing key.
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("lines"), r.at("expectedLines"));
  EXPECT_EQ(r.at("arcs"), r.at("expectedArcs"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("built"));
}

// ---- Edit > Chamfer: its dialog, left as it is, comes once.

// OK, Cancel, the trim box, and the three fields with their measure buttons.
constexpr int kChamferDialogControls = 9;
constexpr int kDistance2Field = 2;

// The two lines of the corner and the chamfer between them make three.
bool chamfered() { return Drawing_Counts.inUse(yv::kLineClass) == 3; }
bool chamferedAndWaiting() { return chamfered() && pointerWaits(); }

void chamferRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // Two lines from a common corner, to the right and upwards, both
         // longer than the chamfer's distances of 10.
         double cx = 0, cy = 0, ax = 0, ay = 0, bx = 0, by = 0;
         frametest::clientToModel(60, 200, cx, cy);
         frametest::clientToModel(260, 200, ax, ay);
         frametest::clientToModel(60, 40, bx, by);
         yv::test::makeLine(yv::test::makePoint(cx, cy), yv::test::makePoint(ax, ay));
         yv::test::makeLine(yv::test::makePoint(cx, cy), yv::test::makePoint(bx, by));
         // Reported so that a window scale too small for the distances shows up as its own failure
         // and not as a puzzling difference in the lines.
         report("longEnough", ax - cx > 10.0 && by - cy > 10.0 ? 1 : 0);
         // Each line loses 10 at the corner and the chamfer joins the new ends, from the first
         // clicked line to the second. It comes last because it is stored after the two lines.
         report("expectedLines", lineText(cx + 10, cy, ax, ay) + lineText(cx, cy + 10, bx, by) +
                                     lineText(cx + 10, cy, cx, cy + 10));
         // The user reads the dialog, tabbing once round its controls
         // (through each field, changing nothing), and takes it as it stands.
         yv::test::lookAtDialog([](int) { report("dialogsShown", 1); });
         // Nine presses, one for each control, bring the focus back to where it began. The steps
         // queued here cover a single showing of the dialog: one look, the tabs and one OK.
         for (int control = 0; control < kChamferDialogControls; ++control)
           yv::test::pressKeyInDialog(yv::test::DialogKey::Tab);
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kChamfer);
       }},
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(200, 200, kLeftButton);
         yv::test::clickInDrawingWindow(60, 80, kLeftButton);
       }},
      {chamferedAndWaiting,
       [] {
         report("lines", frametest::liveLinesText());
         yv::test::clickInDrawingWindow(300, 120, kRightButton);
       }},
      {programIdle, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, TheChamferDialogTakenAsItStandsComesOnce) {
  EXPECT_EXIT(run({"yorvane"}, chamferRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not reach the chamfer";
  EXPECT_EQ(r.at("longEnough"), "1");
  EXPECT_EQ(r.at("dialogsShown"), "1");
  EXPECT_EQ(r.at("lines"), r.at("expectedLines"));
}

// A distance 2 typed and taken shows the dialog again with the angle it
// gives, and that dialog taken as it stands goes on with both distances.
void changedChamferRun() {
  // Follows the same path as the chamfer run, but its script covers two showings of the dialog:
  // type and OK, then look and OK. The pointer stage is not reached until all four steps are used.
  static constexpr Stage kStages[] = {
      {always,
       [] {
         double cx = 0, cy = 0, ax = 0, ay = 0, bx = 0, by = 0;
         frametest::clientToModel(60, 200, cx, cy);
         frametest::clientToModel(260, 200, ax, ay);
         frametest::clientToModel(60, 40, bx, by);
         yv::test::makeLine(yv::test::makePoint(cx, cy), yv::test::makePoint(ax, ay));
         yv::test::makeLine(yv::test::makePoint(cx, cy), yv::test::makePoint(bx, by));
         // The second line has to be longer than 20 here, because distance 2 is taken off the line
         // that is clicked second.
         report("longEnough", ax - cx > 10.0 && by - cy > 20.0 ? 1 : 0);
         report("expectedLines", lineText(cx + 10, cy, ax, ay) + lineText(cx, cy + 20, bx, by) +
                                     lineText(cx + 10, cy, cx, cy + 20));
         yv::test::typeInDialog(kDistance2Field, "20");
         yv::test::clickInDialog(kDlgOkId);
         yv::test::lookAtDialog([](int row) {
           std::string angle;
           // Searches the texts of all controls, so the test does not depend on which row holds
           // the angle. If none starts with 63.4 the text stays empty, and the test fails on that.
           for (const auto& c : yv::test::controlsShown(row))
             if (c.text.rfind("63.4", 0) == 0) angle = c.text;
           report("angleShown", angle);
         });
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kChamfer);
       }},
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(200, 200, kLeftButton);
         yv::test::clickInDrawingWindow(60, 80, kLeftButton);
       }},
      {chamferedAndWaiting,
       [] {
         report("lines", frametest::liveLinesText());
         yv::test::clickInDrawingWindow(300, 120, kRightButton);
       }},
      {programIdle, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, AChangedChamferDistanceShowsTheDialogAgainWithItsAngle) {
  EXPECT_EXIT(run({"yorvane"}, changedChamferRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not reach the chamfer";
  EXPECT_EQ(r.at("longEnough"), "1");
  EXPECT_NE(r.at("angleShown"), "") << "atan(20 / 10) is 63.43 degrees";
  EXPECT_EQ(r.at("lines"), r.at("expectedLines"));
}

// ---- Edit > Offset > Circle, both sides.

bool threeCircles() {
  int n = 0;
  // Counts the semicolons, one per live circle. The step past each hit keeps find from returning
  // the same one again, and after the last it gives npos, which ends the loop.
  for (std::size_t at = 0; (at = liveArcsText().find(';', at)) != std::string::npos; ++at) ++n;
  return n == 3;
}
bool offsetAndWaiting() { return threeCircles() && pointerWaits(); }

void offsetRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         double cx = 0, cy = 0, sx = 0, sy = 0;
         frametest::clientToModel(160, 120, cx, cy);
         frametest::clientToModel(220, 120, sx, sy);
         yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(sx, sy));
         const double r = sx - cx, d = std::round(0.25 * r * 100.0) / 100.0;
         const auto h = frametest::hundredths;
         const std::string at = h(cx) + "," + h(cy) + " r";
         // In the order of the records: the clicked circle, then the outer and the inner one. With
         // a radius of 20 the distance is 5 and the radii are 20, 25 and 15.
         report("expectedCircles", at + h(r) + ";" + at + h(r + d) + ";" + at + h(r - d) + ";");
         char typed[32];
         std::snprintf(typed, sizeof typed, "%.2f", d);
         yv::test::typeInDialog(2, typed);  // both sides stay on
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kOffsetCircle);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(220, 120, kLeftButton); }},
      {offsetAndWaiting,
       [] {
         report("circles", liveArcsText());
         report("picture", yv::test::drawingWindowDifference(reference("offset_circle.png")));
         yv::test::clickInDrawingWindow(300, 200, kRightButton);
       }},
      {programIdle, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, OffsetOfACircleOnBothSides) {
  EXPECT_EXIT(run({"yorvane"}, offsetRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("circles")) << "the run did not reach the offset";
  EXPECT_EQ(r.at("circles"), r.at("expectedCircles"));
  EXPECT_EQ(r.at("picture"), "");
}

// ---- Edit > Offset > Curve and Edit > Offset > Plane, both sides.

std::string xyText(double x, double y) {
  return frametest::hundredths(x) + "," + frametest::hundredths(y) + ";";
}

// The points of every curve after the first, each curve a text, sorted.
std::string offsetCurvesText() {
  // The set sorts the curves, so it does not matter which side is stored first. It would also
  // merge two equal curves into one.
  std::set<std::string> curves;
  // Curve 1 is the clicked polyline itself, the only one the run makes.
  for (int n = 2; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
    std::string text;
    for (int w : yv::chainWords(n + Chains.curveOffset)) {
      // Only positive words of the chain are taken as point numbers.
      if (w <= 0) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(w, x, y, z);
      text += xyText(x, y);
    }
    if (!text.empty()) curves.insert(text + "|");
  }
  std::string all;
  for (const std::string& c : curves) all += c;
  return all;
}

// The corner of an L from client (60, 200) right to (260, 200) and up to
// (260, 40), in the model, and the distance of its parallels.
struct Ell {
  // The corner of the L is x1,y0; x0,y0 is its left end and x1,y1 its upper end. The distance is a
  // tenth of the horizontal leg, rounded to the two decimals that are typed.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, d = 0;
};
Ell ell() {
  Ell e;
  frametest::clientToModel(60, 200, e.x0, e.y0);
  frametest::clientToModel(260, 40, e.x1, e.y1);
  e.d = std::round(0.1 * (e.x1 - e.x0) * 100.0) / 100.0;
  return e;
}
void typeDistance(double d) {
  char typed[32];
  std::snprintf(typed, sizeof typed, "%.2f", d);
  yv::test::typeInDialog(2, typed);  // both sides stay on
  yv::test::clickInDialog(kDlgOkId);
}

bool twoOffsetCurvesAndWaiting() {
  // The polyline is number 1 and its two parallels are 2 and 3. This rests on the drawing having
  // no curves at the start.
  return Drawing_Counts.highest(yv::kCurveClass) == 3 && pointerWaits();
}

void offsetCurveRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         const Ell e = ell();
         yv::test::makeCurve({yv::test::makePoint(e.x0, e.y0), yv::test::makePoint(e.x1, e.y0),
                              yv::test::makePoint(e.x1, e.y1)});
         // To the left of the travel above and inside the corner, to the right below and outside.
         std::set<std::string> want = {xyText(e.x0, e.y0 + e.d) + xyText(e.x1 - e.d, e.y0 + e.d) +
                                           xyText(e.x1 - e.d, e.y1) + "|",
                                       xyText(e.x0, e.y0 - e.d) + xyText(e.x1 + e.d, e.y0 - e.d) +
                                           xyText(e.x1 + e.d, e.y1) + "|"};
         // The set holds two texts, so first plus last is the whole of it, in the sorted order
         // that offsetCurvesText also gives. For a leg from 0,0 to 20,0, then up to 20,16, and a
         // distance of 2, the inner parallel is 0,2 18,2 18,16 and the outer one 0,-2 22,-2 22,16.
         report("expected", *want.begin() + *want.rbegin());
         typeDistance(e.d);
         yv::test::postMenuCommand(kOffsetCurve);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(160, 200, kLeftButton); }},
      {twoOffsetCurvesAndWaiting,
       [] {
         report("curves", offsetCurvesText());
         report("picture", yv::test::drawingWindowDifference(reference("offset_curve.png")));
         yv::test::clickInDrawingWindow(300, 200, kRightButton);
       }},
      {programIdle, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, OffsetOfAClickedPolylineOnBothSides) {
  EXPECT_EXIT(run({"yorvane"}, offsetCurveRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("curves")) << "the run did not reach the offset";
  EXPECT_EQ(r.at("curves"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
}

// The lines of a square as texts "x1,y1>x2,y2;" with the lower end first, sorted.
std::string sortedLinesText() {
  std::set<std::string> lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    // A first point of zero marks a line that is not there. The number can also be negative, hence
    // the abs below.
    if (p1 == 0) continue;
    double a[3], b[3];
    Get_Point_Xyz(std::abs(p1), a[0], a[1], a[2]);
    Get_Point_Xyz(p2, b[0], b[1], b[2]);
    std::string ta = xyText(a[0], a[1]), tb = xyText(b[0], b[1]);
    // Compared in rounded hundredths, x first and then y. On a vertical line the two x values may
    // differ by a rounding error: with ends 10.000001,0 and 9.999999,5 both x round to 1000, so y
    // decides and the lower end stays first.
    if (std::make_pair(std::lround(b[0] * 100), std::lround(b[1] * 100)) <
        std::make_pair(std::lround(a[0] * 100), std::lround(a[1] * 100)))
      std::swap(ta, tb);
    lines.insert(ta + ">" + tb);
  }
  std::string all;
  for (const std::string& l : lines) all += l;
  return all;
}

// Needs x0 below x1 and y0 below y1, because the ends are written lower one first to match
// sortedLinesText. The inner square meets this, as it shrinks by only a tenth of the width on each
// side.
void addSquareLines(std::set<std::string>& into, double x0, double y0, double x1, double y1) {
  into.insert(xyText(x0, y0) + ">" + xyText(x1, y0));
  into.insert(xyText(x1, y0) + ">" + xyText(x1, y1));
  into.insert(xyText(x0, y1) + ">" + xyText(x1, y1));
  into.insert(xyText(x0, y0) + ">" + xyText(x0, y1));
}

// Four lines for each of the two sides. The boundary is built from points alone, so it adds no
// lines to the count.
bool eightLinesAndWaiting() { return Drawing_Counts.inUse(yv::kLineClass) == 8 && pointerWaits(); }

void offsetPlaneRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // A square from client (80, 200) to (240, 40), anticlockwise in the model.
         double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
         frametest::clientToModel(80, 200, x0, y0);
         frametest::clientToModel(240, 40, x1, y1);
         const double d = std::round(0.1 * (x1 - x0) * 100.0) / 100.0;
         const int a = yv::test::makePoint(x0, y0);
         // The first point is given again at the end to close the boundary.
         yv::test::makePlane({a, yv::test::makePoint(x1, y0), yv::test::makePoint(x1, y1),
                              yv::test::makePoint(x0, y1), a});
         std::set<std::string> want;
         addSquareLines(want, x0 + d, y0 + d, x1 - d, y1 - d);
         addSquareLines(want, x0 - d, y0 - d, x1 + d, y1 + d);
         std::string text;
         for (const std::string& l : want) text += l;
         report("expected", text);
         typeDistance(d);
         yv::test::postMenuCommand(kOffsetPlane);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(160, 200, kLeftButton); }},
      {eightLinesAndWaiting,
       [] {
         report("lines", sortedLinesText());
         report("planes", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
         report("picture", yv::test::drawingWindowDifference(reference("offset_plane.png")));
         yv::test::clickInDrawingWindow(300, 220, kRightButton);
       }},
      {programIdle, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, OffsetOfAClickedPlaneBoundaryOnBothSides) {
  EXPECT_EXIT(run({"yorvane"}, offsetPlaneRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not reach the offset";
  EXPECT_EQ(r.at("lines"), r.at("expected"));
  EXPECT_EQ(r.at("planes"), "1") << "the plane itself stays as it is";
  EXPECT_EQ(r.at("picture"), "");
}

// ---- Edit > Clip, by pick between two cutting lines.

bool clippedAndWaiting() { return frametest::liveLinesText() != builtText() && pointerWaits(); }

void clipRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         double x1 = 0, y = 0, x2 = 0, xa = 0, xb = 0, top = 0, bottom = 0;
         frametest::clientToModel(40, 120, x1, y);
         frametest::clientToModel(300, 120, x2, y);
         frametest::clientToModel(120, 40, xa, top);
         frametest::clientToModel(220, 200, xb, bottom);
         const auto line = [](double ax, double ay, double bx, double by) {
           yv::test::makeLine(yv::test::makePoint(ax, ay), yv::test::makePoint(bx, by));
         };
         line(x1, y, x2, y);
         line(xa, top, xa, bottom);
         line(xb, top, xb, bottom);
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         // The horizontal line keeps its record for the left piece, and the right piece is a new
         // line, so it is expected last, after the two untouched cutting lines.
         report("expected", lineText(x1, y, xa, y) + lineText(xa, top, xa, bottom) +
                                lineText(xb, top, xb, bottom) + lineText(xb, y, x2, y));
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kClip);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(170, 120, kLeftButton); }},
      {clippedAndWaiting,
       [] {
         report("clipped", frametest::liveLinesText());
         yv::test::clickInDrawingWindow(300, 200, kRightButton);
       }},
      {programIdle,
       [] {
         // Taken here after the command has ended, whereas the other runs take their picture while
         // the command still waits for a pick.
         report("picture", yv::test::drawingWindowDifference(reference("clip_lines.png")));
         yv::test::postMenuCommand(kEditUndo);
       }},
      {[] { return frametest::liveLinesText() == builtText() && programIdle(); },
       [] {
         // The condition of this stage already requires the built lines to be back, so an Undo
         // that fails to restore them leaves this key unwritten, and the test stops at its first
         // assertion.
         report("undone", frametest::liveLinesText());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ConstructionToolsRun, ClipByPickBetweenTwoCuttingLines) {
  EXPECT_EXIT(run({"yorvane"}, clipRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("clipped"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("built"));
}

}  // namespace
