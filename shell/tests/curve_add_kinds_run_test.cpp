// Curve > Add in the running program, headless: a curve of each kind drawn
// by clicks in the drawing window, chosen from the Curve menu or the Draw
// toolbox; a right click ends the curve and another the command. Screw
// threads and transition spirals take their values typed into their dialog
// and their axis and points by clicks; the dialog comes back for the next
// one until it is cancelled. Each run checks the stored curve (its kind and
// points), the message that opens it and the drawing area against a
// reference picture. A run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_window.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/utilities.h"
#include "console/prompt_form.h"
#include "database/work_arrays.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/toolbox_test_input.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// How the stored points follow from the clicks.
enum class Points {
  kClicked,     // the clicks named by the case
  kScrew,       // a screw thread about the axis of clicks 1 and 2 from click 3
  kTransition,  // a transition spiral from click 3 to click 4 about that axis
};

// What the kind asks before its first point.
enum class Question { kNone, kSketch, kDegree, kArcs };

struct Curve_Add_Case {
  const char* name;
  int menuCommand;     // 0: the Draw toolbox's button
  const char* button;  // that button's command
  Question question;
  // (item from 0, text) typed into its dialog; the degree typed at its
  // question for a B-spline.
  std::vector<std::pair<int, std::string>> typed;
  std::vector<std::pair<int, int>> clicks;  // client points
  std::vector<int> stored;                  // the clicks the curve keeps
  Points points;
  int kind;
  const char* opening;              // the message that opens the curve
  const char* title;                // the dialog's title, when the kind has one
  std::vector<std::string> labels;  // and the labels of its items
  const char* picture;
};
void PrintTo(const Curve_Add_Case& c, std::ostream* os) { *os << c.name; }

const Curve_Add_Case* g_case = nullptr;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
int curvesInUse() { return Drawing_Counts.inUse(yv::kCurveClass); }

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec clicked(std::size_t i) {
  Vec p;
  const auto& c = g_case->clicks[i];
  frametest::clientToModel(c.first, c.second, p.x, p.y);
  return p;
}

std::string pointsText(const std::vector<Vec>& points) {
  std::string text;
  char buffer[96];
  for (const Vec& p : points) {
    std::snprintf(buffer, sizeof buffer, "%.4f %.4f %.4f;", p.x, p.y, p.z);
    text += buffer;
  }
  return text;
}

// The value typed into the dialog's item (counted from 0).
double typedValue(int item) {
  for (const auto& [i, text] : g_case->typed)
    if (i == item) return std::stod(text);
  return 0.0;
}

// n + 1 points turned about the axis of clicks 1 and 2 (counter-clockwise
// looking from the second axis point to the first) from the foot of the
// start point, advanced along the axis and moved out by grow per step.
std::vector<Vec> turnedPoints(Vec from, double radius, int n, double turn, double advance,
                              double grow) {
  const Vec a = clicked(0), d = clicked(1) - a;
  const Vec along = d * (1.0 / std::sqrt(dot(d, d)));
  const Vec foot = a + along * dot(from - a, along);
  const Vec out = from - foot;
  const Vec radial = out * (1.0 / std::sqrt(dot(out, out)));
  const Vec across = cross(along, radial);
  std::vector<Vec> points;
  for (int i = 0; i <= n; ++i) {
    const double r = radius + grow * i, t = turn * i * kDegree;
    points.push_back(foot + along * (advance * i) + radial * (r * std::cos(t)) +
                     across * (r * std::sin(t)));
  }
  return points;
}

double distanceFromAxis(Vec p) {
  const Vec a = clicked(0), d = clicked(1) - a;
  const Vec along = d * (1.0 / std::sqrt(dot(d, d)));
  const Vec out = p - a - along * dot(p - a, along);
  return std::sqrt(dot(out, out));
}

// The dialog's items: start radius, end radius, pitch, total angle and
// points per turn for a screw thread; total angle and steps for a spiral.
std::vector<Vec> expectedPoints() {
  const Curve_Add_Case& c = *g_case;
  if (c.points == Points::kScrew) {
    const double angle = typedValue(3);
    const int n = static_cast<int>(std::lround(typedValue(4) * angle / 360.0));
    const double start = distanceFromAxis(clicked(2)), end = typedValue(1);
    return turnedPoints(clicked(2), start, n, angle / n, typedValue(2) * angle / 360.0 / n,
                        (end - start) / n);
  }
  if (c.points == Points::kTransition) {
    const Vec a = clicked(0), d = clicked(1) - a;
    const Vec along = d * (1.0 / std::sqrt(dot(d, d)));
    const int n = static_cast<int>(std::lround(typedValue(1)));
    const double start = distanceFromAxis(clicked(2)), end = distanceFromAxis(clicked(3));
    return turnedPoints(clicked(2), start, n, typedValue(0) / n,
                        dot(clicked(3) - clicked(2), along) / n, (end - start) / n);
  }
  std::vector<Vec> points;
  for (int i : c.stored) points.push_back(clicked(static_cast<std::size_t>(i)));
  return points;
}

// The kind and the points of the one live curve.
void reportCurve() {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    int kind = 0, high = 0;
    Split_Halves(Current.curve.rec.w[yv::curve::kKind], kind, high);
    report("kind", kind);
    int count = 0;
    Get_Curve_Words(n, count);
    std::vector<Vec> points;
    for (int i = 1; i <= count; ++i) {
      Vec p;
      Get_Point_Xyz(std::abs(Get_Work_Int_1(i)), p.x, p.y, p.z);
      points.push_back(p);
    }
    report("points", pointsText(points));
  }
}

bool openingShown() {
  for (const std::string& l : yv::textWindowLines())
    if (l.find(g_case->opening) != std::string::npos) return true;
  return false;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The answer the kind's first question needs, given in its window: No to
// "Sketch freehand?", the degree typed at "Enter the degree (1 to 9)", No to
// "Polyline with arcs?".
void answerQuestion(Question q) {
  switch (q) {
    case Question::kSketch:
    case Question::kArcs: yv::test::clickInDialog(yv::prompt_form::kNo); break;
    case Question::kDegree: yv::test::answerInDialog(g_case->typed.at(0).second); break;
    case Question::kNone: break;
  }
}

// A kind that asks its question again for the next curve: the user ends
// the command there, with Escape.
bool asksForEachCurve() {
  return g_case->question == Question::kDegree || g_case->question == Question::kArcs;
}

void finish() {
  yv::test::runWhenIdle([] {
    report("curves", curvesInUse());
    reportCurve();
    report("picture", yv::test::drawingWindowDifference(reference(g_case->picture)));
    leave();
  });
}

void clickPoints() {
  report("opening", openingShown() ? 1 : 0);
  for (const auto& [x, y] : g_case->clicks) yv::test::clickInDrawingWindow(x, y);
}

void start() {
  const Curve_Add_Case& c = *g_case;
  report("expected", pointsText(expectedPoints()));
  answerQuestion(c.question);
  if (c.menuCommand != 0) {
    yv::test::postMenuCommand(c.menuCommand);
  } else if (yv::test::clickToolboxButton("Draw", c.button)) {
    // Then on to the drawing: the button's tip goes.
    yv::test::moveInDrawingWindow(300, 300);
  } else {
    report("button", "not shown");
    leave();
  }
}

// A curve of clicked points: the clicks, a right click ending the curve and
// another ending the command (or Escape at the next curve's question).
void addClickedCurve() {
  yv::test::runWhenIdle([] {
    start();
    yv::test::runWhenIdle([] {
      clickPoints();
      yv::test::clickInDrawingWindow(300, 300, kRightButton);
      if (asksForEachCurve()) yv::test::chooseInDialog(0);
      frametest::runWhen([] { return curvesInUse() >= 1; },
                         [] {
                           if (!asksForEachCurve())
                             yv::test::clickInDrawingWindow(300, 300, kRightButton);
                           finish();
                         });
    });
  });
}

// A curve of the kind's dialog: its title seen, its values typed, OK; the
// clicks; then the dialog again, cancelled.
void addDialogCurve() {
  yv::test::runWhenIdle([] {
    yv::test::lookAtDialog([](int row) {
      report("title", dlgTable.rows[row].title);
      std::string texts = "|";
      for (const auto& c : yv::test::controlsShown(row)) texts += c.text + "|";
      report("controls", texts);
    });
    for (const auto& [item, text] : g_case->typed) yv::test::typeInDialog(item + 1, text);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::clickInDialog(kDlgCancelId);
    start();
    yv::test::runWhenIdle([] {
      clickPoints();
      frametest::runWhen([] { return curvesInUse() >= 1 && yv::test::dialogStepsLeft() == 0; },
                         finish);
    });
  });
}

// The coordinates of a points text.
std::vector<double> numbers(const std::string& text) {
  std::vector<double> out;
  std::istringstream in(text);
  std::string point;
  while (std::getline(in, point, ';')) {
    std::istringstream p(point);
    for (double v; p >> v;) out.push_back(v);
  }
  return out;
}

// The installation with its toolboxes, Draw and View.
class CurveAddKinds : public frametest::ProgramRunBase,
                      public ::testing::WithParamInterface<Curve_Add_Case> {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/toolbox.620",
                               installFile("toolbox.620"));
  }
};

TEST_P(CurveAddKinds, StoresTheCurveOfTheClickedPointsAndDrawsIt) {
  g_case = &GetParam();
  const bool dialog = g_case->title != nullptr;
  EXPECT_EXIT(run({"yorvane"}, dialog ? addDialogCurve : addClickedCurve), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_FALSE(r.count("button")) << "the Draw toolbox shows no " << g_case->button;
  ASSERT_TRUE(r.count("curves")) << "the run did not reach the end of the command";
  if (dialog) {
    EXPECT_EQ(r.at("title"), g_case->title);
    for (const std::string& label : g_case->labels)
      EXPECT_NE(r.at("controls").find("|" + label + ":"), std::string::npos)
          << "no label \"" << label << "\" in " << r.at("controls");
  }
  EXPECT_EQ(r.at("opening"), "1") << "no message \"" << g_case->opening << "\"";
  EXPECT_EQ(r.at("curves"), "1");
  ASSERT_TRUE(r.count("kind"));
  EXPECT_EQ(r.at("kind"), std::to_string(g_case->kind));
  // The points, within a thousandth of a model unit.
  const std::vector<double> got = numbers(r.at("points")), want = numbers(r.at("expected"));
  ASSERT_EQ(got.size(), want.size()) << r.at("points") << "\nexpected " << r.at("expected");
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << i / 3;
  EXPECT_EQ(r.at("picture"), "");
}

// Client points of a wave across the drawing area.
const std::vector<std::pair<int, int>> kWave = {{80, 200}, {180, 80}, {300, 260}, {420, 120}};

INSTANTIATE_TEST_SUITE_P(
    CurveMenu, CurveAddKinds,
    ::testing::Values(Curve_Add_Case{"Bezier",
                                     328,
                                     nullptr,
                                     Question::kNone,
                                     {},
                                     kWave,
                                     {0, 1, 2, 3},
                                     Points::kClicked,
                                     2,
                                     "Bezier curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_bezier.png"},
                      Curve_Add_Case{"BezierTakesARepeatedPointTwice",
                                     328,
                                     nullptr,
                                     Question::kNone,
                                     {},
                                     {{80, 200}, {180, 80}, {180, 80}, {420, 120}},
                                     {0, 1, 2, 3},
                                     Points::kClicked,
                                     2,
                                     "Bezier curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_bezier_repeated.png"},
                      Curve_Add_Case{"ControlledBezier",
                                     329,
                                     nullptr,
                                     Question::kNone,
                                     {},
                                     kWave,
                                     {0, 1, 2, 3},
                                     Points::kClicked,
                                     3,
                                     "Controlled Bezier curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_controlled_bezier.png"},
                      Curve_Add_Case{"ScrewThread",
                                     333,
                                     nullptr,
                                     Question::kNone,
                                     {{1, "30"}, {2, "150"}, {3, "720"}, {4, "12"}},
                                     {{60, 200}, {460, 200}, {60, 150}},
                                     {},
                                     Points::kScrew,
                                     6,
                                     "Screw thread",
                                     "Screw thread",
                                     {"Start radius (-1: the start point's distance from the axis)",
                                      "End radius (-1: the start radius)",
                                      "Pitch (advance along the axis per turn)",
                                      "Total angle (degrees)", "Points per turn"},
                                     "curve_add_screw_thread.png"},
                      Curve_Add_Case{"TransitionSpiral",
                                     334,
                                     nullptr,
                                     Question::kNone,
                                     {{0, "720"}, {1, "48"}},
                                     {{60, 200}, {460, 200}, {60, 180}, {460, 80}},
                                     {},
                                     Points::kTransition,
                                     6,
                                     "Transition spiral",
                                     "Transition spiral",
                                     {"Total angle (degrees)", "Number of steps"},
                                     "curve_add_transition_spiral.png"}),
    [](const ::testing::TestParamInfo<Curve_Add_Case>& i) { return std::string(i.param.name); });

// The kinds that ask a question before their first point, answered in its
// window (answerQuestion).
const std::vector<std::pair<int, int>> kFive = {
    {80, 200}, {180, 80}, {300, 260}, {420, 120}, {520, 220}};
const Curve_Add_Case kOpen{"OpenUncontrolled",
                           325,
                           nullptr,
                           Question::kSketch,
                           {},
                           kWave,
                           {0, 1, 2, 3},
                           Points::kClicked,
                           -1,
                           "Open curve: indicate",
                           nullptr,
                           {},
                           "curve_add_open.png"};
const Curve_Add_Case kPolyline{"Polyline",
                               332,
                               nullptr,
                               Question::kArcs,
                               {},
                               kWave,
                               {0, 1, 2, 3},
                               Points::kClicked,
                               6,
                               "Polyline: indicate",
                               nullptr,
                               {},
                               "curve_add_polyline.png"};

// The same curve by the Draw toolbox's button.
Curve_Add_Case fromTheDrawToolbox(Curve_Add_Case c, const char* name, const char* button) {
  c.name = name;
  c.menuCommand = 0;
  c.button = button;
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheirFirstQuestion, CurveAddKinds,
    ::testing::Values(kOpen,
                      Curve_Add_Case{"OpenTakesARepeatedPointOnce",
                                     325,
                                     nullptr,
                                     Question::kSketch,
                                     {},
                                     {{80, 200}, {180, 80}, {180, 80}, {300, 260}, {420, 120}},
                                     {0, 1, 3, 4},
                                     Points::kClicked,
                                     -1,
                                     "Open curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_open.png"},
                      Curve_Add_Case{"Controlled",
                                     326,
                                     nullptr,
                                     Question::kSketch,
                                     {},
                                     kWave,
                                     {0, 1, 2, 3},
                                     Points::kClicked,
                                     0,
                                     "Controlled curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_controlled.png"},
                      Curve_Add_Case{"ClosedOnTheFirstPointAgain",
                                     327,
                                     nullptr,
                                     Question::kSketch,
                                     {},
                                     {{80, 200}, {180, 80}, {300, 260}, {80, 200}},
                                     {0, 1, 2},
                                     Points::kClicked,
                                     1,
                                     "Closed curve: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_closed_kinds.png"},
                      Curve_Add_Case{"BSplineOfDegreeTwo",
                                     330,
                                     nullptr,
                                     Question::kDegree,
                                     {{0, "2"}},
                                     kFive,
                                     {0, 1, 2, 3, 4},
                                     Points::kClicked,
                                     24,
                                     "B-spline: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_bspline.png"},
                      Curve_Add_Case{"ControlledBSplineOfDegreeThree",
                                     331,
                                     nullptr,
                                     Question::kDegree,
                                     {{0, "3"}},
                                     kFive,
                                     {0, 1, 2, 3, 4},
                                     Points::kClicked,
                                     35,
                                     "Controlled B-spline: indicate",
                                     nullptr,
                                     {},
                                     "curve_add_controlled_bspline.png"},
                      kPolyline, fromTheDrawToolbox(kOpen, "OpenFromTheDrawToolbox", "CURVE ADD"),
                      fromTheDrawToolbox(kPolyline, "PolylineFromTheDrawToolbox", "POLYLINE")),
    [](const ::testing::TestParamInfo<Curve_Add_Case>& i) { return std::string(i.param.name); });

}  // namespace
