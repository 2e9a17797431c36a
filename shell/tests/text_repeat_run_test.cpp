// Symbol > Add > Repeat in the running program, headless: "AB" composed by
// clicks in the live palette and ended by a right click, neither end
// character centred, two points clicked, one repetition as one string, and the width ratio changed so that the text fills the distance;
// a right click in the palette that comes back ends the command. The text is
// compared with a reference picture. The run ends the process, so it runs in
// a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "console/pen_settings.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kRepeat = 442, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }

constexpr char kRightClick = 0;
constexpr char kScript[] = {'A', 'B', kRightClick, kRightClick};
int g_step = 0;
constexpr double kHeight = 30.0;
// The two ends clicked in the drawing area.
constexpr int kEnds[2][2] = {{100, 300}, {400, 300}};
int liveTexts(int& last);
bool placed() {
  int n = 0;
  return g_step == static_cast<int>(sizeof kScript) && liveTexts(n) == 1;
}
bool pointWanted() {
  if (g_step < 3 || Input_State.waitingForLocator == 0) return false;
  return true;
}

void actInPalette(const Screen_Panel& p) {
  if (g_step >= static_cast<int>(sizeof kScript)) return;
  const char c = kScript[g_step++];
  int row = 0, column = 0;
  Cell_Position(p, c == kRightClick ? 0 : c - 32, row, column);
  yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                 p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2,
                                 c == kRightClick ? kRightButton : kLeftButton);
}

int liveTexts(int& last) {
  int live = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) {
      ++live;
      last = i;
    }
  }
  return live;
}

void reportText() {
  int n = 0;
  report("texts", liveTexts(n));
  if (n == 0) return;
  report("text", yv::symbolText(n));
  double height = 0, ratio = 0, spacing = 0, slant = 0, cosine = 0, sine = 0;
  Symbol_Params(n, height, ratio, spacing, slant, cosine, sine);
  // The text's width in the stored settings.
  const Text_Settings_Record kept = Text_Settings;
  Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, cosine, sine, height, ratio, spacing, slant);
  double W = 0, H = 0;
  Text_Extent("AB", 2, W, H);
  Text_Settings = kept;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kEnds[0][0], kEnds[0][1], x1, y1);
  frametest::clientToModel(kEnds[1][0], kEnds[1][1], x2, y2);
  report("width", hundredths(W));
  report("distance", hundredths(std::hypot(x2 - x1, y2 - y1)));
  // The insertion point lies where the justification of new texts puts it.
  const int horizontal = Text_Settings.wanted.justification % 3;
  const double shift = horizontal == 1 ? W : horizontal == 2 ? 0.5 * W : 0.0;
  report("firstEnd", hundredths(x1 + shift) + "," + hundredths(y1));
  report("ratioAboveOne", ratio > 1.0 ? 1 : 0);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  report("position", hundredths(r.dbl(yv::symbol::kPosition)) + "," +
                         hundredths(r.dbl(yv::symbol::kPosition + 2)));
  report("placed", yv::test::drawingWindowDifference(reference("text_repeat.png")));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void answerAndChoose() {
  g_step = 0;
  // A height the picture shows as strokes.
  Set_Text_Height(kHeight);
  yv::test::setPanelWaitHook(actInPalette);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // the first character not centred
  yv::test::clickInDialog(yv::prompt_form::kNo);  // nor the last
  yv::test::answerInDialog("1");                  // one repetition
  yv::test::clickInDialog(yv::prompt_form::kOk);  // as one string
  yv::test::clickInDialog(yv::prompt_form::kOk);  // change the width ratio
  yv::test::postMenuCommand(kRepeat);
}

void finish() {
  yv::test::setPanelWaitHook(nullptr);
  report("answersLeft", yv::test::dialogStepsLeft());
  reportText();
  leave();
}

bool always() { return true; }
bool idleAndPlaced() { return placed() && Input_State.waitingForLocator == 0; }

void repeatByClicks() {
  static constexpr frametest::Stage kStages[] = {
      {always, answerAndChoose},
      {pointWanted, [] { yv::test::clickInDrawingWindow(kEnds[0][0], kEnds[0][1]); }},
      {pointWanted, [] { yv::test::clickInDrawingWindow(kEnds[1][0], kEnds[1][1]); }},
      {idleAndPlaced, finish},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class TextRepeatRun : public frametest::ProgramRunBase {};

TEST_F(TextRepeatRun, AComposedTextFillsTheTwoTypedPointsByItsWidthRatio) {
  EXPECT_EXIT(run({"yorvane"}, repeatByClicks), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("answersLeft"), "0");
  ASSERT_EQ(r.at("texts"), "1");
  EXPECT_EQ(r.at("text"), "AB");
  EXPECT_EQ(r.at("ratioAboveOne"), "1");
  EXPECT_EQ(r.at("width"), r.at("distance"));
  EXPECT_EQ(r.at("position"), r.at("firstEnd"));
  EXPECT_EQ(r.at("placed"), "");
}

}  // namespace
