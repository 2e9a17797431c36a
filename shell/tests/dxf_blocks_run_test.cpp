// File > Open > DXF of a drawing with blocks (written by Debian's ezdxf,
// exchange/tests/data/write_blocks_fixture.py) in the running program,
// headless: every block becomes a part file in the work folder's DF3
// folder, every insert (each array cell too) a reference symbol that names
// it, the block named in dxfblock.ini one symbol character and no file, and
// the drawing area shows the placed blocks (a golden picture). Opening the
// same file again asks before each part file already there is replaced: Yes
// replaces it, No keeps it and the import goes on. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDxf = 103, kExitCommand = 185;
constexpr int kReferenceCode = 998;
constexpr const char* kJunk = "not a part file";

std::string& folder() {
  static std::string f;
  return f;
}
std::string drawingFile() { return folder() + "/BLOCKS.DXF"; }
std::string partFile(const char* name) { return folder() + "/DF3/" + name; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string textOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
std::string fixture(const char* name) {
  return textOf(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name);
}

// The settings of the run's work folder: the shipped dxf.ini with the
// external references left out (their road is a run test of its own), and
// a dxfblock.ini that maps the block MAPPED to character "A" of ARROWS.SYM.
void writeSettings() {
  std::string ini = textOf(std::string(YV_SOURCE_DIR) + "/data/INIFILES/dxf.ini");
  const std::string on = "TransXrefs=1", off = "TransXrefs=0";
  const std::size_t at = ini.find(on);
  if (at != std::string::npos) ini.replace(at, on.size(), off);
  std::ofstream(folder() + "/dxf.ini", std::ios::binary) << ini;
  std::ofstream(folder() + "/dxfblock.ini", std::ios::binary) << "MAPPED ARROWS.SYM A 1\n";
}

// The texts of the reference symbols in number order, and the count of
// other symbols (the mapped block's characters).
std::string referenceTexts() {
  std::string texts;
  int others = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    if (code == kReferenceCode)
      texts += yv::symbolText(n) + ";";
    else if (code != 0)
      ++others;
  }
  return texts + "|" + std::to_string(others);
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

long inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_ino) : -1;
}

bool imported() {
  return Drawing_Counts.inUse(yv::kSymbolClass) > 0 && yv::test::dialogStepsLeft() == 0;
}
bool answered() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The overwrite question as its window shows it, under the key given.
void lookAtQuestion(const std::string& key) {
  yv::test::lookAtDialog([key](int row) {
    std::string shown;
    for (const std::string& t : yv::test::textsShown(row)) shown += t + "/";
    const auto& lines = yv::textWindowLines();
    report(key, shown + " after " + (lines.empty() ? std::string() : lines.back()));
  });
}

void reopened() {
  yv::test::runWhenIdle([] {
    report("chairAfter", textOf(partFile("CHAIR.DF3")) == textOf(folder() + "/CHAIR.FIRST"));
    report("tableInodeAfter", std::to_string(inodeOf(partFile("TABLE.DF3"))));
    report("reopenedTexts", referenceTexts());
    report("reopenedSaid", said());
    leave();
  });
}

// File > Open > DXF of the same file: the unsaved drawing may go; the part
// file of CHAIR (spoilt since) is replaced, that of TABLE kept.
void openAgain() {
  std::ofstream(partFile("CHAIR.DF3"), std::ios::binary | std::ios::trunc) << kJunk;
  report("tableInodeBefore", std::to_string(inodeOf(partFile("TABLE.DF3"))));
  yv::clearTextWindowLines();
  yv::test::answerInDialog(drawingFile());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the unsaved drawing goes
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  lookAtQuestion("chairQuestion");
  yv::test::clickInDialog(yv::prompt_form::kOk);  // Yes: replace CHAIR.DF3
  lookAtQuestion("tableQuestion");
  yv::test::clickInDialog(yv::prompt_form::kNo);  // No: keep TABLE.DF3
  // The attribute control file's prompt comes again.
  yv::test::answerInDialog(folder() + "/BLOCKS.YVA");
  yv::test::postMenuCommand(kOpenDxf);
  frametest::runWhen(answered, reopened);
}

void firstImport() {
  yv::test::runWhenIdle([] {
    report("texts", referenceTexts());
    std::string files;
    for (const char* name : {"CHAIR.DF3", "TABLE.DF3", "MAPPED.DF3"})
      files += std::to_string(fs::exists(partFile(name)));
    report("files", files);
    report("said", said());
    report("picture", yv::test::drawingWindowDifference(reference("dxf_blocks.png")));
    fs::copy_file(partFile("CHAIR.DF3"), folder() + "/CHAIR.FIRST",
                  fs::copy_options::overwrite_existing);
    openAgain();
  });
}

void openBlocks() {
  yv::test::runWhenIdle([] {
    std::ofstream(drawingFile(), std::ios::binary) << fixture("blocks_ac1015.dxf");
    // The drawing's external reference lies beside it, as it was written.
    std::ofstream(folder() + "/blocks_xref_ac1015.dxf", std::ios::binary)
        << fixture("blocks_xref_ac1015.dxf");
    writeSettings();
    yv::test::answerInDialog(drawingFile());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    // The block's attributes bring the attribute control file's prompt.
    yv::test::answerInDialog(folder() + "/BLOCKS.YVA");
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, firstImport);
  });
}

class DxfBlocksRun : public frametest::ProgramRunBase {};

TEST_F(DxfBlocksRun, FileOpenDxfWritesPartFilesAndAsksBeforeReplacingThem) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openBlocks), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not come back from the import";
  // CHAIR at (10, 10), turned and doubled at (30, 10), six array cells
  // column by column, then TABLE; its two chairs live in its part file.
  std::string chairs;
  for (int i = 0; i < 8; ++i) chairs += "DF3\\CHAIR.DF3|;";
  // The mapped block is a character "A" of its symbol file, not a part
  // file.
  EXPECT_EQ(r.at("texts"), chairs + "DF3\\TABLE.DF3|;A;|0");
  EXPECT_EQ(r.at("files"), "110");
  // ATTRIBS: the attribute records of the chairs' TAG and COST go here.
  const std::string& s = r.at("said");
  EXPECT_NE(s.find("CHAIR"), std::string::npos) << s;
  EXPECT_NE(s.find("TABLE"), std::string::npos) << s;
  // ATTRIBS: ATTDEF and ATTRIB are still reported "Not translated yet".
  EXPECT_NE(s.find("Time taken: "), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
  // The second import asked for each part file there, in block order.
  ASSERT_TRUE(r.count("chairQuestion")) << "no question for CHAIR.DF3";
  EXPECT_NE(r.at("chairQuestion").find("Overwrite this file?"), std::string::npos)
      << r.at("chairQuestion");
  ASSERT_TRUE(r.count("tableQuestion")) << "no question for TABLE.DF3";
  EXPECT_NE(r.at("tableQuestion").find("Overwrite this file?"), std::string::npos)
      << r.at("tableQuestion");
  // Yes wrote CHAIR.DF3 anew, No left TABLE.DF3 the very file it was, and
  // the import went on to the same symbols.
  ASSERT_TRUE(r.count("reopenedTexts")) << "the run did not come back from the second import";
  EXPECT_EQ(r.at("chairAfter"), "1");
  EXPECT_EQ(r.at("tableInodeAfter"), r.at("tableInodeBefore"));
  EXPECT_EQ(r.at("reopenedTexts"), r.at("texts"));
}

}  // namespace
