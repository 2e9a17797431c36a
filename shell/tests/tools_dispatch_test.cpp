// The tools and settings dispatcher: every sub-option and variant of the
// settings table reaches its command (or nothing), the viewports and the
// drawing attributes are put back after each of them, the animations ask
// for a viewport first, and scallop and clip run from any group without
// that clean-up.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/tests/fresh_drawing.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/pen_state.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "links/drawing_name_slots.h"
#include "shell/home_page.h"
#include "shell/menu_tree_dispatch.h"
#include "shell/tools_dispatch.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

using Calls = std::vector<std::string>;
using yv::test::clickStep;

constexpr int kSettingsGroup = 2, kConstructionGroup = 1;
constexpr int kScallopTitle = 3528, kClipTitle = 3532, kCopyMessage = 1387;
constexpr int kFunctionKeysTitle = 1409, kLinkSymbolsPicked = 3347, kReadingTable = 1221;
constexpr int kNoSymbolFile = 113, kTextFileName = 987, kReflowMessage = 1216;
constexpr int kCutMessage = 1069, kShearMessage = 1157, kSoundsOff = 3853, kTransitionsOff = 3855,
              kNoSubDrawing = 3905, kNoHomePage = 3672;

class ToolsDispatch : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    ASSERT_TRUE(drawing_.open());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::dropUntakenPresets();
    yv::clearPendingCallLog();
    yv::clearTextWindowLines();
    yv::test::clearDialogScript();
    Viewport_Layout.count = 1;
    Viewport_Output_State.currentWindow = 1;
  }
  void TearDown() override {
    drawing_.close();
    yv::resetMessageCatalogue();
    yv::dropUntakenPresets();
    Viewport_Layout = Viewport_Layout_Record{1, {0, 1, 1, 1, 1}};
    Viewport_Output_State.currentWindow = 1;
  }

  // The menu's preset, then the dispatcher of the group; the pending
  // services it reached.
  static Calls dispatch(int group, int option, int variant) {
    yv::clearPendingCallLog();
    yvSetMenuOption(option, variant);
    int g = group;
    Tools_Dispatch(g);
    return yv::pendingCallLog();
  }
  static bool shown(int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(text) != std::string::npos) return true;
    for (int i = 1; i <= Message_Window_State.count; ++i)
      if (yv::messageWindowLine(i).find(text) != std::string::npos) return true;
    return false;
  }
  static void escape() { yv::test::pressKeyInDialog(yv::test::DialogKey::Escape); }
  static void firstViewportThenEscape() {
    constexpr int kFirstViewportWindow = 12;
    Viewport_Output_State.pendingWindow = kFirstViewportWindow;
    escape();
  }
  static bool answered() { return yv::test::dialogStepsLeft() == 0; }
  // Two viewports, the second switched off for a command that ended
  // without putting it back, and a current line style not the chosen one.
  static void leftOverState() {
    Viewport_Layout.count = 2;
    Viewport_Layout.onFlags[1] = 1;
    Viewport_Layout.onFlags[2] = -1;
    Pen_State.chosenStyleCode = 2;
    Pen_State.lineStyleCode = 7;
  }
  static bool cleanedUp() {
    return Viewport_Layout.onFlags[2] == 1 && Pen_State.lineStyleCode == Pen_State.chosenStyleCode;
  }

  yv::test::Headless_Drawing drawing_;
};

// The rows whose commands are services of other subsystems, still pending:
// the call each makes, with the arguments the variant gives.
TEST_F(ToolsDispatch, EveryPendingRowReachesItsCommandWithItsVariant) {
  struct Case {
    int option, variant;
    Calls calls;
  } cases[] = {
      // Sub-options that do nothing.
      {7, 1, {}}, {15, 1, {}}, {17, 1, {}}, {18, 1, {}}, {26, 1, {}}, {-1, 4, {}},
  };
  constexpr int kFirstViewportWindow = 12;
  for (const Case& c : cases) {
    leftOverState();
    // The animations work in the first viewport, as if it had been picked.
    if (c.option == 19) Viewport_Output_State.pendingWindow = kFirstViewportWindow;
    EXPECT_EQ(dispatch(kSettingsGroup, c.option, c.variant), c.calls)
        << c.option << "/" << c.variant;
    EXPECT_TRUE(cleanedUp()) << c.option << "/" << c.variant;
  }
  // Any group but the construction tools takes this table: the orientation
  // values are asked for (Escape cancels them).
  for (int group : {0, 20}) {
    escape();
    EXPECT_EQ(dispatch(group, 25, 1), Calls{}) << group;
    EXPECT_TRUE(answered()) << group;
  }
}

// Go To Home Page reaches the home page's opening, which counts its calls.
TEST_F(ToolsDispatch, GoToHomePageOpensTheHomePageAndEntersLinkMode) {
  const int before = yv::homePageCalls();
  dispatch(kSettingsGroup, 14, 15);
  EXPECT_EQ(yv::homePageCalls(), before + 1);
  EXPECT_EQ(yv::lastHomePageMode(), 1);
}

// Hot Link Set (and any variant the table does not name) picks symbols to
// link, keeping the current drawing's name in its slot meanwhile and giving
// the slot back afterwards; with no symbol to pick it ends at once.
TEST_F(ToolsDispatch, HotLinkSetKeepsAndRestoresTheDrawingName) {
  constexpr int kNameSlot = 3;
  for (int variant : {1, 5}) {
    const Calls calls = dispatch(kSettingsGroup, 14, variant);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Attach_NGA_Command(-99,1)"), 0) << variant;
    EXPECT_FALSE(yv::drawingNameSlotFilled(kNameSlot)) << variant;
  }
}

// The rows whose commands are built: each shows what it asks first, and the
// user's answer ends it.
TEST_F(ToolsDispatch, TheBuiltRowsAskTheirFirstQuestion) {
  struct Case {
    const char* name;
    int option, variant;
    std::function<void()> answer;
    std::function<bool()> asked;
  };
  const Case cases[] = {
      {"copy to the clipboard", 5, 1, [this] { drawing_.clicks({clickStep(20, 20, 2)}); },
       [] { return shown(kCopyMessage) && yv::test::Pick_Script::stepsLeft() == 0; }},
      // No link symbol to pick: the pick of link symbols says so.
      {"hot link edit", 14, 2, [] {}, [] { return shown(kLinkSymbolsPicked); }},
      {"hot link delete", 14, 4, [] {}, [] { return shown(kLinkSymbolsPicked); }},
      {"hot link search and replace", 14, 3,
       [] { yv::test::pressKeyInDialog(yv::test::DialogKey::Escape); },
       [] { return yv::test::dialogStepsLeft() == 0; }},
      // Cut and the scale items show their message, then ask how to
      // select; Escape ends them.
      {"cut", 1, 1, escape, [] { return shown(kCutMessage) && answered(); }},
      {"scale x", 2, 1, escape, [] { return shown(kShearMessage + 1) && answered(); }},
      {"scale y", 3, 1, escape, [] { return shown(kShearMessage + 2) && answered(); }},
      {"scale z", 4, 1, escape, [] { return shown(kShearMessage + 3) && answered(); }},
      {"shear", 8, 1, escape, [] { return shown(kShearMessage) && answered(); }},
      // The settings dialogs and file prompts, cancelled.
      // No font is set in this drawing: the text file reader says so first.
      {"text file to symbol strings", 9, 1, [] {}, [] { return shown(kNoSymbolFile); }},
      {"symbol strings to text file", 10, 1, escape,
       [] { return shown(kTextFileName) && answered(); }},
      // The reflow asks how to select the texts first.
      {"paragraph reflow", 11, 1, escape, [] { return shown(kReflowMessage) && answered(); }},
      // The camera animations show their dialog (in the first viewport, as
      // if it had been picked); the orientation values are asked for.
      {"fly-over", 22, 1, firstViewportThenEscape, answered},
      {"walk-through", 22, 2, firstViewportThenEscape, answered},
      {"orientation angles", 25, 1, escape, answered},
      {"specify system colour", 23, 1, escape, answered},
      {"store system colour", 23, 2, escape, answered},
      {"retrieve system colour", 23, 3, escape, answered},
      {"environment", 24, 1, escape, answered},
      {"bill of materials", 12, 1, escape, answered},
      // The macro symbol file asks for its file's name first.
      {"create macro symbol file", 16, 1, escape, answered},
      {"canvas", 14, 20, escape, answered},
      {"reset home page action", 14, 16, escape, answered},
      // The switches say how they were left.
      {"sound toggle", 14, 39, [] {}, [] { return shown(kSoundsOff); }},
      {"transition toggle", 14, 29, [] {}, [] { return shown(kTransitionsOff); }},
      // With no sub-drawing there is no header page to set or unset, and
      // no header page or home page to go to.
      {"set header page", 14, 17, [] {}, [] { return shown(kNoSubDrawing); }},
      {"unset header page", 14, 18, [] {}, [] { return shown(kNoSubDrawing); }},
      {"go to header page", 14, 19, [] {}, [] { return shown(kNoHomePage); }},
      // With a font, the table asks for its file first.
      {"table from a table file", 13, 1,
       [] {
         int status = 0, number = 0;
         Load_Symbol_File(yv::fixedField("SIMPLEXQ", 256), 0, status, number);
         Text_Settings.fontNumber = Text_Settings.wanted.font = number;
         escape();
       },
       [] { return shown(kReadingTable) && answered(); }},
      {"assign to function keys", 20, 1,
       [] {
         yv::test::lookAtDialog([](int row) {
           bool listed = false;
           for (const std::string& t : yv::test::textsShown(row))
             if (t.find("S_F10:-") != std::string::npos) listed = true;
           EXPECT_TRUE(listed) << "the keys with their names";
         });
         yv::test::chooseInDialog(0);
       },
       [] { return shown(kFunctionKeysTitle) && yv::test::dialogStepsLeft() == 0; }},
  };
  for (const Case& c : cases) {
    leftOverState();
    c.answer();
    EXPECT_EQ(dispatch(kSettingsGroup, c.option, c.variant), Calls{}) << c.name;
    EXPECT_TRUE(c.asked()) << c.name;
    EXPECT_TRUE(cleanedUp()) << c.name;
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
  }
}

// Moving Parts, Flyover and Walk-through with two viewports: the user picks
// the viewport to work in; the right button cancels and nothing runs, but
// every viewport is on again.
TEST_F(ToolsDispatch, TheAnimationsWorkInTheViewportPicked) {
  struct Case {
    int option, variant, button;
    Calls calls;
  } cases[] = {
      {19, 1, 2, {}},
      {22, 1, 2, {}},
      {22, 2, 2, {}},
      {19, 1, 1, {}},  // the animation dialog, cancelled
      // The fly-over's dialog comes up in the viewport picked.
      {22, 1, 1, {}},
  };
  for (const Case& c : cases) {
    leftOverState();
    if (c.option == 22 && c.button == 1) escape();
    drawing_.clicks({clickStep(30, 30, c.button)});
    if (c.option == 19 && c.button == 1) yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    EXPECT_EQ(dispatch(kSettingsGroup, c.option, c.variant), c.calls)
        << c.option << "/" << c.variant << " button " << c.button;
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0) << "the viewport was asked for";
    // Moving Parts in the viewport picked shows its dialog (cancelled).
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.option << "/" << c.variant;
    yv::test::clearDialogScript();
    EXPECT_TRUE(cleanedUp()) << c.option << "/" << c.variant << " button " << c.button;
  }
}

// Scallop and Clip are sub-options 3 and 4 of item 3 in any group: their
// dialogs come up, and the viewports and attributes are left to them.
TEST_F(ToolsDispatch, ScallopAndClipRunFromAnyGroupWithoutTheCleanUp) {
  struct Case {
    int group, variant, title;
  } cases[] = {
      {kSettingsGroup, 3, kScallopTitle},
      {kSettingsGroup, 4, kClipTitle},
      {kConstructionGroup, 3, kScallopTitle},
      {kConstructionGroup, 4, kClipTitle},
  };
  for (const Case& c : cases) {
    leftOverState();
    Journal.sequence = 12;
    yv::clearTextWindowLines();
    yv::test::lookAtDialog([&c](int row) {
      const std::vector<std::string> texts = yv::test::textsShown(row);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.front(), yv::messageUsed(c.title)) << c.group << "/" << c.variant;
    });
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    EXPECT_EQ(dispatch(c.group, 3, c.variant), Calls{});
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Journal.sequence, 0) << "a new undo step";
    EXPECT_EQ(Viewport_Layout.onFlags[2], -1) << c.group << "/" << c.variant;
    EXPECT_EQ(Pen_State.lineStyleCode, 7) << c.group << "/" << c.variant;
  }
  // The other items of group 2 open the undo step too.
  Journal.sequence = 12;
  dispatch(kSettingsGroup, 7, 1);
  EXPECT_EQ(Journal.sequence, 0);
}

}  // namespace
