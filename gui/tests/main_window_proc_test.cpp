// The main window procedure: menu help texts, the editor's messages, run-time
// menu ids, dropped files, the activation notice and system close.
#include <algorithm>
#include <string>
#include <vector>

#include "base/program_wait.h"
#include "bridge/message_box.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/journal.h"
#include "database/records.h"
#include "graphics/window_messages.h"
#include "gui/dialog_hooks.h"
#include "gui/status_panes.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/system.h"
#include "symbols/editor_bridge.h"

using guitest::ToolkitUp;

// Each case clears the status line first, so an id without a help text has to write the single
// space itself to pass. Id 283 takes its text from the string registered here, while 709 and 710
// have theirs without a registration in this test.
TEST_F(ToolkitUp, HighlightedMenuItemsShowTheirHelpText) {
  pl::registerStringResource(283, "Add lines");
  struct Case {
    int id;
    const char* text;
  } cases[] = {{283, "Add lines"},
               {708, " "},
               {709, "Import a DWG file"},
               {710, "Export a DWG file"},
               {711, " "},
               {99, " "},
               {5000, " "}};
  for (const Case& c : cases) {
    set_statusline_text("");
    pl::sendMessage(mainWindow(), pl::msg::menuSelect, pl::makeWParam(c.id, 0), 1);
    EXPECT_STREQ(yv::statusLineText(), c.text) << c.id;
  }
  // A high word of 0xFFFF with a zero long parameter is the form in which the window system says
  // that the menu has closed.
  pl::sendMessage(mainWindow(), pl::msg::menuSelect, pl::makeWParam(0, 0xFFFF), 0);
  EXPECT_EQ(yv::statusMode(), 2);
}

// The command is posted, not sent, because gxReadEvent has to take it from the queue. One id must
// then show up in three places: the returned event code, the first word of the menu path and the
// popped command code.
TEST_F(ToolkitUp, AMenuCommandStoresItsPathAndBecomesTheEventCode) {
  pl::postMessage(mainWindow(), pl::msg::command, guitest::kLineAddCommand, 0);
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kLineAddCommand);
  EXPECT_EQ(Menu_Command_Path.word[0], guitest::kLineAddCommand);
  EXPECT_EQ(tcPopCode(), guitest::kLineAddCommand);
}

TEST_F(ToolkitUp, RunTimeMenuIdsDoNotBecomeCommands) {
  int id = gxAllocMenuId(3);
  // Starting from G_NONE, an unchanged code proves that the message made no event.
  gxEventState.code = G_NONE;
  tcSetBusy(1);  // run at once, also while a command runs: nothing is queued
  pl::sendMessage(mainWindow(), pl::msg::command, static_cast<pl::WParam>(id), 0);
  EXPECT_EQ(gxEventState.code, G_NONE);
  EXPECT_EQ(tcIsQueued(), 0);
}

TEST_F(ToolkitUp, EditorMessagesAreTakenOnlyFromTheStartedEditor) {
  gxRegisterEditorMessages();
  std::uint32_t defineBox = gxEditorMessage(kEditorDefineBox);
  ASSERT_GE(defineBox, static_cast<std::uint32_t>(pl::msg::firstRegistered));
  // Registering the same text twice gives the same number, so equality shows that the bridge
  // registered its message under exactly this name.
  EXPECT_EQ(defineBox, pl::registerWindowMessage("Yorvane Editor Define Box"));
  // No editor was started: the message is not taken, nothing is posted.
  pl::sendMessage(mainWindow(), defineBox, pl::makeWParam(0, 3), 4242);
  pl::Message m;
  bool posted579 = false;
  // The queue is read to its end and the result is only ever turned on, so a posted command is
  // noticed wherever it stands among other messages.
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove))
    posted579 = posted579 || (m.id == pl::msg::command && m.wparam == kOpenEditorCommand);
  EXPECT_FALSE(posted579);
}

TEST_F(ToolkitUp, TheActivationNoticeGoesToTheProgramsOwnWindows) {
  int box = gxCreateToolbox(1, 0, 0, 40, 40, 0, 0, nullptr, nullptr);
  // Messages left from creating the toolbox are taken out first, so that the notices collected
  // below come from the activation alone.
  drain();
  // The switch is on only around the send. The notices are posted, so they are still in the queue
  // when it is off again.
  gxSetActivateBroadcast(1);
  pl::sendMessage(mainWindow(), pl::msg::activate, pl::active::byClick, 0);
  gxSetActivateBroadcast(0);
  std::vector<pl::Window> told;
  pl::Message m;
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove))
    if (m.id == kActivationNotice) told.push_back(m.window);
  EXPECT_NE(std::find(told.begin(), told.end(), mainWindow()), told.end());
  EXPECT_NE(std::find(told.begin(), told.end(), pl::Window{gxWindowHandle(box)}), told.end());
  // The program must have an index for every window that was told, which rules out windows it does
  // not own.
  for (pl::Window w : told) EXPECT_NE(gxFindWindow(static_cast<GxHandle>(w)), kNoWindowIndex);
}

TEST_F(ToolkitUp, TheSystemCloseAsksTheQuitCommandFirst) {
  // Unsaved changes of a drawing that holds a line: the quit command asks.
  Journal.journalSwitch = 1;
  Drawing_Counts.inUse(yv::kPointClass) = 2;
  // The answer has to be waiting before the close is sent, because the question is put and
  // answered inside that call.
  yv::test::queueBoxAnswer(yv::answer::No);
  pl::sendMessage(mainWindow(), pl::msg::sysCommand, pl::sc::close, 0);
  // Both values are globals that outlive the test, so they go back to zero for the tests that
  // follow.
  Journal.journalSwitch = 0;
  Drawing_Counts.inUse(yv::kPointClass) = 0;
  EXPECT_TRUE(pl::isWindow(mainWindow()));  // the user stayed
  // Without this check the test would also pass if the close were simply ignored and no question
  // asked.
  EXPECT_EQ(yv::test::shownBoxes().size(), 1u);
}

TEST_F(ToolkitUp, TabReopensTheLastPopupAtThePointer) {
  pl::Menu bar{gxMainMenu()};
  pl::Menu file = pl::subMenu(bar, 0);
  // This message makes File the last popup opened. The long parameter holds position 0 and a zero
  // high word, meaning it is not the system menu.
  pl::sendMessage(mainWindow(), pl::msg::initMenuPopup, static_cast<pl::WParam>(file),
                  pl::makeLParam(0, 0));
  EXPECT_EQ(yv::statusMode(), 1);
  // The reply is prepared before the Tab, since the popup is shown and answered while that
  // character is being handled.
  pl::test::answerPopupMenu(0);
  pl::sendMessage(mainWindow(), pl::msg::character, pl::key::tab, 1);
  std::vector<pl::test::ShownPopup> shown = pl::test::shownPopupMenus();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].menu, file);
  EXPECT_EQ(shown[0].owner, mainWindow());
  // Reopening the popup does not swallow the key: Tab still arrives as an ordinary character
  // event.
  EXPECT_EQ(gxEventState.code, G_CHAR);
}

TEST_F(ToolkitUp, WhileTheDisplayHoldsEveryMessageIsAnsweredZero) {
  int hold = 1;
  set_display_hold(hold);
  gxEventState.code = G_NONE;
  pl::sendMessage(mainWindow(), pl::msg::leftDown, 0, pl::makeLParam(3, 3));
  EXPECT_EQ(gxEventState.code, G_NONE);
  hold = 0;
  set_display_hold(hold);
  // The same click is sent again with the hold released. It now gives its event, so the hold alone
  // kept the first one back.
  pl::sendMessage(mainWindow(), pl::msg::leftDown, 0, pl::makeLParam(3, 3));
  EXPECT_EQ(gxEventState.code, G_LEFT_DOWN);
}

TEST_F(ToolkitUp, WhileAProgramIsWaitedForInputStartsNothing) {
  Waiting_For_Program.waiting = 1;
  struct Case {
    std::uint32_t message;
    pl::WParam wp;
  } cases[] = {{pl::msg::command, guitest::kLineAddCommand},
               {pl::msg::leftDown, 0},
               {pl::msg::rightDown, 0},
               {pl::msg::character, 'a'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The code is reset in each round so that one case cannot hide or repeat the result of
    // another.
    gxEventState.code = G_NONE;
    pl::sendMessage(mainWindow(), c.message, c.wp, pl::makeLParam(3, 3));
    EXPECT_EQ(gxEventState.code, G_NONE);
  }
  EXPECT_EQ(tcIsQueued(), 0);
  Waiting_For_Program.waiting = 0;
  // With the flag cleared a click gives its event again, which shows that the block ends together
  // with the wait.
  pl::sendMessage(mainWindow(), pl::msg::leftDown, 0, pl::makeLParam(3, 3));
  EXPECT_EQ(gxEventState.code, G_LEFT_DOWN);
}

TEST_F(ToolkitUp, DroppedFileNamesAreKeptWhole) {
  ASSERT_TRUE(dlgInit());  // the store is asked in a dialog
  gxAcceptFiles(1, 1);
  // The path is 5 + 120 + 9 = 134 characters long, and a cut anywhere would show in the comparison
  // with the picture's name.
  std::string longName = "/tmp/" + std::string(120, 'd') + "/plan.dta";
  yv::test::clearDialogScript();
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the store of File > Open > Sub-Drawing
  pl::test::dropFiles(mainWindow(), {longName}, pl::Point{10, 10});
  drain();
  EXPECT_EQ(yv::pictureName(), longName);
  // The open took its preset and asked for the store.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  // The option preset for the open has been used up: asking for it again gives -1, so it cannot
  // leak into a later command.
  EXPECT_EQ(sub, -1);
}

// A message counts only if its long parameter equals the noted editor id and its low word is zero.
// The group travels in the high word: makeWParam(0, 3) is 3 * 65536 and gives group 3, while
// makeWParam(1, 3) is refused. Messages that carry no group leave it at the -1 set before each
// round.
TEST_F(ToolkitUp, EditorMessagesOfTheStartedEditorSetTheirPendingAction) {
  gxRegisterEditorMessages();
  const int editor = 4242;
  yv::noteEditorStarted(editor);
  struct Case {
    int which;
    pl::WParam wp;
    pl::LParam sender;
    int action;  // 0: not taken
    int group;
  } cases[] = {
      {kEditorDefineBox, pl::makeWParam(0, 3), editor, 4, 3},
      {kEditorChangeGroup, pl::makeWParam(0, 7), editor, 5, 7},
      {kEditorPickupSymbols, 0, editor, 1, -1},
      {kEditorSendText, 0, editor, 3, -1},
      {kEditorGetText, 0, editor, 6, -1},
      {kEditorDefineBox, pl::makeWParam(1, 3), editor, 0, -1},  // low word set: ignored
      {kEditorSendText, 0, 999, 0, -1},                         // another process
  };
  for (const Case& c : cases) {
    // Action and group are put back to "none" for each row, otherwise a refused message could seem
    // to pass or fail because of the row before it.
    Editor_Set_Pending_Action(0);
    Editor_Set_Pending_Group(-1);
    pl::sendMessage(mainWindow(), gxEditorMessage(c.which), c.wp, c.sender);
    EXPECT_EQ(yv::editorPendingAction(), c.action) << c.which;
    EXPECT_EQ(yv::editorPendingGroup(), c.group) << c.which;
    int posted = 0;
    pl::Message m;
    while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove))
      if (m.id == pl::msg::command && m.wparam == kOpenEditorCommand) ++posted;
    // An accepted request posts the open command exactly once, and a refused one posts nothing.
    EXPECT_EQ(posted, c.action ? 1 : 0) << c.which;
  }
  yv::noteEditorStarted(0);
}

TEST_F(ToolkitUp, AClickOnAMenuItemReachesTheCommandPath) {
  pl::test::trackMenusOnScreen(true);
  pl::Rect line = pl::menuBarItemRect(mainWindow(), 1);
  ASSERT_GT(line.width(), 0);
  auto clickAt = [](pl::Point p) {
    pl::test::mouseMove(p);
    pl::test::mouseDown(1, p);
    pl::test::mouseUp(1, p);
  };
  clickAt({(line.left + line.right) / 2, (line.top + line.bottom) / 2});
  // The drop-down has an edge of 3 and rows of 19, and 19 / 2 is 9 in whole numbers. The click
  // therefore lands 12 below the bar item, in the middle of the first row.
  clickAt({line.left + 20, line.bottom + 3 + 19 / 2});  // the first item of the drop-down
  int index = 0, code = G_NONE, x = 0, y = 0;
  // Other events may be read before the command. The limit of 50 reads turns a lost click into a
  // failed check instead of an endless loop.
  for (int i = 0; i < 50 && code != guitest::kLineAddCommand; ++i) gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kLineAddCommand);
  EXPECT_EQ(index, kMainWindowIndex);
  EXPECT_EQ(tcPopCode(), guitest::kLineAddCommand);
}

TEST_F(ToolkitUp, AnEditorRequestPostedToEveryWindowCarriesItsSender) {
  // The editor posts to every top-level window with its process id in the
  // long parameter; here this process plays the started editor.
  gxRegisterEditorMessages();
  yv::noteEditorStarted(pl::currentProcessId());
  Editor_Set_Pending_Action(0);
  // The broadcast reaches the main window along with the others. Its long parameter matches the id
  // noted above, so the request is accepted and sets action 6, as in the table of editor messages.
  ASSERT_TRUE(pl::postMessage(pl::kBroadcast, gxEditorMessage(kEditorGetText), 0,
                              static_cast<pl::LParam>(pl::currentProcessId())));
  drain();
  EXPECT_EQ(yv::editorPendingAction(), 6);
  yv::noteEditorStarted(0);
}
