// The command loop on the main window: what the user gives it (menu
// commands, Enter, keys and presses, commands chosen while one runs) and the
// commands it runs. The menu items' calls are observed instead of run; every
// test ends the loop with the system's quit request.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/message_box.h"
#include "graphics/cursor_state.h"
#include "graphics/rubber_band.h"
#include "gui/command_path.h"
#include "gui/event_reader.h"
#include "gui/frame_services.h"
#include "gui/frame_test_input.h"
#include "gui/window_table.h"
#include "shell/command_loop.h"
#include "shell/config_paths.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_tree_dispatch.h"
#include "shell/tests/frame_fixture.h"

namespace {

constexpr int kLineAdd = 283;
constexpr int kLineAlternate = 284;
constexpr int kLineDelete = 300;
constexpr int kExit = 185;

// The items whose calls ran, in order (one entry per item).
std::vector<int> ran;
// Commands the user chooses while the first command runs.
std::vector<int> chosenMeanwhile;

void recordItem(const yv::Menu_Node& item, const yv::Menu_Call& call) {
  if (&call != &item.calls.front()) return;
  ran.push_back(item.id);
  if (ran.size() == 1 && !chosenMeanwhile.empty()) {
    for (int id : chosenMeanwhile) yv::test::postMenuCommand(id);
    // A running command keeps pumping messages: the main window takes the
    // commands chosen meanwhile while the loop is busy.
    gxFlushMessages();
    yv::test::postQuitRequest();
  }
}

class CommandLoop : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    ASSERT_TRUE(yv::test::startMainWindow());
    Command_Loop = Command_Loop_State();
    ran.clear();
    chosenMeanwhile.clear();
    yv::test::clearShownBoxes();
    yv::test::observeMenuCalls(recordItem);
  }
  void TearDown() override {
    yv::test::observeMenuCalls(nullptr);
    Command_Loop = Command_Loop_State();
    yv::test::stopMainWindow();
    ShippedData::TearDown();
  }
  // Runs the loop over what was posted, then the system's quit request
  // (posted by the first command when it chooses others meanwhile).
  static void runLoop() {
    if (chosenMeanwhile.empty()) yv::test::postQuitRequest();
    tcLoop();
  }
  static void enter() { yv::test::postEnter(); }
};

TEST_F(CommandLoop, EnterRunsTheLastMenuCommandAgainWithItsWholePath) {
  yv::test::postMenuCommand(kLineAdd);
  enter();
  yv::test::postMenuCommand(kLineDelete);
  enter();
  enter();
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAdd, kLineAdd, kLineDelete, kLineDelete, kLineDelete}));
}

// A macro offered for repeating before is no longer offered once another
// command ran: Enter repeats that command.
TEST_F(CommandLoop, AnyCommandWithdrawsTheMacroFromEnter) {
  tcArmRepeat();
  yv::test::postMenuCommand(kLineAlternate);
  enter();
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAlternate, kLineAlternate}));
  EXPECT_EQ(Command_Loop.Repeat_Macro_Flag, 0);
}

TEST_F(CommandLoop, OfTwoCommandsChosenWhileOneRunsOnlyTheLastRunsAfterIt) {
  chosenMeanwhile = {kLineAlternate, kLineDelete};
  yv::test::postMenuCommand(kLineAdd);
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAdd, kLineDelete}));
  EXPECT_EQ(tcIsQueued(), 0);
}

// Presses, pointer motion, typed keys and a middle press (which drops the
// rest of the pending path) run no command; reading goes on.
TEST_F(CommandLoop, PressesMotionAndTypedKeysRunNoCommand) {
  yv::test::postLeftPressOnMainWindow();
  yv::test::postPointerMoveOnMainWindow();
  yv::test::postMiddlePressOnMainWindow();
  yv::test::postCharacter('a');
  yv::test::postMenuCommand(kLineAdd);
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAdd}));
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

// The system's quit request ends the loop without the exit question.
TEST_F(CommandLoop, TheSystemQuitRequestEndsTheLoop) {
  runLoop();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_EQ(Command_Loop.Quit_Requested, 0);
}

// The start-up pumps messages long before the loop reads: menu commands and
// keys given meanwhile run once it starts, in the order they were given,
// each with its own path (Enter repeats the command before it).
TEST_F(CommandLoop, CommandsAndKeysGivenBeforeTheLoopReadsRunOnceItStarts) {
  yv::test::postMenuCommand(kLineAdd);
  gxFlushMessages();
  enter();
  yv::test::postPointerMoveOnMainWindow();
  yv::test::postMenuCommand(kLineDelete);
  gxFlushMessages();
  EXPECT_EQ(yv::keptEventCount(), 3);
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAdd, kLineAdd, kLineDelete}));
  EXPECT_EQ(yv::keptEventCount(), 0);
}

// Once the loop reads, a command chosen while another runs is queued as
// before, not kept a second time.
TEST_F(CommandLoop, NothingIsKeptOnceTheLoopReads) {
  chosenMeanwhile = {kLineDelete};
  yv::test::postMenuCommand(kLineAdd);
  runLoop();
  EXPECT_EQ(ran, (std::vector<int>{kLineAdd, kLineDelete}));
  EXPECT_EQ(yv::keptEventCount(), 0);
}

// Exit given by its key while the program still starts ends the program
// when the loop begins (it used to be lost, and the program stayed).
TEST_F(CommandLoop, ExitChosenDuringTheStartUpEndsTheLoop) {
  yv::test::observeMenuCalls(nullptr);
  yv::test::postMenuCommand(kExit);
  gxFlushMessages();
  yv::test::postQuitRequest();
  tcLoop();
  EXPECT_EQ(Command_Loop.Quit_Requested, 1);
}

// Each pass of the loop gives the next command the normal drawing cursor,
// whatever the start-up or the last command left.
TEST_F(CommandLoop, EveryCommandStartsWithTheNormalCursor) {
  static std::vector<int> seen;
  seen.clear();
  yv::test::observeMenuCalls([](const yv::Menu_Node& item, const yv::Menu_Call& call) {
    if (&call != &item.calls.front()) return;
    seen.push_back(yv::drawingCursorState() * 10 + Rubber_Band_State.cursorMode);
    int state = 7, mode = 2;
    Set_Cursor_State(state);
    set_cursor_mode(mode);
  });
  int state = 5, mode = 2;
  Set_Cursor_State(state);
  set_cursor_mode(mode);
  yv::test::postMenuCommand(kLineAdd);
  enter();
  runLoop();
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));  // state 0, mode 1 each time
  EXPECT_EQ(yv::drawingCursorState(), 0);
  Rubber_Band_State = Rubber_Band_State_Record();
}

// The Exit item ends the loop once the user leaves.
TEST_F(CommandLoop, QuittingEndsTheLoopAndNotesTheNormalEnd) {
  yv::test::observeMenuCalls(nullptr);
  yv::test::postMenuCommand(kExit);
  yv::test::postMenuCommand(kLineAdd);
  tcLoop();
  EXPECT_EQ(Command_Loop.Quit_Requested, 1);
  EXPECT_NE(read(work() + "/INIFILES/YORVANE.INI").find("NormalTermination=1"), std::string::npos);
}

}  // namespace
