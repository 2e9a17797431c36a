// Walking command paths through the menu tree: items reached, codes that end
// the walk, presets, the message of a command not yet in the program, and
// the path's key records in a macro recording.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_records.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/command_path.h"
#include "gui/main_layout.h"
#include "gui/toolbar.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_path_recording.h"
#include "shell/menu_tree_dispatch.h"
#include "shell/toolbox_services.h"
#include "shell/toolbox_visibility.h"

namespace {

std::vector<int> g_codes;
std::size_t g_next = 0;

int readCode() { return g_next < g_codes.size() ? g_codes[g_next++] : 0; }

class MenuTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Items that show the bars look up their texts in the message catalogue.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::dropUntakenPresets();
  }
  // A test that started the dialog layer leaves no virtual clock behind for
  // the tests after it (a program run would wait for ever on its timers).
  void TearDown() override { yv::test::stopDialogToolkit(); }

  // Walks the codes as a path read by the tree.
  static void walk(std::vector<int> codes) {
    g_codes = std::move(codes);
    g_next = 0;
    EXPECT_EQ(mnDispatch(readCode), 0);
  }

  // Stores the path of a menu command as the menu command table does.
  static void storePath(int id) {
    const auto p = yv::menuPathOfCommand(id);
    int c[4] = {}, t[4] = {};
    for (std::size_t k = 0; k < p.codes.size(); ++k) {
      c[k] = p.codes[k];
      t[k] = p.texts[k];
    }
    mnStorePath(id, c[0], c[1], c[2], c[3]);
    for (int k = 0; k < 4; ++k) Menu_Command_Path.text[k + 1] = t[k] ? yv::menuStepText(t[k]) : "";
  }

  static std::string lastLine() {
    const auto& l = yv::textWindowLines();
    return l.empty() ? std::string() : l.back();
  }
};

TEST_F(MenuTreeTest, ItemOfACommandNotYetBuiltSaysSo) {
  walk({10, 90});  // File > Export
  EXPECT_EQ(lastLine(), "File > Export: this command is not available yet.");
}

TEST_F(MenuTreeTest, ABuiltCommandRunsInsteadOfTheMessage) {
  // Set > Toolboxes > Lock/Unlock, twice: the lock goes on and off again.
  const int before = tbLocked();
  walk(yv::menuPathOfCommand(619).codes);
  EXPECT_NE(tbLocked(), before);
  walk(yv::menuPathOfCommand(619).codes);
  EXPECT_EQ(tbLocked(), before);
  EXPECT_TRUE(yv::textWindowLines().empty());
}

TEST_F(MenuTreeTest, BSplineOptionsItemsOpenTheirDialogs) {
  // Set > B-Spline Options > Curve... and Surface...: each dialog stores
  // the global density typed into it.
  ASSERT_TRUE(yv::test::startDialogToolkit());
  Nurbs_Display = Nurbs_Display_Settings{};
  yv::test::typeInDialog(yv::nurbs::kCurveDefaultDensity, "15");
  yv::test::clickInDialog(yv::nurbs::kDefaultsOk);
  walk(yv::menuPathOfCommand(641).codes);
  EXPECT_EQ(Nurbs_Display.curve_density, 15);
  yv::test::typeInDialog(yv::nurbs::kSurfaceWireU, "30");
  yv::test::clickInDialog(yv::nurbs::kDefaultsOk);
  walk(yv::menuPathOfCommand(640).codes);
  EXPECT_EQ(Nurbs_Display.wire_u, 30);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(yv::textWindowLines().empty());
  Nurbs_Display = Nurbs_Display_Settings{};
  yv::test::stopDialogToolkit();
}

TEST_F(MenuTreeTest, TheDisplayOptionsItemsSwitchTheDisplayMode) {
  // Set > Display Options > Simple, Presentation, Full Screen, Normal.
  const struct {
    int command, mode;
  } cases[] = {
      {606, kLayoutSimple}, {607, kLayoutPresent}, {609, kLayoutFullScreen}, {605, kLayoutNormal}};
  for (const auto& c : cases) {
    walk(yv::menuPathOfCommand(c.command).codes);
    EXPECT_EQ(get_toolbar_mode(), c.mode) << c.command;
  }
  EXPECT_TRUE(yv::textWindowLines().empty()) << lastLine();
  Main_Layout = Gui_Layout();
  tbAllowToolboxes(1);
}

TEST_F(MenuTreeTest, FileAboutShowsTheAboutBox) {
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  ASSERT_TRUE(yv::test::startDialogToolkit());
  yv::test::clearDialogBoxAnswers();
  yv::test::answerDialogBox(kDlgOkId);
  walk(yv::menuPathOfCommand(184).codes);
  EXPECT_EQ(yv::test::dialogBoxesShown(), 1);
  EXPECT_EQ(yv::test::lastDialogBox().answer, kDlgOkId);
  EXPECT_TRUE(yv::textWindowLines().empty()) << lastLine();
  EXPECT_EQ(yv::test::lastDialogBox().title.rfind("About ", 0), 0u)
      << yv::test::lastDialogBox().title;
  yv::test::clearDialogBoxAnswers();
  yv::test::stopDialogToolkit();
  yv::resetMessageCatalogue();
}

TEST_F(MenuTreeTest, CodesThatNoEntryHasEndTheWalkQuietly) {
  const std::vector<std::vector<int>> paths = {{40, 999}, {999}, {10, 20}, {}, {10, 20, 999}};
  for (const auto& p : paths) walk(p);
  EXPECT_TRUE(yv::textWindowLines().empty());
}

TEST_F(MenuTreeTest, CodeOneReadsAgainAtTheSameLevel) {
  walk({1, 10, 1, 90});
  EXPECT_EQ(lastLine(), "File > Export: this command is not available yet.");
}

TEST_F(MenuTreeTest, APresetNoCommandTookDoesNotOutliveTheCommand) {
  // File > Open > DXF presets the first pair; Symbol > Add > Counters >
  // Numeric Counter both pairs; neither command is there to take them.
  ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
  for (int id : {103, 447}) {
    // What the command asks first is cancelled.
    yv::test::clearDialogScript();
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    walk(yv::menuPathOfCommand(id).codes);
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);
    EXPECT_EQ(sub, -1) << id;
    EXPECT_EQ(variant, 4) << id;
    sub = variant = 0;
    yvTakeMenuOption2(sub, variant);
    EXPECT_EQ(sub, -1) << id;
    EXPECT_EQ(variant, 4) << id;
  }
}

TEST_F(MenuTreeTest, RecordingWritesOneKeyRecordPerCode) {
  struct Case {
    int id;
    std::vector<std::string> tags;
  } cases[] = {
      {337, {"Curve", "Trace Polyline"}},
      {125, {"File", "Options", "Hot_Link_Options", "Hot Link Set"}},
  };
  for (const auto& c : cases) {
    yv::resetMacroState();
    yv::startRecording();
    storePath(c.id);
    tcPopCode();  // the command loop drops the identifier
    mnDispatch(tcPopCode);
    const auto& lines = yv::recordedLines();
    ASSERT_EQ(lines.size(), c.tags.size()) << c.id;
    const auto codes = yv::menuPathOfCommand(c.id).codes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].substr(0, 2), "10");
      EXPECT_EQ(std::stoi(lines[k].substr(2, 4)), codes[k]);
      EXPECT_EQ(yv::trimmedRight(lines[k].substr(13)), c.tags[k]);
    }
  }
}

TEST_F(MenuTreeTest, StopCommandAndReplaysAreNotRecorded) {
  yv::startRecording();
  storePath(562);
  yvSkipNextRecord(1);
  tcPopCode();
  mnDispatch(tcPopCode);
  // The stop command writes the recorder's end records, but no path record
  // of its own.
  const std::vector<std::string> afterStop = yv::recordedLines();
  for (const std::string& line : afterStop)
    EXPECT_EQ(yv::trimmedRight(line.substr(13)), "MEXEND") << line;
  // The flag lasts for one walk only.
  storePath(306);
  tcPopCode();
  mnDispatch(tcPopCode);
  EXPECT_EQ(yv::recordedLines().size(), afterStop.size() + 3u);
}

// What one walk leaves in a recording being made: a key record per code of
// the stored path up to its first 0, nothing while a recording plays (the
// trace says so), nothing for a path without codes.
TEST_F(MenuTreeTest, WhatAWalkRecords) {
  struct Case {
    const char* what;
    int codes[4];
    bool playing;
    std::vector<int> walked;
    std::vector<int> recorded;
  } cases[] = {
      {"Line > Add", {40, 10, 0, 0}, false, {999}, {40, 10}},
      {"four codes", {10, 70, 65, 10}, false, {999}, {10, 70, 65, 10}},
      {"code 3 is 0", {40, 10, 0, 77}, false, {999}, {40, 10}},
      {"no codes", {0, 0, 0, 0}, false, {999}, {}},
      {"while playing", {40, 10, 0, 0}, true, {999}, {}},
      // Code 1 at the root reads again and records the path once more.
      {"read again", {40, 10, 0, 0}, false, {1, 999}, {40, 10, 40, 10}},
  };
  const auto dir =
      std::filesystem::temp_directory_path() / ("menutree" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  ::setenv("YV_MENU_TREE_TRACE", "1", 1);
  trcInit("YV_MENU_TREE_TRACE");
  for (const auto& c : cases) {
    yv::resetMacroState();
    yv::startRecording();
    yv::macroWord(yv::kMacroPlaying) = c.playing ? 1 : 0;
    mnStorePath(283, c.codes[0], c.codes[1], c.codes[2], c.codes[3]);
    walk(c.walked);  // the walk itself ends at 999: only the recording counts
    yv::macroWord(yv::kMacroPlaying) = 0;
    std::vector<int> recorded;
    for (const auto& line : yv::recordedLines()) recorded.push_back(std::stoi(line.substr(2, 4)));
    EXPECT_EQ(recorded, c.recorded) << c.what;
  }
  trcClose();
  std::ifstream trace(dir / "trace");
  std::stringstream text;
  text << trace.rdbuf();
  EXPECT_NE(text.str().find("yvWriteCommandMEXCodes> end\n"), std::string::npos);
  ::unsetenv("YV_MENU_TREE_TRACE");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

}  // namespace
