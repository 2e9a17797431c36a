// The file command group's further items: part files (.DF2, .DF3) saved and
// opened through the choice list that ZK4F offers, their layouts, hostile
// part files, the items that reach other parts of the program, the mark and
// the removal since it, the coordinate file as an open choice, and the
// backups the group refuses.
#include <algorithm>
#include <fstream>

#include "base/pending_calls.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "files/file_commands.h"
#include "files/file_group.h"
#include "files/link_history.h"
#include "files/tests/file_group_call.h"
#include "files/tests/backup_fixture.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"
#include "links/hot_link_state.h"

using namespace yv::test::backups;
using yv::test::callFileGroup;
using yv::test::dropMenuPreset;
using yv::test::kNoPreset;

namespace {

constexpr int kDf2ListItem = 6, kDf3ListItem = 7, kXyzPreset = 9, kDwgPreset = 8;

class FileGroupItems : public BackupFolder {
 protected:
  void SetUp() override {
    BackupFolder::SetUp();
    setMisc("AutoBackup", "0");
    yv::clearPendingCallLog();
    yv::clearTextWindowLines();
    Link_History = Link_History_Record{};
    dropMenuPreset();
  }
  void TearDown() override {
    dropMenuPreset();
    BackupFolder::TearDown();
  }
  static int group(int mode, int item, int status, int preset) {
    return callFileGroup(mode, item, status, preset);
  }
  // File > Open > DWG (preset 8) with ZK4F on offers the list: item k.
  int listChoice(int item, int k, const std::string& file, bool addToDrawing = false) {
    yv::test::chooseInDialog(k);
    if (addToDrawing) yv::test::clickInDialog(yv::prompt_form::kOk);  // add to the drawing: yes
    yv::test::answerInDialog(file);                                   // the part file's name
    if (item == 2 && !exists(file))
      yv::test::clickInDialog(yv::prompt_form::kOk);  // create it: yes
    return group(1, item, 1, kDwgPreset);
  }
  static bool said(const std::string& text) {
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return shown(text);
  }
  // Word w (1..128) of record r of the bytes of a file, big-endian.
  static void putWord(std::vector<unsigned char>& b, int r, int w, std::uint32_t v) {
    const std::size_t at = static_cast<std::size_t>((r - 1) * 512 + (w - 1) * 4);
    for (int i = 0; i < 4; ++i)
      b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
  }
  static bool called(const std::string& call) {
    const auto& log = yv::pendingCallLog();
    return std::find(log.begin(), log.end(), call) != log.end();
  }
};

TEST_F(FileGroupItems, PartFilesRoundTripInTheCompactLayoutAndLeaveTheHistory) {
  setMisc("ZK4F", "1");
  for (int k : {kDf2ListItem, kDf3ListItem}) {
    freshDrawing();
    Current.attrLayerWord = 1;
    linesOf(5);
    const Snapshot before = snapshot();
    const std::string file = k == kDf2ListItem ? "PART.DF2" : "PART.DF3";
    EXPECT_EQ(listChoice(2, k, file), 0) << k;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << k;
    const auto bytes = bytesOf(work_ + "/" + file);
    ASSERT_GE(bytes.size(), 512u) << k;
    EXPECT_EQ(fileWord(bytes, 1, 1), yv::drawing::kCompactBase + yv::drawing::kVersion) << k;
    EXPECT_EQ(fileWord(bytes, static_cast<int>(bytes.size() / 512), 128), 0) << k;
    EXPECT_EQ(Link_History.count, 0) << k;  // the save leaves the history alone
    freshDrawing();
    Current_Drawing_Names.nameInStore.set("GROUND");
    EXPECT_EQ(listChoice(1, k, file), 0) << k;
    EXPECT_EQ(snapshot(), before) << k;
    EXPECT_EQ(Link_History.count, 0) << k;
    const std::string name(yv::trimmedRight(Current_Drawing_Names.fileName.view()));
    EXPECT_EQ(name.substr(name.size() - 5), "\\PART") << name;  // without its extension
  }
}

TEST_F(FileGroupItems, APartFileInTheFullLayoutOpensAsWell) {
  setMisc("ZK4F", "1");
  linesOf(4);
  const Snapshot before = snapshot();
  yv::test::answerInDialog("FULL.DF3");
  yv::test::clickInDialog(yv::prompt_form::kOk);  // create it: yes
  group(1, 5, 1, kNoPreset);                      // item 5: the full layout
  const auto bytes = bytesOf(work_ + "/FULL.DF3");
  ASSERT_GE(bytes.size(), 512u);
  EXPECT_EQ(fileWord(bytes, 1, 1), yv::drawing::kVersion);
  freshDrawing();
  EXPECT_EQ(listChoice(1, kDf3ListItem, "FULL.DF3"), 0);
  EXPECT_EQ(snapshot(), before);
}

// Part files cut short, of noise, of huge counts and of links that loop:
// a message, and the drawing and its names as they were.
TEST_F(FileGroupItems, HostilePartFilesGiveAMessageAndChangeNothing) {
  setMisc("ZK4F", "1");
  linesOf(300);  // a chain of several records
  ASSERT_EQ(listChoice(2, kDf3ListItem, "GOOD.DF3"), 0);
  const auto good = bytesOf(work_ + "/GOOD.DF3");
  ASSERT_GE(good.size(), 4 * 512u);
  std::vector<unsigned char> huge = good, loop = good, noise(3000);
  for (int w = 2; w <= 9; ++w) putWord(huge, 1, w, 0x7ffffff0);
  putWord(loop, 1, 128, 1);  // record 1 links to itself
  putWord(loop, 2, 128, 1);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 89 + 3);
  const std::vector<std::vector<unsigned char>> cases = {
      {},   {good.begin(), good.begin() + 300}, {good.begin(), good.begin() + 512}, huge, loop,
      noise};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::ofstream(work_ + "/BAD.DF3", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(cases[i].data()),
               static_cast<std::streamsize>(cases[i].size()));
    freshDrawing();
    linesOf(2);
    const Snapshot mine = snapshot();
    Current_Drawing_Names.fileName.set("MINE.DTA");
    yv::clearTextWindowLines();
    yv::resetPromptLine();
    EXPECT_EQ(listChoice(1, kDf3ListItem, "BAD.DF3", true), 1) << i;
    yv::test::clearDialogScript();
    EXPECT_EQ(snapshot(), mine) << i;
    EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())), "MINE.DTA")
        << i;
    EXPECT_TRUE(said("BAD.DF3")) << i;
  }
}

TEST_F(FileGroupItems, SavesPartFilesAndBackupsRefusedSayWhy) {
  setMisc("ZK4F", "1");
  struct Case {
    const char* what;
    bool drawing, writingOff;
    int item, preset, listItem;
    int message;
  } cases[] = {
      {"empty part file", false, false, 2, kDwgPreset, kDf3ListItem, 769},
      {"empty backup", false, false, 12, kNoPreset, 0, 769},
      {"part file, writing off", true, true, 2, kDwgPreset, kDf3ListItem, 3667},
      {"item 5, writing off", true, true, 5, kNoPreset, 0, 3667},
      {"backup, writing off", true, true, 12, kNoPreset, 0, 3667},
  };
  for (const Case& c : cases) {
    freshDrawing();
    yv::clearTextWindowLines();
    yv::resetPromptLine();
    yv::test::clearDialogScript();
    yv::lastBackupChoice() = yv::BackupChoice{};
    setMisc("NOWRITEPROFILE", c.writingOff ? "1" : "0");
    if (c.drawing) linesOf(2);
    if (c.listItem != 0) yv::test::chooseInDialog(c.listItem);
    yv::test::answerInDialog("NEVER.DF3");
    group(1, c.item, 1, c.preset);
    EXPECT_TRUE(said(yv::messageUsed(c.message))) << c.what;
    EXPECT_FALSE(exists("NEVER.DF3")) << c.what;
    EXPECT_EQ(yv::lastBackupChoice().calls, 0) << c.what;
  }
}

// With ZK4F off the DWG entries go to the import and export directly (the
// import asks for the file); with it on the list is offered instead, and a
// choice of it that is not built says so.
TEST_F(FileGroupItems, TheChoiceListIsOfferedOnlyWithZk4fForPresetsAbove4) {
  linesOf(2);
  const int before = yv::lastFileCommand().calls;
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the DWG file prompt cancelled
  group(1, 1, 1, kDwgPreset);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the import asked for the DWG file";
  EXPECT_EQ(yv::lastFileCommand().calls, before);
  dropMenuPreset();
  setMisc("ZK4F", "1");
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the list cancelled
  EXPECT_GE(group(1, 1, 1, kDwgPreset), 3);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  yv::test::chooseInDialog(9);  // XYZ from the list
  group(1, 2, 1, kDwgPreset);
  EXPECT_TRUE(said("File > Save As > XYZ: this command is not available yet."));
  EXPECT_EQ(yv::lastFileCommand().calls, before);
  yvSetMenuOption(2, 1);  // sub-drawing: no list
  EXPECT_TRUE(File_Command_Group_Built(1, 1));
  yvSetMenuOption(kDwgPreset, 1);  // the list
  EXPECT_TRUE(File_Command_Group_Built(1, 1));
  setMisc("ZK4F", "0");
  EXPECT_TRUE(File_Command_Group_Built(1, 1)) << "File > Open > DWG: the import";
  yvSetMenuOption(kXyzPreset, 1);
  EXPECT_FALSE(File_Command_Group_Built(2, 1)) << "File > Save As > XYZ is not built";
}

TEST_F(FileGroupItems, ItemsOfOtherPartsOfTheProgramReachTheirHandlers) {
  // Hot-link mode (10) on a drawing without links ends at once, as when the
  // user leaves it, and the mode is off again.
  EXPECT_TRUE(File_Command_Group_Built(10, 1));
  group(1, 10, 1, kNoPreset);
  EXPECT_EQ(Hot_Link_State.word, yv::hot_link::kOff);
  EXPECT_EQ(Hot_Link_State.leftByUser, 0) << "the command's end took the leave once";
  // The link history steps (7), and the store maintenance items (3 delete
  // and swap, 8 clean, 9 list) are built: their runs are tested through
  // the command loop.
  for (int item : {3, 4, 5, 6, 7, 8, 9, 12, 13})
    EXPECT_TRUE(File_Command_Group_Built(item, 1)) << item;
}

TEST_F(FileGroupItems, ItemSixRemovesWhatWasAddedSinceTheMarkOfItemFour) {
  linesOf(3);
  const Snapshot three = snapshot();
  group(1, 4, 1, kNoPreset);
  const int far[2] = {point(70, 70, 0), point(80, 60, 0)};
  lineOf(far, 3);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 4);
  group(1, 6, 1, kNoPreset);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 3);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), static_cast<int>(three.points.size()));
  group(1, 6, 1, kNoPreset);  // no mark left: nothing more goes
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 3);
}

TEST_F(FileGroupItems, TheModifiedOpenTakesItsDialogsScalesOffsetsAndAngles) {
  const struct {
    int field;
    const char* text;
  } typed[] = {{1, "2"}, {2, "3"}, {4, "10"}, {7, "5"}, {8, "6"}, {9, "7"}, {11, "0"}};
  for (const auto& t : typed) yv::test::typeInDialog(t.field, t.text);
  yv::test::clickInDialog(kDlgOkId);
  yv::file_group::Load_Parameters load;
  ASSERT_TRUE(yv::file_group::askModifiedLoad(load));
  EXPECT_EQ(load.scale[0], 2);
  EXPECT_EQ(load.scale[1], 3);
  EXPECT_EQ(load.scale[2], 1);
  EXPECT_EQ(load.offset[0], 10);
  // Fields 8, 9 and 7 are the first, second and third angle.
  EXPECT_EQ(load.angle[0], 6);
  EXPECT_EQ(load.angle[1], 7);
  EXPECT_EQ(load.angle[2], 5);
  EXPECT_EQ(load.option2, 0);
  yv::test::clickInDialog(kDlgCancelId);
  yv::file_group::Load_Parameters untouched;
  EXPECT_FALSE(yv::file_group::askModifiedLoad(untouched));
  EXPECT_EQ(untouched.scale[0], 1);
  // The load with those scales and offsets.
  linesOf(2);
  save("PLAN", true);
  std::vector<std::vector<double>> wanted = snapshot().points;
  for (auto& p : wanted) {
    p[0] = 2 * p[0] + 10;
    p[1] = 3 * p[1];
  }
  freshDrawing();
  yv::test::answerInDialog(path("D.DTA"));
  yv::test::chooseInDialog(1);
  yv::file_group::Load_Parameters scaled;
  scaled.scale[0] = 2;
  scaled.scale[1] = 3;
  scaled.offset[0] = 10;
  int status = 1;
  yv::file_group::loadSubDrawing(scaled, status);
  EXPECT_EQ(status, 0);
  const auto points = snapshot().points;
  ASSERT_EQ(points.size(), wanted.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i][0], wanted[i][0], 1e-9) << i;
    EXPECT_NEAR(points[i][1], wanted[i][1], 1e-9) << i;
  }
}

TEST_F(FileGroupItems, OpenXyzReadsTheCoordinateFileNamed) {
  std::ofstream(work_ + "/HIDELINE.XYZ") << "**** POINTS\n1 2 3\n4 5 6\n**** END\n";
  yv::test::answerInDialog("HIDELINE.XYZ");
  yvSetMenuOption(kXyzPreset, 1);
  EXPECT_TRUE(File_Command_Group_Built(1, 1));
  EXPECT_EQ(group(1, 1, 1, kNoPreset), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 2);
}

}  // namespace
