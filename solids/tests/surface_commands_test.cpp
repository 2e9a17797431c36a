// The Surface menu's dispatch: the Add submenu's presets choose the kind
// that is built, the items that edit planes ask the layer question first,
// other item numbers open the list of plane tools, and the compound kind
// is a plain plane again afterwards.
#include <string>
#include <vector>

#include "database/layers.h"
#include "display/tests/own_main_ini.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "console/prompt_form.h"
#include "shell/ini_access.h"
#include "solids/plane_creation_list.h"
#include "solids/surface_commands.h"
#include "solids/tests/compound_input_fixture.h"

namespace {

using compoundtest::CompoundInput;
namespace group = yv::surface_group;

class SurfaceCommands : public CompoundInput {
 protected:
  void SetUp() override {
    CompoundInput::SetUp();
    keptIni_ = Config.Ini_File_Path;
    folder_ = displaytest::makeOwnMainIni("surface_commands_");
  }
  void TearDown() override {
    CompoundInput::TearDown();
    Config.Ini_File_Path = keptIni_;
    std::filesystem::remove_all(folder_);
  }
  static void run(int item, int sub) { Surface_Command(item, sub); }
  // The option list of plane tools: its lines as shown, then the entry
  // chosen (0: cancelled).
  static std::vector<std::string> listThenChoose(int entry) {
    static std::vector<std::string> lines;
    lines.clear();
    yv::test::lookAtDialog([](int row) { lines = yv::test::textsShown(row); });
    yv::test::chooseInDialog(entry);
    int item = group::kOptions, status = 0;
    Surface_Command(item, status);
    return lines;
  }
  static bool listShows(const std::vector<std::string>& lines, int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  std::filesystem::path folder_;
  decltype(Config.Ini_File_Path) keptIni_{};
};

// Each preset of Surface > Add starts the input of its kind: the kind's own
// first message shows, the first point is not given, nothing is stored and
// the kind rests as a plain plane afterwards. A preset outside the table
// adds a plain plane.
TEST_F(SurfaceCommands, ThePresetOfTheAddSubmenuChoosesTheKind) {
  const struct {
    int preset, message;
  } cases[] = {{1, 820},  {2, 1222}, {3, 1259}, {9, 1223}, {10, 844},
               {11, 759}, {12, 758}, {0, 820},  {19, 820}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    yvSetMenuOption(c.preset, 1);
    rightClick();
    run(group::kAdd, 1);
    EXPECT_GE(timesShown(c.message), 1);
    EXPECT_EQ(highestPlane(), 0);
    EXPECT_EQ(Compound_Kind_Pending.kind, 1);
  }
}

// With the current layer off the layer question comes first; declined, the
// item's command does not run (its preset stays pending, nothing is asked).
TEST_F(SurfaceCommands, ADeclinedLayerQuestionRunsNothing) {
  for (int item :
       {group::kAdd, group::kAttributes, group::kHatching, group::kFill, group::kTrace}) {
    SCOPED_TRACE(item);
    Layer_Table.state[Layer_Table.current] = 0;
    yv::test::clickInDialog(yv::prompt_form::kNo);
    yvSetMenuOption(2, 1);
    run(item, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the question was asked";
    int preset = 0, variant = 0;
    yvTakeMenuOption(preset, variant);
    EXPECT_EQ(preset, 2) << "nothing took the preset";
    EXPECT_EQ(highestPlane(), 0);
  }
}

// Change Normal and Change Visibility pick with the left button alone: the
// user is asked to pick a surface all the same.
TEST_F(SurfaceCommands, PlanePicksOfTheLeftButtonAskForASurface) {
  for (int item : {group::kNormal, group::kVisibility}) {
    SCOPED_TRACE(item);
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    rightClick();
    run(item, 1);
    EXPECT_GE(timesShown(512), 1);
  }
}

// Items outside 2 to 13 open the list of plane tools: eleven of them, or
// sixteen with [Miscellaneous] ZK4F set; a cancelled list does nothing.
TEST_F(SurfaceCommands, OtherItemsOpenTheListOfPlaneTools) {
  for (int item : {0, 1, 14, 99}) {
    SCOPED_TRACE(item);
    yv::test::chooseInDialog(0);
    int i = item, status = 0;
    Surface_Command(i, status);
    EXPECT_GE(status, 3) << "the list was shown and cancelled";
  }
  const std::vector<std::string> shortList = listThenChoose(0);
  EXPECT_TRUE(listShows(shortList, yv::plane_creation::kFirstOption + 10));
  EXPECT_FALSE(listShows(shortList, yv::plane_creation::kFirstOption + 11));
  Put_Misc_Int("ZK4F", 1);
  const std::vector<std::string> longList = listThenChoose(0);
  EXPECT_TRUE(listShows(longList, yv::plane_creation::kFirstOption + 15));
}

// Entry 6 is offered and does nothing; the lifts take their settings and
// then the attribute from the control file's names: the file is asked for
// first, and a cancelled file prompt ends the lifts with nothing made.
TEST_F(SurfaceCommands, EntriesOfTheListRunTheirTools) {
  yv::clearTextWindowLines();
  listThenChoose(yv::plane_creation::kNoOperation);
  EXPECT_TRUE(yv::textWindowLines().empty());
  yv::test::chooseInDialog(yv::plane_creation::kLifts);
  yv::test::clickInDialog(kDlgOkId);  // the lift settings as offered
  std::string asked;
  yv::test::lookAtDialog([&asked](int row) {
    for (const std::string& t : yv::test::textsShown(row)) asked += t + "|";
  });
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the control file's name
  int item = group::kOptions, status = 0;
  Surface_Command(item, status);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_NE(asked.find("|NGACONT.YVA|"), std::string::npos) << asked;
  for (const std::string& l : yv::textWindowLines())
    EXPECT_NE(l, "This command is not available yet.");
}

}  // namespace
