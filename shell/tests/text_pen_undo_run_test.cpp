// A text through Edit > Undo and Redo in the running program, headless: a
// numeric counter placed in pen 4 (Set > Pen (Colour) and Thickness), the
// view fitted to it, the pen changed to 6, then Undo takes the text off the
// screen and Redo brings it back in pen 4's colour, in the shipped stroke
// font and in a TrueType face (Set > True Type Fonts > On, Symbol > Load TTF
// Symbol File (3) with Helvetica). The drawing is taken as one too large to
// redraw after each step: undo and redo draw only the text they change. The
// runs end the process, so they run in death tests; what they saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "graphics/input_state.h"
#include "graphics/palette_colours.h"
#include "graphics/redraw_timing.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/panel_clicks.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kSetPen = 584, kNumericCounter = 447, kFitToScreen = 525, kEditUndo = 186,
              kEditRedo = 187, kTrueTypeOn = 645, kLoadTrueTypeFont = 455, kExitCommand = 185;
constexpr int kHelvetica = 7;  // HELVET.SYM in the standard font list
constexpr int kTextPen = 4, kLaterPen = 6;
constexpr int kRightButton = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int liveTexts() { return Drawing_Counts.inUse(yv::kSymbolClass); }
bool always() { return true; }
bool idle() { return Input_State.waitingForLocator == 0; }
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool oneTextWaiting() { return liveTexts() == 1 && pointerWaits(); }
bool oneTextIdle() { return liveTexts() == 1 && idle(); }
bool noTextIdle() { return liveTexts() == 0 && idle(); }

// The drawing window's pixels of pen 4's colour, and those bright enough
// to be seen (any component from half up).
int textPixels() {
  const std::uint32_t word = penColour(kTextPen);  // red + 256 green + 65536 blue
  const std::uint32_t rgb = ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
  int w = 0, h = 0, n = 0;
  for (unsigned p : yv::test::drawingWindowPixels(w, h)) n += (p & 0xFFFFFFu) == rgb ? 1 : 0;
  return n;
}
int brightPixels() {
  int w = 0, h = 0, n = 0;
  for (unsigned p : yv::test::drawingWindowPixels(w, h))
    n += ((p >> 16) & 0xFF) >= 0x80 || ((p >> 8) & 0xFF) >= 0x80 || (p & 0xFF) >= 0x80 ? 1 : 0;
  return n;
}

// Set > Pen (Colour) and Thickness: the pen's cell clicked in the panel, the
// Line width list that follows left with Escape.
int g_pen = 0;
void choosePen(int pen) {
  g_pen = pen;
  yv::test::setPanelWaitHook([](const Screen_Panel& p) {
    yv::test::setPanelWaitHook(nullptr);
    frametest::clickPanelCell(p, g_pen);
  });
  yv::test::pressKeyInDialogBox(yv::test::DialogKey::Escape);
  yv::test::postMenuCommand(kSetPen);
}

struct Font_Case {
  const char* what;
  bool trueType;
  const char* picture;
};
Font_Case g_case;

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void textThroughUndoAndRedo() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         set_auto_redraw_time(0.0);
         if (g_case.trueType) yv::test::postMenuCommand(kTrueTypeOn);
       }},
      {idle,
       [] {
         if (!g_case.trueType) return;
         yv::test::answerDialogBox(kHelvetica);
         yv::test::chooseInDialog(0);  // Escape: the keyboard add that follows ends unused
         yv::test::postMenuCommand(kLoadTrueTypeFont);
       }},
      {idle, [] { choosePen(kTextPen); }},
      {idle,
       [] {
         yv::test::clickInDialog(kDlgOkId);  // the counter's dialog as it stands
         yv::test::postMenuCommand(kNumericCounter);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(100, 120); }},
      {oneTextWaiting, [] { yv::test::clickInDrawingWindow(300, 200, kRightButton); }},
      {oneTextIdle, [] { yv::test::postMenuCommand(kFitToScreen); }},
      {idle,
       [] {
         report("placed", textPixels());
         choosePen(kLaterPen);
       }},
      {idle, [] { yv::test::postMenuCommand(kEditUndo); }},
      {noTextIdle,
       [] {
         report("undoneBright", brightPixels());
         yv::test::postMenuCommand(kEditRedo);
       }},
      {oneTextIdle,
       [] {
         report("redone", textPixels());
         report("picture", yv::test::drawingWindowDifference(reference(g_case.picture)));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class TextPenUndoRun : public frametest::ProgramRunBase,
                       public ::testing::WithParamInterface<Font_Case> {};

TEST_P(TextPenUndoRun, UndoTakesTheTextAwayAndRedoBringsItBackInItsPen) {
  g_case = GetParam();
  EXPECT_EXIT(run({"yorvane"}, textThroughUndoAndRedo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("redone")) << "the run did not reach the redo";
  EXPECT_GT(std::stoi(r.at("placed")), 1000) << "the fitted text is drawn in pen 4's colour";
  EXPECT_EQ(r.at("undoneBright"), "0") << "nothing of the text is left to see after Undo";
  EXPECT_EQ(r.at("redone"), r.at("placed")) << "Redo draws it in pen 4's colour again";
  EXPECT_EQ(r.at("picture"), "");
}

INSTANTIATE_TEST_SUITE_P(InBothFonts, TextPenUndoRun,
                         ::testing::Values(Font_Case{"stroke", false, "text_pen_redo_stroke.png"},
                                           Font_Case{"truetype", true,
                                                     "text_pen_redo_truetype.png"}),
                         [](const ::testing::TestParamInfo<Font_Case>& info) {
                           return std::string(info.param.what) == "stroke" ? "StrokeFont"
                                                                           : "TrueTypeFace";
                         });

}  // namespace
