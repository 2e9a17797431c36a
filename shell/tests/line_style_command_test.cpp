// Set > Line Style and Set > Line Style Repeat Length through the command
// loop, headless: the picker's Load button, a line-style file chosen in the
// file dialog, a dash and a compound style loaded, the dash style picked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "console/messages.h"
#include "console/prompt_form.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/gui_fonts.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_picker.h"
#include "shell/command_loop.h"
#include "shell/config_paths.h"
#include "shell/start_files.h"
#include "shell/tests/frame_fixture.h"

namespace {

namespace P = yv::picker;
using namespace yv::line_type;

constexpr int kSetLineStyle = 585, kSetRepeatLength = 586, kExit = 185;

constexpr const char* kFixture =
    "; the styles of the fixture\n"
    "*DASHY,dash and gap\n0\n1,-0.5\n"
    "*CENTRE,long and short\n0\n2,-0.5,0.5,-0.5\n"
    "*RAIL,two lines\nM,2,1.0\nDASHY\n0.5\n0\n0\nCENTRE\n-0.5\n0\n0\n";

class LineStyleCommand : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    ASSERT_TRUE(yv::test::startMainWindow());
    ASSERT_TRUE(dlgInit());
    ASSERT_TRUE(guiInitLcv());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Default_Line_Types();
    int status = 0;
    Init_Line_Type_Table(status);
    Pen_State.colourCode = Pen_State.chosenLineType = 0;
    Command_Loop = Command_Loop_State();
    fixture_ = root() + "/fixture.lns";
    std::ofstream(fixture_) << kFixture;
    yv::test::clearDialogScript();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::clearDialogScript();
    Command_Loop = Command_Loop_State();
    guiFreeFonts();
    yv::test::stopMainWindow();
    ShippedData::TearDown();
  }
  // Runs the command through the loop, then File > Exit (chosen on a timer,
  // which fires only once the loop waits again: the command has ended).
  static void run(int command) {
    yv::test::postMenuCommand(command);
    yv::test::postMenuCommandLater(kExit, 1000);
    tcLoop();
  }
  static int named(const std::string& name) { return Find_Line_Type_By_Name(name, kFirstUser); }
  std::string fixture_;
};

}  // namespace

TEST_F(LineStyleCommand, SetLineStyleLoadsAFileAndPicksALoadedDashStyle) {
  std::vector<std::string> user;
  yv::test::clickInDialog(P::kLoadButton);  // the picker
  yv::test::answerFileChooser(fixture_);
  yv::test::clickInDialog(P::kBrowseButton);  // the load dialog
  yv::test::lookAtDialog([](int row) {
    for (int line : {0, 2}) dlgListSelectRange(row, P::kStyleList, line, line, 1);
  });
  yv::test::clickInDialog(kDlgOkId);
  yv::test::lookAtDialog([&](int row) {  // the picker again
    char text[40] = {};
    for (int i = 0; i < 3; ++i) {
      int data = 0;
      if (dlgListItem(row, P::kUserList, i, text, 39, data)) user.push_back(text);
    }
  });
  yv::test::selectInDialog(P::kUserList, 0);
  yv::test::clickInDialog(kDlgOkId);
  run(kSetLineStyle);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The compound brought its second element, which was not chosen.
  EXPECT_EQ(user, (std::vector<std::string>{"DASHY", "CENTRE", "RAIL"}));
  const int dashy = named("DASHY");
  ASSERT_GE(dashy, kFirstUser);
  EXPECT_EQ(Pen_State.colourCode, dashy);
  EXPECT_EQ(Pen_State.chosenLineType, dashy);
  const Line_Type_Record rail = yv::storedLineType(named("RAIL"));
  EXPECT_EQ(rail.component(1), dashy);
  EXPECT_EQ(rail.component(2), named("CENTRE"));
  // The file chosen is offered first the next time.
  EXPECT_EQ(Line_Style_Reader.currentFile, fixture_);
}

TEST_F(LineStyleCommand, SetRepeatLengthChangesTheLengthOfABuiltInType) {
  yv::test::typeInDialog(P::kNameEdit, yv::messageUsed(P::kFirstBuiltInName + 3));
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog("9.0");
  run(kSetRepeatLength);
  EXPECT_DOUBLE_EQ(yv::storedLineType(3).patternLength(), 9.0);
  EXPECT_EQ(Pen_State.chosenLineType, 0);
}
