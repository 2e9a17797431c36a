// File > Open and Save As of sub-drawings through the file command group:
// the round trip, the questions over a drawing that is not empty, the
// refusals, and stores that are damaged or no stores at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/held_drawings.h"
#include "symbols/held_drawing_table.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/file_commands.h"
#include "files/link_history.h"
#include "files/tests/file_group_call.h"
#include "files/tests/drawing_fixture.h"
#include "files/tests/sub_drawing_dialogs.h"
#include "gui/command_path.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

constexpr int kSubDrawing = 2;

bool shown(int n) {
  const std::string t(yv::trimmedRight(messageText(n)));
  for (const std::string& line : textWindowLines())
    if (line.find(t) != std::string::npos) return true;
  return false;
}

// No file, store or drawing name, as after File > New.
void forgetNames() {
  Current_Drawing_Names.storePath.clear();
  Current_Drawing_Names.fileName.clear();
  Current_Drawing_Names.nameInStore.clear();
  Current_Drawing_Names.further.clear();
}

std::string trimmedName(std::string_view s) { return std::string(yv::trimmedRight(s)); }

class FileCommands : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    resetMessageCatalogue();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clearTextWindowLines();
    forgetNames();
    Link_History = Link_History_Record{};
    dropMenuPreset();
  }
  void TearDown() override {
    dropMenuPreset();
    resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // Three lines and a text: no deleted points, so a round trip keeps numbers.
  static void smallDrawing() {
    Current.attrLayerWord = 1;
    linesOf(3);
    symbolWith((1 << 16) | 65, "GROUND FLOOR");
  }
  static int group(int mode, int item, int status, int preset = kSubDrawing) {
    return callFileGroup(mode, item, status, preset);
  }
  // File > Save As > Sub-Drawing into entry name of the test store.
  int saveAs(const std::string& name) { return saveSubDrawingAs(path("D.DTA"), name); }
  // File > Open > Sub-Drawing of entry 1 of the store.
  int open(const std::string& store, int item = 1) { return openSubDrawing(store, item); }
};

TEST_F(FileCommands, SaveAsThenOpenBringsBackTheSameDrawingAndNames) {
  smallDrawing();
  const Snapshot before = snapshot();
  EXPECT_EQ(saveAs("PLAN"), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(trimmedName(Current_Drawing_Names.nameInStore.view()), "PLAN");
  for (int item : {1, 0, 14}) {  // items outside 1 to 13 open, as item 1
    freshDrawing();
    forgetNames();
    EXPECT_EQ(open(path("D.DTA"), item), 0) << item;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << item;
    EXPECT_EQ(snapshot(), before) << item;
    EXPECT_EQ(trimmedName(Current_Drawing_Names.nameInStore.view()), "PLAN");
    EXPECT_EQ(trimmedName(Current_Drawing_Names.fileName.view()), path("D.DTA"));
  }
  ASSERT_GE(Link_History.count, 1);
  EXPECT_EQ(Link_History.entries[static_cast<std::size_t>(Link_History.index)],
            path("D") + "|PLAN");
}

TEST_F(FileCommands, SaveOverwriteWritesBackWithoutTheDirectoryDialog) {
  smallDrawing();
  ASSERT_EQ(saveAs("PLAN"), 0);
  const int far[2] = {point(50, 50, 0), point(60, 40, 0)};
  lineOf(far, 3);  // the drawing grows
  const Snapshot grown = snapshot();
  yv::test::clickInDialog(yv::prompt_form::kOk);  // save under this name: yes
  EXPECT_EQ(group(2, 2, 2, kNoPreset), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  freshDrawing();
  forgetNames();
  ASSERT_EQ(open(path("D.DTA")), 0);
  EXPECT_EQ(snapshot(), grown);
}

TEST_F(FileCommands, SavesThatAreRefusedSayWhyAndChangeNothing) {
  const struct {
    const char* what;
    bool drawing;  // the drawing holds lines
    bool named;    // it has a file and drawing name
    int status;    // 2 Save Overwrite
    int preset;
    int message;
  } cases[] = {
      {"empty drawing", false, true, 1, kSubDrawing, file_group::kEmptyDrawing},
      {"overwrite empty", false, true, 2, kNoPreset, file_group::kEmptyDrawing},
      {"overwrite without names", true, false, 2, kNoPreset, file_group::kNoCurrentName},
  };
  for (const auto& c : cases) {
    freshDrawing();
    clearTextWindowLines();
    yv::test::clearDialogScript();
    forgetNames();
    if (c.drawing) smallDrawing();
    if (c.named) {
      Current_Drawing_Names.fileName.set(path("D.DTA"));
      Current_Drawing_Names.nameInStore.set("PLAN");
    }
    yv::test::answerInDialog(path("D.DTA"));  // never asked for
    const int unasked = yv::test::dialogStepsLeft();
    group(1, 2, c.status, c.preset);
    EXPECT_TRUE(shown(c.message)) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), unasked) << c.what;
  }
}

TEST_F(FileCommands, WithSettingsWriteProtectedNoSaveIsAttempted) {
  const std::string previous = yv::mainIniFile();
  const std::string ini = path("YORVANE.INI");
  std::ofstream(ini) << "[Miscellaneous]\nNOWRITEPROFILE=1\n";
  setMainIniFile(ini.c_str());
  smallDrawing();
  yv::test::answerInDialog(path("D.DTA"));  // never asked for
  const int unasked = yv::test::dialogStepsLeft();
  for (int status : {1, 2}) {
    clearTextWindowLines();
    group(1, 2, status, status == 2 ? kNoPreset : kSubDrawing);
    EXPECT_TRUE(shown(file_group::kWritingOff)) << status;
  }
  setMainIniFile(previous.c_str());
  EXPECT_EQ(yv::test::dialogStepsLeft(), unasked);
  EXPECT_EQ(Link_History.count, 0);
}

TEST_F(FileCommands, ADrawingHeldAsAReferenceIsNotSaved) {
  smallDrawing();
  int index = 0;
  Find_Held_Drawing(path("D.DTA") + "|PLAN", index, 1);  // shown by a reference symbol
  Held_Drawing_Current.state = 0;
  Current_Drawing_Names.fileName.set("OLD.DTA");
  yv::test::answerInDialog(path("D.DTA"));
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("PLAN");
  int mode = 1, overwrite = 0, err = 0;
  Save_Drawing(mode, overwrite, err);
  Release_Held_Drawing(0);
  EXPECT_EQ(err, 1);
  EXPECT_TRUE(shown(save::kHeldAsReference));
  EXPECT_EQ(trimmedName(Current_Drawing_Names.fileName.view()), "OLD.DTA");
  EXPECT_EQ(Link_History.count, 0);  // nothing followed the refusal
}

TEST_F(FileCommands, OpeningOverADrawingAsksFirstAndMergesOnlyOnYes) {
  smallDrawing();
  ASSERT_EQ(saveAs("PLAN"), 0);
  for (bool yes : {false, true}) {
    freshDrawing();
    symbolWith(65, "ONLY A TEXT");  // a drawing of a text alone is not empty
    forgetNames();
    Current_Drawing_Names.nameInStore.set("MINE");
    clearTextWindowLines();
    yv::test::clickInDialog(yes ? yv::prompt_form::kOk : yv::prompt_form::kNo);
    const int question = yv::test::dialogStepsLeft();
    yv::test::answerInDialog(path("D.DTA"));
    yv::test::chooseInDialog(1);
    const int opening = yv::test::dialogStepsLeft() - question;  // the store and its entry
    const int status = group(1, 1, 1);
    EXPECT_TRUE(shown(load::kNotEmptyNotice)) << yes;
    EXPECT_EQ(status, yes ? 0 : 1) << yes;
    EXPECT_EQ(yv::test::dialogStepsLeft(), yes ? 0 : opening) << yes;
    EXPECT_EQ(Drawing_Counts.inUse(kSymbolClass), yes ? 2 : 1) << yes;
    EXPECT_EQ(Drawing_Counts.inUse(kLineClass), yes ? 3 : 0) << yes;
    EXPECT_EQ(trimmedName(Current_Drawing_Names.nameInStore.view()), "MINE") << yes;
    yv::test::clearDialogScript();
  }
}

TEST_F(FileCommands, NoPresetOrACancelledChoiceOpensNothing) {
  smallDrawing();
  ASSERT_EQ(saveAs("PLAN"), 0);
  freshDrawing();
  forgetNames();
  Current_Drawing_Names.nameInStore.set("MINE");
  yv::test::answerInDialog(path("D.DTA"));  // never asked for
  const int unasked = yv::test::dialogStepsLeft();
  EXPECT_EQ(group(1, 1, 1, kNoPreset), 4);  // the variant of no preset
  EXPECT_EQ(yv::test::dialogStepsLeft(), unasked);
  yv::test::clearDialogScript();
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the store chooser cancelled
  EXPECT_EQ(group(1, 1, 1), 1);
  yv::test::answerInDialog(path("D.DTA"));
  yv::test::chooseInDialog(0);  // no entry
  EXPECT_EQ(group(1, 1, 1), 1);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 0);
  EXPECT_EQ(trimmedName(Current_Drawing_Names.nameInStore.view()), "MINE");
}

// Files that are no store, stores cut short, and entries whose chain does
// not read: a message, the drawing and its names as they were.
TEST_F(FileCommands, HostileStoresGiveAMessageAndLeaveTheDrawingAsItWas) {
  smallDrawing();
  ASSERT_EQ(saveAs("PLAN"), 0);
  const std::string good = path("D.DTA");
  const auto bytes = bytesOf(good);
  auto writeFile = [&](const std::string& name, const std::vector<unsigned char>& b) {
    std::ofstream(path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return path(name);
  };
  std::vector<unsigned char> noise(2048);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 37 + 11);
  std::vector<unsigned char> cut(bytes.begin(),
                                 bytes.begin() + static_cast<long>(bytes.size() / 2));
  std::vector<unsigned char> headOnly(bytes.begin(), bytes.begin() + 512);
  const std::string damaged = writeFile("DAMAGED.DTA", bytes);
  // The chain's first record: its words become huge counts and loops.
  const int first = positionAtEntry(damaged, "PLAN");
  Close_Store(-1);
  ASSERT_GT(first, 0);
  for (int w = 1; w <= 128; ++w) putFileWord(damaged, first, w, w % 2 ? 0x7ffffff0 : first);
  const std::string stores[] = {writeFile("NOISE.DTA", noise), writeFile("CUT.DTA", cut),
                                writeFile("HEAD.DTA", headOnly), writeFile("EMPTY.DTA", {}),
                                damaged};
  for (const std::string& store : stores) {
    freshDrawing();
    linesOf(1);
    const Snapshot mine = snapshot();
    forgetNames();
    Current_Drawing_Names.nameInStore.set("MINE");
    clearTextWindowLines();
    yv::test::clickInDialog(yv::prompt_form::kOk);  // merge into the drawing: yes
    yv::test::answerInDialog(store);
    if (store == damaged)
      yv::test::chooseInDialog(1);  // its entry
    else
      yv::test::clickInDialog(yv::prompt_form::kCancel);  // no store: asked again, given up
    const int status = group(1, 1, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << store;
    yv::test::clearDialogScript();
    EXPECT_EQ(status, 1) << store;
    EXPECT_EQ(snapshot(), mine) << store;
    EXPECT_EQ(trimmedName(Current_Drawing_Names.nameInStore.view()), "MINE") << store;
    if (store == damaged) {
      EXPECT_TRUE(shown(load::kUnreadable));
    } else {
      bool named = false;  // the message names the file
      for (const std::string& line : textWindowLines())
        named = named || line.find(store) != std::string::npos;
      EXPECT_TRUE(named) << store;
    }
  }
}

TEST_F(FileCommands, TheMenuReachesTheBuiltOpensAndSavesOnly) {
  const struct {
    int item, status, preset;
    bool built;
  } rows[] = {
      {1, 1, 2, true},         {1, 1, 4, true},
      {1, 1, 12, true},  // sub-drawing, drawing, current
      {1, 1, 1, true},         {1, 1, 3, true},
      {1, 1, 8, true},  // modified, DXF, DWG (converted by the import)
      {1, 1, 9, true},         {1, 1, kNoPreset, false},
      {2, 1, 2, true},                                   // XYZ, none, save as
      {2, 1, 1, true},         {2, 1, 9, false},         // save modified, XYZ
      {2, 1, 4, true},         {2, 1, 3, true},          // save as drawing, DXF
      {2, 1, 8, true},                                   // DWG: written as DXF
      {2, 2, kNoPreset, true},                           // overwrite
      {9, 2, kNoPreset, true}, {9, 1, kNoPreset, true},  // list directory
      {3, 1, 1, true},                                   // delete a sub-drawing
  };
  for (const auto& r : rows) {
    if (r.preset != kNoPreset) yvSetMenuOption(r.preset, 1);
    EXPECT_EQ(File_Command_Group_Built(r.item, r.status), r.built) << r.item << " " << r.preset;
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);  // the check leaves the preset in place
    EXPECT_EQ(sub, r.preset) << r.item << " " << r.preset;
  }
}

TEST_F(FileCommands, FileOpenDwgReachesTheImportAndACancelLeavesTheDrawing) {
  smallDrawing();
  const Snapshot before = snapshot();
  const int calls = lastFileCommand().calls;
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the DWG file prompt
  group(1, 1, 1, 8);                                  // DWG
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the import asked for the file";
  EXPECT_EQ(lastFileCommand().calls, calls) << "nothing kept as asked";
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FileCommands, TheHistoryKeepsTheLast240DrawingsAndNoRepeats) {
  Current_Drawing_Names.nameInStore.set("A");
  Record_Visited_Drawing("ONE.DTA");
  Record_Visited_Drawing("ONE.DTA");
  EXPECT_EQ(Link_History.count, 1);
  EXPECT_EQ(Link_History.entries[1], "ONE|A");
  Record_Visited_Drawing("");
  EXPECT_EQ(Link_History.entries[2], "BACKUP_FILE|A");
  for (int i = 3; i <= 241; ++i) Record_Visited_Drawing("F" + std::to_string(i));
  EXPECT_EQ(Link_History.index, 240);
  EXPECT_EQ(Link_History.count, 240);
  EXPECT_EQ(Link_History.entries[1], "BACKUP_FILE|A");
  EXPECT_EQ(Link_History.entries[240], "F241|A");
}

}  // namespace
