// A KIRN program that draws, run in the running program headless, every
// step as the user takes it: HATCHBOX (shell/tests/data/kirn/HATCHBOX.KAS)
// assembled into the work folder; Options > Kirn, the type USER and the
// program chosen in the picker; the two corners of a box clicked in the
// drawing window and the margin typed. The program draws the box's four
// lines, a hatched plane inside it by the margin, the plane's area as a
// text at its centre and the box's width as a dimension under it, and asks
// whether to keep them. Yes: the store holds exactly those entities, the
// drawing area matches its reference picture and the SVG of its redraw,
// and Edit > Undo takes them all back. No: nothing is left.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the references anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/message_boxes.h"
#include "gui/message_line_test_input.h"
#include "kirn/machine.h"
#include "shell/program_run_state.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {

namespace fs = std::filesystem;
using frametest::hundredths;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOptionsKirn = 571, kEditUndo = 186, kExitCommand = 185;
// The picker's entries: the type USER, then the work folder's one program.
constexpr int kUser = 1, kHatchBox = 1;
// The corners, in client pixels of the drawing window: the second one up
// and to the left of the first, which the program puts in order.
constexpr int kFirstCorner[2] = {460, 330}, kSecondCorner[2] = {140, 110};
constexpr const char* kMargin = "12.5";
constexpr double kMarginValue = 12.5;
// Undo steps a run may take at most before the test stops asking.
constexpr int kMostUndos = 20;

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

// ---- the store

std::string pointText(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(std::abs(p), x, y, z);
  return hundredths(x) + "," + hundredths(y);
}

// "pointText;..." of each live plane's outline, its hatch code after "#".
std::string planesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    int fill = 0, hatch = 0;
    Split_Halves(Current.plane.rec.w[yv::plane::kKindHatch], fill, hatch);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    for (int w : yv::chainWords(Chains.planeOffset + n))
      if (w != 0) text += pointText(w) + ";";
    text += "#" + std::to_string(hatch) + "|";
  }
  return text;
}

// "text@x,y h<height>|" of each live symbol.
std::string textsText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const auto& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] == 0) continue;
    text += yv::symbolText(n) + "@" + hundredths(r.dbl(yv::symbol::kPosition)) + "," +
            hundredths(r.dbl(yv::symbol::kPosition + 2)) + " h" +
            hundredths(r.dbl(yv::symbol::kHeight)) + "|";
  }
  return text;
}

// "kind:direction:position:measured points;" of each live dimension.
std::string dimensionsText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    const Dimension_Record r = Current.dimension.rec;
    if (r.w[yv::dimension::kFirstPoint] <= 0) continue;
    text += std::to_string(r.w[yv::dimension::kKind] & 0xffff) + ":" +
            std::to_string(r.w[yv::dimension::kReference]) + ":" +
            pointText(r.w[yv::dimension::kFirstPoint]) + ":";
    std::vector<int> list(200);
    int count = 0;
    Get_Dimension_Points(n, count, list.data(), 1);
    for (int i = 0; i < count; ++i) text += pointText(list[static_cast<std::size_t>(i)]) + ";";
    text += "|";
  }
  return text;
}

// The entities in use, class by class from points to dimensions.
std::string inUseText() {
  std::string text;
  for (int c = yv::kPointClass; c <= yv::kDimensionClass; ++c)
    text += std::to_string(Drawing_Counts.inUse(c)) + (c < yv::kDimensionClass ? "," : "");
  return text;
}
int entitiesInUse() {
  int all = 0;
  for (int c = yv::kPointClass; c <= yv::kDimensionClass; ++c) all += Drawing_Counts.inUse(c);
  return all;
}

void reportStore(const std::string& when) {
  report(when + ".inUse", inUseText());
  report(when + ".lines", frametest::liveLinesText());
  report(when + ".planes", planesText());
  report(when + ".texts", textsText());
  report(when + ".dimensions", dimensionsText());
}

// ---- the run's steps

template <class Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "|";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
bool pointerWaits() { return Input_State.waitingForLocator != 0 && ringEmpty(); }
bool idleAfterRun() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered();
}

// Where each corner was clicked, in model units.
struct Clicked {
  double x[2] = {}, y[2] = {};
  int clicks = 0;
};
Clicked& clicked() {
  static Clicked c;
  return c;
}

void clickCorner(const int* corner) {
  Clicked& c = clicked();
  frametest::clientToModel(corner[0], corner[1], c.x[c.clicks], c.y[c.clicks]);
  report("corner" + std::to_string(c.clicks),
         hundredths(c.x[c.clicks]) + "," + hundredths(c.y[c.clicks]));
  ++c.clicks;
  yv::test::clickInDrawingWindow(corner[0], corner[1]);
}

// The answer to the keep question: the form's Yes (its OK button) or No.
int& keepButton() {
  static int button = yv::prompt_form::kOk;
  return button;
}

// Options > Kirn with the type and the program chosen in the picker.
void startTheProgram() {
  yv::test::recordMessageLine();
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kHatchBox);
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
}

// The second corner, then the margin typed, the keep question answered and
// the picker, which comes again after the run, cancelled.
void secondCornerAndAnswers() {
  yv::test::answerInDialog(kMargin);
  yv::test::clickInDialog(keepButton());
  yv::test::chooseInDialog(0);
  clickCorner(kSecondCorner);
}

// ---- Edit > Undo until the store is empty: each undo waits until the
// store changed (or a few polls passed, for a step that changed nothing)

struct Undo_Run {
  int undos = 0, polls = 0, before = 0;
};
Undo_Run& undoRun() {
  static Undo_Run u;
  return u;
}
bool undoTaken() {
  Undo_Run& u = undoRun();
  return idleAfterRun() && (entitiesInUse() != u.before || ++u.polls > 10);
}
void undoUntilEmpty() {
  Undo_Run& u = undoRun();
  if (entitiesInUse() == 0 || u.undos >= kMostUndos) {
    report("undos", u.undos);
    reportStore("undone");
    report("reached", "end");
    leave();
    return;
  }
  ++u.undos;
  u.polls = 0;
  u.before = entitiesInUse();
  yv::test::postMenuCommand(kEditUndo);
  frametest::runWhen(undoTaken, undoUntilEmpty);
}

void afterTheRun() {
  reportStore("kept");
  report("stack", Kirn_Machine.sp);
  report("lines", joined(yv::textWindowLines()));
  report("keptPicture", yv::test::drawingWindowDifference(reference("kirn_hatch_box.png")));
  report("keptSvg", frametest::svgAgainstScreen("kirn_hatch_box.svg"));
  undoUntilEmpty();
}

void afterTheDiscardingRun() {
  reportStore("discarded");
  report("reached", "end");
  leave();
}

// What the run does once the program has ended.
void (*&afterwards())() {
  static void (*step)() = nullptr;
  return step;
}

void runTheBox() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, startTheProgram},
      {pointerWaits, [] { clickCorner(kFirstCorner); }},
      {[] { return pointerWaits() && clicked().clicks == 1; }, secondCornerAndAnswers},
      {idleAfterRun, [] { afterwards()(); }},
  };
  frametest::runStages(kStages);
}

// ---- the test side

class KirnDrawingRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    std::ifstream in(reference("kirn/HATCHBOX.KAS"));
    const std::string listing((std::istreambuf_iterator<char>(in)), {});
    const auto a = yv::kirnasm::assemble(listing);
    ASSERT_TRUE(a.ok) << a.error;
    std::ofstream(work() + "/HATCHBOX.Y2X", std::ios::binary) << a.y2x;
    std::ofstream(work() + "/HATCHBOX.MAP", std::ios::binary) << a.map;
  }
  // The run with the keep question answered by the button; then the step.
  std::map<std::string, std::string> ran(int button, void (*then)()) {
    keepButton() = button;
    afterwards() = then;
    EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(runTheBox); }), ExitedWithCode(0), "");
    return reported();
  }
};

// The box as the corners give it, low corner first, in hundredths.
struct Expected_Box {
  double xl, yl, xh, yh;
  std::string at(double x, double y) const { return hundredths(x) + "," + hundredths(y); }
};
Expected_Box boxOf(const std::map<std::string, std::string>& r) {
  double x[2] = {}, y[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string c = r.at("corner" + std::to_string(i));
    x[i] = std::atof(c.c_str()) / 100.0;
    y[i] = std::atof(c.c_str() + c.find(',') + 1) / 100.0;
  }
  return {std::min(x[0], x[1]), std::min(y[0], y[1]), std::max(x[0], x[1]), std::max(y[0], y[1])};
}

TEST_F(KirnDrawingRun, YesKeepsTheBoxItsHatchedPlaneAreaAndDimensionAndUndoTakesThemBack) {
  const auto r = ran(yv::prompt_form::kOk, afterTheRun);
  ASSERT_TRUE(r.count("kept.inUse"))
      << "the program did not end; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("stack"), "43") << "the run ended with its 44 globals on the stack";
  const Expected_Box b = boxOf(r);
  const double m = kMarginValue;
  // Points: the box's four corners, the plane's four and the dimension
  // line's own; four lines, one plane, one text, one dimension.
  EXPECT_EQ(r.at("kept.inUse"), "9,4,0,0,1,1,1") << r.at("lines");
  EXPECT_EQ(r.at("kept.lines"), b.at(b.xl, b.yl) + ">" + b.at(b.xh, b.yl) + ";" + b.at(b.xh, b.yl) +
                                    ">" + b.at(b.xh, b.yh) + ";" + b.at(b.xh, b.yh) + ">" +
                                    b.at(b.xl, b.yh) + ";" + b.at(b.xl, b.yh) + ">" +
                                    b.at(b.xl, b.yl) + ";");
  // The plane inside the box by the margin, closed on its first corner.
  const std::string e = b.at(b.xl + m, b.yl + m), f = b.at(b.xh - m, b.yl + m),
                    g = b.at(b.xh - m, b.yh - m), h = b.at(b.xl + m, b.yh - m);
  // It carries hatch pattern 2, the program's setting.
  EXPECT_EQ(r.at("kept.planes"), e + ";" + f + ";" + g + ";" + h + ";" + e + ";#2|");
  // The text: the plane's area, at the plane's centre, half the margin high.
  const std::string texts = r.at("kept.texts");
  const double area = (b.xh - b.xl - 2 * m) * (b.yh - b.yl - 2 * m);
  EXPECT_NEAR(std::atof(texts.c_str()), area, 0.01) << texts;
  EXPECT_EQ(texts.substr(texts.find('@')),
            "@" + b.at((b.xl + b.xh) / 2, (b.yl + b.yh) / 2) + " h" + hundredths(m / 2) + "|");
  // The dimension: measured from a to b, its line two margins under them.
  const std::string dimension = r.at("kept.dimensions");
  EXPECT_NE(dimension.find(":" + b.at(b.xl, b.yl - 2 * m) + ":" + b.at(b.xl, b.yl) + ";" +
                           b.at(b.xh, b.yl) + ";|"),
            std::string::npos)
      << dimension;
  EXPECT_EQ(r.at("keptPicture"), "");
  frametest::expectSvgOfRun(r, "keptSvg", "kirn_hatch_box.svg", 200);
  ASSERT_EQ(r.count("reached"), 1u) << "the undo did not end";
  // Two steps: the dimension opens one of its own; the run's other work is
  // the first.
  EXPECT_EQ(r.at("undos"), "2");
  EXPECT_EQ(r.at("undone.inUse"), "0,0,0,0,0,0,0");
  EXPECT_EQ(r.at("undone.texts"), "");
}

TEST_F(KirnDrawingRun, NoDeletesEverythingTheProgramMade) {
  const auto r = ran(yv::prompt_form::kNo, afterTheDiscardingRun);
  ASSERT_EQ(r.count("reached"), 1u)
      << "the program did not end; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("discarded.inUse"), "0,0,0,0,0,0,0");
  EXPECT_EQ(r.at("discarded.lines"), "");
  EXPECT_EQ(r.at("discarded.planes"), "");
  EXPECT_EQ(r.at("discarded.texts"), "");
  EXPECT_EQ(r.at("discarded.dimensions"), "");
}

}  // namespace
