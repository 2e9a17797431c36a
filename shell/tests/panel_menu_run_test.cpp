// The on-screen panels of the running program, headless, as the user meets
// them: a menu command chosen while a panel waits ends the panel and runs
// once the command under way is over, the program answering all along;
// Escape ends each panel and the "Line width" list; and the same panel and
// list shown a second time take Escape as the first time (the keyboard came
// back from the list that ended). The runs end the process, so they run in
// death tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "graphics/pen_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/message_boxes.h"
#include "shell/tests/panel_clicks.h"
#include "shell/tests/program_run.h"
#include "symbols/symbol_services.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
using yv::test::DialogKey;

constexpr int kSetPen = 584, kDimensionPen = 518, kSetTerminator = 324, kExitCommand = 185;

// A command whose panel is left with Escape, or where a pen is picked
// (the cell clicked) and the "Line width" list that follows is left with
// Escape.
struct Panel_Case {
  const char* what;
  int command;
  int pickedCell;     // -1: Escape in the panel itself
  const char* after;  // the attributes then; null: as they were
};
const Panel_Case kCases[] = {
    {"the pen panel of Set > Pen (Colour) and Thickness", kSetPen, -1, nullptr},
    {"the pen panel of Dimension > Dimension Pen", kDimensionPen, -1, nullptr},
    {"the terminator list panel of Line > Set Terminator", kSetTerminator, -1, nullptr},
    // The pen taken; a cancelled width list gives the width of code 0.
    {"the Line width list after pen 4 was picked", kSetPen, 4, "4/0/0/0"},
};

// What the runs' steps share (the steps are plain functions).
struct Run_State {
  int panels = 0;  // panel waits seen
  int boxesBefore = 0;
};
Run_State& state() {
  static Run_State s;
  return s;
}

Panel_Case& panelCase() {
  static Panel_Case c;
  return c;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The attributes the commands would change, as one text.
std::string attributes() {
  return std::to_string(Pen_State.currentPen) + "/" + std::to_string(Pen_State.lineStyleCode) +
         "/" + std::to_string(Pen_State.auxCode) + "/" + std::to_string(Dimension_Pen());
}

// Each panel that waits is seen once; a panel that waits again after its
// Escape did not take it is left to end the run as unanswered.
void notePanel() {
  yv::test::setPanelWaitHook(nullptr);
  ++state().panels;
}

class PanelMenuRun : public frametest::ProgramRunBase {};

TEST_F(PanelMenuRun, AMenuCommandChosenWhileAPanelWaitsEndsItAndRunsNext) {
  for (const Panel_Case& c : kCases) {
    if (c.pickedCell >= 0) continue;  // the panel itself waits
    state() = Run_State{};
    panelCase() = c;
    EXPECT_EXIT(run({"yorvane"},
                    [] {
                      yv::test::runWhenIdle([] {
                        report("before", attributes());
                        // While the panel waits the user chooses Line > Set Terminator;
                        // the terminator list it shows is left with Escape.
                        yv::test::setPanelWaitHook([](const Screen_Panel&) {
                          notePanel();
                          report("chosen", yv::test::chooseMainMenuItem(kSetTerminator) ? 1 : 0);
                          yv::test::setPanelWaitHook([](const Screen_Panel&) {
                            notePanel();
                            yv::test::pressKeyOnKeyboard(DialogKey::Escape);
                          });
                        });
                        yv::test::postMenuCommand(panelCase().command);
                        yv::test::runWhenIdle([] {
                          report("panels", state().panels);
                          report("after", attributes());
                          leave();
                        });
                      });
                    }),
                ExitedWithCode(0), "")
        << c.what;
    const auto r = reported();
    ASSERT_TRUE(r.count("panels")) << c.what << ": the program did not answer after the choice";
    EXPECT_EQ(r.at("chosen"), "1") << c.what << ": the menu offers the item while a panel waits";
    EXPECT_EQ(r.at("panels"), "2") << c.what << ": the chosen command ran next";
    EXPECT_EQ(r.at("after"), r.at("before")) << c.what << ": the ended panel chose nothing";
  }
}

// The command chosen, its panel and list left with Escape.
void escapeRound() {
  yv::test::setPanelWaitHook([](const Screen_Panel& p) {
    notePanel();
    if (panelCase().pickedCell >= 0)
      frametest::clickPanelCell(p, panelCase().pickedCell);
    else
      yv::test::pressKeyOnKeyboard(DialogKey::Escape);
  });
  if (panelCase().pickedCell >= 0) yv::test::pressKeyInDialogBox(DialogKey::Escape);
  yv::test::postMenuCommand(panelCase().command);
}

TEST_F(PanelMenuRun, EscapeEndsEachPanelAndListTheFirstAndTheSecondTime) {
  for (const Panel_Case& c : kCases) {
    state() = Run_State{};
    panelCase() = c;
    EXPECT_EXIT(run({"yorvane"},
                    [] {
                      yv::test::runWhenIdle([] {
                        report("before", attributes());
                        state().boxesBefore = yv::test::dialogBoxesShown();
                        escapeRound();
                        yv::test::runWhenIdle([] {
                          report("first", state().panels);
                          report("firstAfter", attributes());
                          escapeRound();
                          yv::test::runWhenIdle([] {
                            report("second", state().panels);
                            report("lists", yv::test::dialogBoxesShown() - state().boxesBefore);
                            report("after", attributes());
                            leave();
                          });
                        });
                      });
                    }),
                ExitedWithCode(0), "")
        << c.what;
    const auto r = reported();
    ASSERT_TRUE(r.count("second")) << c.what << ": a panel or list did not end with Escape";
    EXPECT_EQ(r.at("first"), "1") << c.what;
    EXPECT_EQ(r.at("second"), "2") << c.what << ": the second showing took Escape too";
    EXPECT_EQ(r.at("lists"), c.pickedCell >= 0 ? "2" : "0") << c.what;
    const std::string after = c.after != nullptr ? c.after : r.at("before");
    EXPECT_EQ(r.at("firstAfter"), after) << c.what;
    EXPECT_EQ(r.at("after"), after) << c.what;
  }
}

}  // namespace
