// Symbol > Options > Define Appear Symbol in the running program, headless:
// a numbered text placed at a typed point is clicked, the appear dialog gets
// number 3 and pen 5 and is confirmed; the right button ends the command.
// The text carries the appear definition as its attribute, and the display
// takes its appear number.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "attributes/attribute_values.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/appear_symbols.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"
#include "symbols/symbol_options.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto placed = frametest::onePlaced;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kDefineAppear = 494, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kRightButton = 2;
constexpr int kNumberItem = 1, kPenItem = 2;
constexpr int kStart[2] = {80, 120};

// Reads the attribute of symbol 1, the only text this run places. An empty result means no appear
// definition is stored, which both the "before" report and the end condition rely on.
std::string definition() { return yv::attributeText(yv::appear::kAttribute, 1, yv::kSymbolClass); }

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

// The attribute is reported before the command is posted, so the empty "before" value shows that
// the later definition came from this command.
void defineAppear() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  report("before", definition());
  yv::test::postMenuCommand(kDefineAppear);
}

// The text is picked; its dialog gets number 3 and pen 5.
void pickAndDefine() {
  // The answers are queued ahead of the click because the click on the text is what brings up the
  // dialog: number, pen, then OK, in the order they are to be used.
  yv::test::typeInDialog(kNumberItem, "3");
  yv::test::typeInDialog(kPenItem, "5");
  yv::test::clickInDialog(kDlgOkId);
  // One pixel above the typed point, so the click lands at 80,119.
  yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1);
}

void endCommand() { yv::test::clickInDrawingWindow(300, 200, kRightButton); }

// A stored definition alone is not enough: the command must also have ended, or the exit would be
// posted while it still waits for picks.
bool defined() { return !definition().empty() && idle(); }

void leave() {
  report("defined", definition());
  Appear_Definition d;
  report("readable", Read_Appear_Definition(1, d) ? "yes" : "no");
  report("number", std::to_string(d.number));
  report("pen", std::to_string(d.pen));
  report("displayNumber", std::to_string(Appear_State.currentNumber));
  // Leftover answers are dropped first, then the answer for the leave box is set before the exit
  // command that raises it.
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void appearRun() {
  // Static, since the captureless lambda reads the table only when the program is idle, after this
  // function may have returned.
  static constexpr Stage kStages[] = {
      {always, placeCounter},     {placed, defineAppear}, {pointerWaits, pickAndDefine},
      {pointerWaits, endCommand}, {defined, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolAppearRun : public frametest::ProgramRunBase {};

TEST_F(SymbolAppearRun, APickedTextGetsItsAppearDefinition) {
  // The program runs in a child process, so its results come back through the report file and not
  // through variables.
  EXPECT_EXIT(run({"yorvane"}, appearRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("before")) << "the counter did not place its text";
  ASSERT_TRUE(r.count("defined")) << "no appear definition was stored";
  EXPECT_EQ(r.at("before"), "");
  // The first 15 characters reach through the comma; number and pen are checked separately below.
  EXPECT_EQ(r.at("defined").substr(0, 15), "APPEAR:-503000,");
  EXPECT_EQ(r.at("readable"), "yes");
  EXPECT_EQ(r.at("number"), "3");
  EXPECT_EQ(r.at("pen"), "5");
  EXPECT_EQ(r.at("displayNumber"), "3") << "the display takes the number confirmed";
}

}  // namespace
