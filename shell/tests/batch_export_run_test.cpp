// File > Options > Clean in the batch export mode ([Miscellaneous] WDXFDWG
// 1), headless: the folder chosen in the sub-directory chooser holds two
// stores, A.DTA with ONE (2 lines) and B.DTA with TWO (3 lines) and BAD, an
// entry whose words are no drawing. Each store is cleaned and each of its
// sub-drawings exported to DXF without a question; BAD, which does not
// open, is skipped. The only window is the folder chooser: each exported
// sub-drawing is saved back into the cleaned store unasked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/prompt_form.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "exchange/tests/export_referee.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/directory_chooser.h"
#include "shell/engine_start.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kCleanCommand = 118, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
// The [Miscellaneous] WDXFDWG of the run: 1 DXF files beside the store, 2
// the DWG form, written as DXF into a folder named after the store.
int& batchMode() {
  static int mode = 1;
  return mode;
}

using frametest::drawLines;

// Adds the entry BAD to the store: a chain of words that is no drawing.
int addUnreadableEntry(const std::string& store) {
  Store_File_State.writeIntent = 1;
  int st = 0;
  Open_Store(yv::fixedField(store, yv::store::kPathChars), 1, st);
  if (st != 0) return st;
  int first = 0;
  std::string name = yv::fixedField("BAD", 32);
  Store_Directory(first, 1, name, 0);
  Set_Store_Word_Pos(0);
  for (int w = 0; w < 300; ++w) UFILBF(-777777 - w);
  UFLBUF();
  Close_Store(1);
  return first > 0 ? 0 : 1;
}

// The folder in the drive form the chooser keeps in its history.
std::string driveForm(const std::string& path) {
  std::string d = "C:" + path;
  std::replace(d.begin(), d.end(), '/', '\\');
  return d;
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

void exportFolder() {
  yv::test::runWhenIdle([] {
    const std::string batch = folder() + "/BATCH";
    drawLines(2);
    int failed = frametest::saveIntoNewStore(batch + "/A.DTA", "ONE");
    drawLines(3);
    failed += frametest::saveIntoNewStore(batch + "/B.DTA", "TWO");
    failed += addUnreadableEntry(batch + "/B.DTA");
    report("saved", failed);
    Clear_Drawing(yv::clear::kFull);
    // The folder was chosen before: it heads the chooser's history.
    iniWriteString("SubDir", "hist0", driveForm(batch).c_str(), yv::mainIniFile());
    // The mode as the main INI file sets it at the start.
    iniWriteString("Miscellaneous", "WDXFDWG", std::to_string(batchMode()).c_str(),
                   yv::mainIniFile());
    Misc_Options.WDXFDWG = batchMode();
    namespace D = yv::directory_chooser;
    yv::test::selectInDialog(D::kHistoryList, 0);
    yv::test::clickInDialog(D::kOkButton);
    // The DWG form asks each file's name, proposing one in the store's own
    // folder; here the user cancels both.
    if (batchMode() >= 2)
      for (int file = 0; file < 2; ++file) yv::test::clickInDialog(yv::prompt_form::kCancel);
    yv::test::postMenuCommand(kCleanCommand);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("steps", yv::test::dialogStepsLeft());
        yv::test::clearDialogScript();
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

std::vector<std::string> dxfFilesUnder(const std::string& root) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".DXF") found.push_back(e.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

class BatchExportRun : public frametest::ProgramRunBase {
 protected:
  void TearDown() override {
    batchMode() = 1;
    frametest::ProgramRunBase::TearDown();
  }
};

TEST_F(BatchExportRun, EverySubDrawingOfTheFolderIsExportedAndOneThatDoesNotOpenIsSkipped) {
  fs::create_directories(work() + "/BATCH");
  folder() = work();
  batchMode() = 1;
  EXPECT_EXIT(run({"yorvane"}, exportFolder), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture stores were not written";
  EXPECT_EQ(r["steps"], "0");
  const std::vector<std::string> files = dxfFilesUnder(work());
  std::string names;
  for (const std::string& f : files) names += fs::path(f).filename().string() + " ";
  ASSERT_EQ(files.size(), 2u) << names;
  EXPECT_NE(names.find("ONE"), std::string::npos) << names;
  EXPECT_NE(names.find("TWO"), std::string::npos) << names;
  EXPECT_EQ(names.find("BAD"), std::string::npos) << names;
  // Each file is a DXF file of its sub-drawing's lines, beside the store
  // the folder's stores were cleaned into.
  for (const std::string& f : files) {
    EXPECT_EQ(fs::path(f).parent_path(), fs::path(work()));
    const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(f);
    EXPECT_TRUE(v.ran) << f;
    EXPECT_EQ(v.errors, 0) << f;
    const std::size_t lines = yv::test::linesStarting(v, "ENT\t*MODEL\tLINE\t").size();
    EXPECT_EQ(lines, f.find("ONE") != std::string::npos ? 2u : 3u) << f;
  }
}

// In the DWG form the folder named after the cleaned store is made before
// each file's name is asked (the DWG writing itself is not tried here: the
// user cancels the names).
TEST_F(BatchExportRun, TheDwgFormMakesAFolderNamedAfterTheStore) {
  fs::create_directories(work() + "/BATCH");
  folder() = work();
  batchMode() = 2;
  EXPECT_EXIT(run({"yorvane"}, exportFolder), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture stores were not written";
  EXPECT_EQ(r["steps"], "0");
  // The cleaned store is written where the run started, the folder beside it.
  ASSERT_TRUE(fs::exists(root() + "/CLEANFIL.DTA"));
  EXPECT_TRUE(fs::is_directory(root() + "/CLEANFIL"));
  EXPECT_TRUE(dxfFilesUnder(work()).empty());
}

}  // namespace
