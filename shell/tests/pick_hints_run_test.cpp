// The hint markers of the curve, surface and dimension picks in the running
// program, headless: a closed curve drawn by Curve > Add > Closed, a
// dimension by Dimension > Add > Single and a surface put into the store.
// Curve > Delete, Surface > Delete and Dimension > Delete, each chosen with
// the pointer in the view's margin, mark nothing until the pointer comes
// into the view, then the candidates of their kind and only those, with the
// pick's prompt on the message line; the markers go when the pointer is
// back in the margin and come back with it. Esc leaves the drawing area as
// it was before the command; a pick and the right button leave it as a
// full redraw draws it. The runs end the process, so they run in death
// tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/regeneration.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddClosed = 327, kSingle = 506, kDrawAll = 663, kExitCommand = 185;
constexpr int kCurveDelete = 335, kSurfaceDelete = 413, kDimensionDelete = 516;
// The prompts of the curve, surface and dimension picks.
constexpr int kCurvePrompt = 2307, kSurfacePrompt = 512, kDimensionPrompt = 504;
constexpr int kRightButton = 2, kOutlinePen = 2;
constexpr int kHorizontal = 1;  // the first button of the direction list

// Client points of the drawing: the closed curve's corners, the surface's
// corners (its centroid is the middle of the square), the dimension's
// measured ends and its position (the point its marker goes on).
constexpr int kCorners[3][2] = {{60, 60}, {180, 60}, {120, 150}};
constexpr int kSquare[4] = {240, 60, 340, 160};  // left, top, right, bottom
constexpr int kEnds[2][2] = {{60, 250}, {220, 250}}, kPosition[2] = {140, 215};
// Where the pointer rests away from everything, the path it takes over the
// drawing, and a point of the view's margin (outside the view for the
// overlay).
constexpr int kRest[2] = {420, 300};
constexpr int kPath[][2] = {{400, 280}, {360, 230}, {300, 200}, {250, 190}, {200, 180}};
constexpr int kMargin[2] = {2, 180};
// How far from its point a marker reaches, in pixels.
constexpr int kMarkerReach = 5;

struct Client_Point {
  int x, y;
};

// One pick kind: its delete command, the prompt its pick shows, where its
// candidates are marked and where a click takes its entity.
struct Pick_Case {
  const char* name;
  int command;
  int prompt;
  std::vector<Client_Point> candidates;
  Client_Point click;
};

const std::vector<Pick_Case>& pickCases() {
  static const std::vector<Pick_Case> cases = {
      {"curve",
       kCurveDelete,
       kCurvePrompt,
       {{kCorners[0][0], kCorners[0][1]},
        {kCorners[1][0], kCorners[1][1]},
        {kCorners[2][0], kCorners[2][1]}},
       {kCorners[2][0], kCorners[2][1]}},
      {"surface",
       kSurfaceDelete,
       kSurfacePrompt,
       {{(kSquare[0] + kSquare[2]) / 2, (kSquare[1] + kSquare[3]) / 2}},
       {(kSquare[0] + kSquare[2]) / 2, (kSquare[1] + kSquare[3]) / 2}},
      {"dimension",
       kDimensionDelete,
       kDimensionPrompt,
       {{kPosition[0], kPosition[1]}},
       {kPosition[0], kPosition[1]}},
  };
  return cases;
}

bool waitingForPoint() { return Input_State.waitingForLocator != 0; }
bool notWaiting() { return !waitingForPoint() && yv::test::dialogStepsLeft() == 0; }

int liveDimensions() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    live += Current.dimension.rec.w[yv::dimension::kFirstPoint] > 0 ? 1 : 0;
  }
  return live;
}

// "cpd": 1 for each kind that still has a live entity (curve, plane,
// dimension).
std::string liveKinds() {
  Load_Curve(1);
  std::string live(1, Current.curve.rec.w[yv::curve::kStyle] != yv::curve::kFree ? '1' : '0');
  Load_Plane(1);
  live += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? '1' : '0';
  live += liveDimensions() > 0 ? '1' : '0';
  return live;
}

void moveAlongPath() {
  for (const auto& p : kPath) yv::test::moveInDrawingWindow(p[0], p[1]);
}

std::vector<unsigned> pixels() {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h);
}

int windowWidth() {
  int w = 0, h = 0;
  yv::test::drawingWindowPixels(w, h);
  return w;
}

std::vector<unsigned> g_plain;  // the drawing area before a command
const Pick_Case* g_case = nullptr;

bool near(int x, int y, const Client_Point& c) {
  return std::abs(x - c.x) <= kMarkerReach && std::abs(y - c.y) <= kMarkerReach;
}

// What differs from the plain picture: "marked=K/N strays=M", K of the N
// candidates with a changed pixel about them, M the changed pixels far from
// every candidate. The row and the column of the pointer are left out: the
// cross of the pick's echo follows it over the whole area.
std::string markersShown(const Pick_Case& c, const int* pointer) {
  const std::vector<unsigned> now = pixels();
  if (now.size() != g_plain.size()) return "the drawing area changed size";
  const int w = windowWidth();
  std::vector<bool> marked(c.candidates.size(), false);
  int strays = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
    if (now[i] == g_plain[i] || x == pointer[0] || y == pointer[1]) continue;
    bool onCandidate = false;
    for (std::size_t k = 0; k < c.candidates.size(); ++k)
      if (near(x, y, c.candidates[k])) marked[k] = onCandidate = true;
    strays += onCandidate ? 0 : 1;
  }
  int count = 0;
  for (bool m : marked) count += m ? 1 : 0;
  return "marked=" + std::to_string(count) + "/" + std::to_string(marked.size()) +
         " strays=" + std::to_string(strays);
}

std::string allMarked(const Pick_Case& c) {
  return "marked=" + std::to_string(c.candidates.size()) + "/" +
         std::to_string(c.candidates.size()) + " strays=0";
}
std::string noneMarked(const Pick_Case& c) {
  return "marked=0/" + std::to_string(c.candidates.size()) + " strays=0";
}

int differingFromPlain() {
  const std::vector<unsigned> now = pixels();
  if (now.size() != g_plain.size()) return -1;
  int differing = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != g_plain[i] ? 1 : 0;
  return differing;
}

// The message line: the last line of the text window.
std::string messageLine() {
  const auto& lines = yv::textWindowLines();
  return lines.empty() ? std::string() : lines.back();
}

void reportPrompt(const Pick_Case& c) {
  const std::string text = yv::messageUsed(c.prompt);
  const std::string line = messageLine();
  report(std::string(c.name) + "Prompt",
         !text.empty() && line.find(text) != std::string::npos ? "shown" : "not shown: " + line);
}

// The steps of a run, each taken when its condition holds and the program
// has handled everything given to it before.
struct Step {
  bool (*ready)();
  void (*act)();
};
const std::vector<Step>*& steps() {
  static const std::vector<Step>* s = nullptr;
  return s;
}
std::size_t& nextStep() {
  static std::size_t n = 0;
  return n;
}
void runNextStep() {
  if (nextStep() >= steps()->size()) return;
  frametest::runWhen((*steps())[nextStep()].ready, [] {
    yv::test::runWhenIdle([] {
      (*steps())[nextStep()++].act();
      runNextStep();
    });
  });
}
void runSteps(const std::vector<Step>& s) {
  steps() = &s;
  nextStep() = 0;
  yv::test::runWhenIdle(runNextStep);
}

bool always() { return true; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The steps that draw the curve and the dimension through the menus and the
// surface into the store, then redraw everything and rest the pointer.
void addDrawingSteps(std::vector<Step>& s) {
  s.push_back({always, [] {
                 double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                 frametest::clientToModel(kSquare[0], kSquare[3], x0, y0);
                 frametest::clientToModel(kSquare[2], kSquare[1], x1, y1);
                 using yv::test::makePoint;
                 const int a = makePoint(x0, y0);
                 const int plane = yv::test::makePlane(
                     {a, makePoint(x1, y0), makePoint(x1, y1), makePoint(x0, y1), a});
                 Load_Plane(plane);
                 Current.plane.rec.w[yv::plane::kStyle] = kOutlinePen;
                 Current.plane.rec.w[yv::plane::kLayer] = 1;
                 Put_Plane(plane);
                 yv::test::clickInDialog(yv::prompt_form::kNo);  // not sketched
                 yv::test::postMenuCommand(kAddClosed);
               }});
  s.push_back({[] { return yv::test::dialogStepsLeft() == 0 && waitingForPoint(); },
               [] {
                 for (const auto& c : kCorners) yv::test::clickInDrawingWindow(c[0], c[1]);
                 yv::test::clickInDrawingWindow(kCorners[0][0], kCorners[0][1]);
                 yv::test::clickInDrawingWindow(kRest[0], kRest[1], kRightButton);  // the curve
                 yv::test::clickInDrawingWindow(kRest[0], kRest[1], kRightButton);  // the command
               }});
  s.push_back({[] { return Drawing_Counts.inUse(yv::kCurveClass) == 1 && notWaiting(); },
               [] {
                 yv::test::answerDialogBox(kHorizontal);
                 yv::test::answerDialogBox(kDlgOkId);  // the next direction list closed
                 yv::test::postMenuCommand(kSingle);
               }});
  s.push_back({waitingForPoint, [] {
                 for (const auto& e : kEnds) yv::test::clickInDrawingWindow(e[0], e[1]);
               }});
  s.push_back(
      {waitingForPoint, [] { yv::test::clickInDrawingWindow(kPosition[0], kPosition[1]); }});
  s.push_back({[] { return liveDimensions() == 1 && waitingForPoint(); },
               [] { yv::test::clickInDrawingWindow(kRest[0], kRest[1], kRightButton); }});
  s.push_back({notWaiting, [] {
                 report("built", liveKinds());
                 yv::test::postMenuCommand(kDrawAll);
               }});
  s.push_back({notWaiting, [] { yv::test::moveInDrawingWindow(kRest[0], kRest[1]); }});
  s.push_back({notWaiting, [] {
                 report("builtRedrawChanges", frametest::pixelsARedrawChanges());
                 g_plain = pixels();
               }});
}

// Each delete command in turn: started, the pointer moved over the drawing
// (markers shown), into the margin (gone) and back (shown), then Esc.
void markersRun() {
  static std::vector<Step> s;
  s.clear();
  addDrawingSteps(s);
  for (std::size_t k = 0; k < pickCases().size(); ++k) {
    // The command is chosen with the pointer in the margin: nothing shows
    // until it comes into the view.
    s.push_back({notWaiting, [] { yv::test::moveInDrawingWindow(kMargin[0], kMargin[1]); }});
    s.push_back({notWaiting, [] {
                   g_case = g_case == nullptr ? &pickCases()[0] : g_case + 1;
                   yv::test::postMenuCommand(g_case->command);
                 }});
    s.push_back({waitingForPoint, [] {
                   report(std::string(g_case->name) + "AtStart", markersShown(*g_case, kMargin));
                   moveAlongPath();
                 }});
    s.push_back({always, [] {
                   report(std::string(g_case->name) + "Moving",
                          markersShown(*g_case, kPath[std::size(kPath) - 1]));
                   report(std::string(g_case->name) + "Kind",
                          Regeneration_State.overlayKind != 0 ? "set" : "none");
                   reportPrompt(*g_case);
                   yv::test::moveInDrawingWindow(kMargin[0] + 4, kMargin[1]);
                   yv::test::moveInDrawingWindow(kMargin[0], kMargin[1]);
                 }});
    s.push_back({always, [] {
                   report(std::string(g_case->name) + "InMargin", markersShown(*g_case, kMargin));
                   moveAlongPath();
                 }});
    s.push_back({always, [] {
                   report(std::string(g_case->name) + "Back",
                          markersShown(*g_case, kPath[std::size(kPath) - 1]));
                   yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
                 }});
    s.push_back({notWaiting, [] {
                   report(std::string(g_case->name) + "AfterEsc", differingFromPlain());
                   report(std::string(g_case->name) + "KindAfterEsc",
                          Regeneration_State.overlayKind != 0 ? "set" : "none");
                   report(std::string(g_case->name) + "Live", liveKinds());
                 }});
  }
  s.push_back({notWaiting, leave});
  runSteps(s);
}

// Each delete command in turn: started, the pointer moved over the drawing,
// the entity clicked, and the command ended with the right button.
void picksRun() {
  static std::vector<Step> s;
  s.clear();
  addDrawingSteps(s);
  for (std::size_t k = 0; k < pickCases().size(); ++k) {
    s.push_back({notWaiting, [] {
                   g_case = g_case == nullptr ? &pickCases()[0] : g_case + 1;
                   yv::test::postMenuCommand(g_case->command);
                 }});
    s.push_back({waitingForPoint, moveAlongPath});
    s.push_back({always, [] {
                   report(std::string(g_case->name) + "Moving",
                          markersShown(*g_case, kPath[std::size(kPath) - 1]));
                   yv::test::clickInDrawingWindow(g_case->click.x, g_case->click.y);
                 }});
    s.push_back({waitingForPoint,
                 [] { yv::test::clickInDrawingWindow(kRest[0], kRest[1], kRightButton); }});
    s.push_back({notWaiting, [] {
                   report(std::string(g_case->name) + "Live", liveKinds());
                   report(std::string(g_case->name) + "KindAfter",
                          Regeneration_State.overlayKind != 0 ? "set" : "none");
                   report(std::string(g_case->name) + "RedrawChanges",
                          frametest::pixelsARedrawChanges());
                   g_plain = pixels();
                 }});
  }
  s.push_back({notWaiting, leave});
  runSteps(s);
}

class PickHintsRun : public frametest::ProgramRunBase {};

TEST_F(PickHintsRun, EachPickMarksItsCandidatesWhileThePointerIsInTheView) {
  EXPECT_EXIT(run({"yorvane"}, markersRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("built")) << "the run did not draw the drawing";
  EXPECT_EQ(r.at("built"), "111");
  EXPECT_EQ(r.at("builtRedrawChanges"), "0");
  for (const Pick_Case& c : pickCases()) {
    const std::string n = c.name;
    ASSERT_TRUE(r.count(n + "Live")) << "the run did not end the " << n << " pick";
    EXPECT_EQ(r.at(n + "AtStart"), noneMarked(c)) << n << ": the pointer is in the margin";
    EXPECT_EQ(r.at(n + "Moving"), allMarked(c)) << n << ": the pointer came into the view";
    EXPECT_EQ(r.at(n + "Kind"), "set") << n;
    EXPECT_EQ(r.at(n + "Prompt"), "shown") << n;
    EXPECT_EQ(r.at(n + "InMargin"), noneMarked(c)) << n << ": the markers go with the pointer";
    EXPECT_EQ(r.at(n + "Back"), allMarked(c)) << n << ": and come back with it";
    EXPECT_EQ(r.at(n + "AfterEsc"), "0") << n << ": the picture is as before the command";
    EXPECT_EQ(r.at(n + "KindAfterEsc"), "none") << n;
    EXPECT_EQ(r.at(n + "Live"), "111") << n << ": Esc deletes nothing";
  }
}

}  // namespace

TEST_F(PickHintsRun, APickAndTheRightButtonLeaveNoMarkerBehind) {
  EXPECT_EXIT(run({"yorvane"}, picksRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("built")) << "the run did not draw the drawing";
  EXPECT_EQ(r.at("built"), "111");
  // The curve, then the surface, then the dimension is deleted.
  const char* const live[] = {"011", "001", "000"};
  for (std::size_t k = 0; k < pickCases().size(); ++k) {
    const std::string n = pickCases()[k].name;
    ASSERT_TRUE(r.count(n + "Live")) << "the run did not end the " << n << " pick";
    EXPECT_EQ(r.at(n + "Moving"), allMarked(pickCases()[k])) << n;
    EXPECT_EQ(r.at(n + "Live"), live[k]) << n << ": the clicked entity is deleted";
    EXPECT_EQ(r.at(n + "KindAfter"), "none") << n;
    EXPECT_EQ(r.at(n + "RedrawChanges"), "0") << n << ": the area shows what a redraw draws";
  }
}
