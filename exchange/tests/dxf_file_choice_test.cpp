// The import's file choice: the name from the prompt, the bitmap-import
// dialog or the command line (once), the size limits, the store named
// after the file and the question before an existing store is replaced.
#include "exchange/dxf_file_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "console/messages.h"
#include "database/tests/dialog_windows.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_names.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "gui/dialog_hooks.h"
#include "gui/dialog_script.h"
#include "shell/command_line_files.h"
#include "shell/text_slots.h"

namespace fs = std::filesystem;

namespace {

// The fixture adds two things to its base: a temporary data home, whose root holds the drawing
// files a test writes, and the dialog toolkit, whose clicks and answers a test queues before the
// call that will ask.
class DxfFileChoice : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    home_.emplace("dxf_choice");
    root_ = home_->root();
    ASSERT_TRUE(yv::test::startDialogWindows());  // the questions are dialog windows
  }
  // Teardown runs against the order of SetUp: the dialogs stop first, then the data home is given
  // up, and the base fixture goes last.
  void TearDown() override {
    yv::test::stopDialogToolkit();
    home_.reset();
    ExchangeTest::TearDown();
  }
  // The name is joined on without a separator, so the host form of the work folder has to end in
  // one.
  std::string work(const std::string& name) const { return yv::hostFileName(yv::workDir()) + name; }
  // Binary mode keeps the size exactly at the byte count asked for. The stream is a temporary that
  // closes at the end of its statement, so the file is complete before its path is handed out.
  std::string file(const std::string& name, std::size_t bytes) const {
    const std::string path = (root_ / name).string();
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
  }
  // Only the first 20 characters of message 3181 are looked for, anywhere in a shown line, so the
  // rest of the text may vary.
  static bool saidEmpty() {
    const std::string empty = yv::messageText(3181).substr(0, 20);
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(empty) != std::string::npos) return true;
    return false;
  }
  fs::path root_;
  std::optional<yv::test::TempDataHome> home_;
};

TEST_F(DxfFileChoice, FilesBelowTheLeastSizeAreRefused) {
  const struct {
    int dwg;
    std::size_t bytes;
    // Each kind is tried on both sides of its limit: 9 bytes are refused and 10 pass with
    // Dwg_Input 0, 1199 are refused and 1200 pass with Dwg_Input 1.
    bool refused;
  } cases[] = {{0, 9, true}, {0, 10, false}, {1, 1199, true}, {1, 1200, false}};
  for (const auto& c : cases) {
    // A refused size comes just before an accepted one, so a message line left from the round
    // before would make saidEmpty() true for the wrong case.
    yv::resetPromptLine();
    Dwg_Input = c.dwg;
    yv::dxfCurrentImportName() = file(c.dwg ? "a.dwg" : "a.dxf", c.bytes);
    int options = 0, status = 0;
    Dxf_Open_Drawing_File(options, status);
    EXPECT_EQ(saidEmpty(), c.refused) << c.dwg << " " << c.bytes;
    // The status is checked for refusals only. A file of x's is no drawing, so for an accepted
    // size just the absence of the message shows that the size check let it through.
    if (c.refused) { EXPECT_EQ(status, 1); }
    Dxf_Close_File();
  }
  // A file that is not there counts as size 0.
  yv::resetPromptLine();
  Dwg_Input = 0;
  yv::dxfCurrentImportName() = (root_ / "absent.dxf").string();
  int options = 0, status = 0;
  Dxf_Open_Drawing_File(options, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(saidEmpty());
}

TEST_F(DxfFileChoice, TheStoreIsNamedAfterTheFile) {
  // PLAN.DXF is never written here: the path alone is enough to form the store's name.
  Dxf_Name_Drawing((root_ / "PLAN.DXF").string());
  EXPECT_EQ(Dxf_Import_Names.storeName, "PLAN.DTA");
  EXPECT_EQ(Dxf_Import_State.storeRefused, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no store there: nothing is asked";
}

TEST_F(DxfFileChoice, AnExistingStoreIsReplacedOnlyAfterAYes) {
  const char* kinds[] = {".DTA", ".TTA", ".PTA"};
  for (const char* k : kinds) std::ofstream(work(std::string("PLAN") + k)) << "kept";
  // No: nothing is deleted and the import names no store.
  yv::test::clickInDialog(yv::prompt_form::kNo);
  // The answer was queued beforehand because the question is put and answered inside this call. No
  // steps left afterwards proves that it was really asked.
  Dxf_Name_Drawing((root_ / "PLAN.DXF").string());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  for (const char* k : kinds) EXPECT_TRUE(fs::exists(work(std::string("PLAN") + k))) << k;
  EXPECT_EQ(Dxf_Import_Names.storeName, "");
  EXPECT_EQ(Dxf_Import_State.storeRefused, 1);
  // Yes: the three files go and the store is PLAN.DTA.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  // The No round has to come first, since it leaves the three files in place for this one. This
  // round also shows that a Yes clears the refusal kept from the call before.
  Dxf_Name_Drawing((root_ / "PLAN.DXF").string());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  for (const char* k : kinds) EXPECT_FALSE(fs::exists(work(std::string("PLAN") + k))) << k;
  EXPECT_EQ(Dxf_Import_Names.storeName, "PLAN.DTA");
  EXPECT_EQ(Dxf_Import_State.storeRefused, 0);
}

TEST_F(DxfFileChoice, TheCommandLinesFileIsTakenOnceThenTheUserIsAsked) {
  const std::string given = file("SITE.DXF", 40);
  Command_Line_Kind = kCommandLineDxf;
  Command_Line_Import_Name = given;
  Dwg_Input = 0;
  std::string name;
  int picker = 0, options = 0, status = 0;
  Dxf_Choose_File(name, picker, options, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, given);
  EXPECT_EQ(options & yv::dxf_option::kNameGiven, yv::dxf_option::kNameGiven);
  EXPECT_EQ(yv::textSlot(1), given);
  // Resetting the kind is what makes the command line's file count once; the second call below
  // depends on it.
  EXPECT_EQ(Command_Line_Kind, kCommandLineNone);
  // The next import asks: the name typed into the file prompt is taken.
  const std::string typed = file("OTHER.DXF", 40);
  yv::test::answerInDialog(typed);
  // Without this the kNameGiven bit of the first call would still be set, and the last check could
  // not tell whether the prompt path left it alone.
  options = 0;
  Dxf_Choose_File(name, picker, options, status);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the file name was asked";
  EXPECT_EQ(status, 0);
  // The prompt may give the path back in another spelling, so the test asks whether both names
  // lead to the same file instead of comparing text.
  EXPECT_TRUE(fs::equivalent(yv::hostFileName(name), typed)) << name;
  EXPECT_EQ(options & yv::dxf_option::kNameGiven, 0);
}

TEST_F(DxfFileChoice, ThePickerGivesTheBitmapImportDialogsFile) {
  const std::string picked = file("PICKED.DXF", 40);
  guiSetPictureName(picked.c_str());
  std::string name;
  int picker = 1, options = 0, status = 0;
  Dxf_Choose_File(name, picker, options, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, picked);
  EXPECT_EQ(Dxf_Import_Names.dxfName, picked);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "nothing is asked";
  // The name is taken back so that a later test does not find it; until here the string behind the
  // pointer is still alive.
  guiSetPictureName(nullptr);
}

TEST_F(DxfFileChoice, ACancelledPromptChoosesNothing) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  std::string name;
  int picker = 0, options = 0, status = 0;
  // A known name is put in first, so that a cancel which overwrote or emptied it would show.
  Dxf_Import_Names.dxfName = "DXFFILE";
  Dxf_Choose_File(name, picker, options, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(Dxf_Import_Names.dxfName, "DXFFILE");
}

}  // namespace
