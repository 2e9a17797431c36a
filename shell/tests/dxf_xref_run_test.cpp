// File > Open > DXF of a drawing with an external reference, in the running
// program, headless (fixtures written by Debian's ezdxf,
// exchange/tests/data/write_xref_fixture.py): the referenced file is found
// beside the drawing and translated into a drawing of its own store, the
// two inserts of it become reference symbols that show that drawing, and
// the end report names the reference. Imported again, the reference's store
// exists: Yes replaces it, No keeps it as it was and the report says the
// reference was not saved. With the referenced file moved away, the user is
// asked: Yes and the file typed into the file dialog give the same drawing;
// No passes over every insert of it. Each run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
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
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDxf = 103, kExitCommand = 185;
constexpr int kReferenceCode = 998;
constexpr const char* kHost = "xref_host_ac1015.dxf";
constexpr const char* kPart = "xref_part_ac1015.dxf";
constexpr const char* kPartStore = "XREF_PART_AC1015.DTA";
// The end report's words, compared without regard to case: the names are
// as the files were found.
constexpr const char* kNotSaved = "  NOT SAVED: ITS DRAWING STORE WAS KEPT";

std::string& folder() {
  static std::string f;
  return f;
}
std::string host() { return folder() + "/" + kHost; }
std::string part() { return folder() + "/" + kPart; }
std::string movedPart() { return folder() + "/moved/" + kPart; }
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), ::toupper);
  return text;
}
// The reference's store in the work folder, in whichever case the program
// named it (the work folder's own name when there is none yet).
std::string partStore() {
  const fs::path work = yv::hostFileName(yv::workDir());
  for (const auto& f : fs::directory_iterator(work))
    if (upper(f.path().filename().string()) == kPartStore) return f.path().string();
  return (work / kPartStore).string();
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fixtureText(const char* name) {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFixtures(bool partBeside) {
  fs::create_directories(folder() + "/moved");
  std::ofstream(host(), std::ios::binary) << fixtureText(kHost);
  std::ofstream(partBeside ? part() : movedPart(), std::ios::binary) << fixtureText(kPart);
}

// The texts of the live reference symbols, in their order.
std::string referenceTexts() {
  std::string texts;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] != kReferenceCode) continue;
    texts += std::string(yv::trimmedRight(yv::symbolText(i))) + ";";
  }
  return texts;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return upper(text);
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool imported() { return Drawing_Counts.inUse(yv::kLineClass) > 0 && answered(); }

void reportDrawing(const std::string& when) {
  report(when + "Lines", frametest::liveLinesText());
  report(when + "References", upper(referenceTexts()));
  report(when + "Symbols", Drawing_Counts.inUse(yv::kSymbolClass));
  report(when + "Said", said());
  report(when + "Store", fs::exists(partStore()) ? 1 : 0);
  std::string boxes;
  for (const std::string& b : yv::test::messageBoxCaptionsShown()) boxes += b + "/";
  report(when + "Boxes", boxes);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// File > Open > DXF with the name typed and the options confirmed.
void openDxf(const std::string& file) {
  yv::test::answerInDialog(file);
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  yv::test::postMenuCommand(kOpenDxf);
}

std::string storeBytes() {
  std::ifstream in(partStore(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void firstImport() {
  yv::test::runWhenIdle([] {
    writeFixtures(true);
    openDxf(host());
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        reportDrawing("first");
        report("picture", yv::test::drawingWindowDifference(reference("dxf_xref_open.png")));
        leave();
      });
    });
  });
}

// The same file imported again over the imported drawing: the unsaved
// drawing goes, and the reference's store question is answered as given.
bool& replaceStore() {
  static bool yes = false;
  return yes;
}

void importAgain() {
  reportDrawing("first");
  // A mark in the store that a replaced store no longer holds.
  std::ofstream(partStore(), std::ios::binary | std::ios::app) << "kept";
  report("storeBefore", std::to_string(std::hash<std::string>{}(storeBytes())));
  yv::clearTextWindowLines();
  yv::test::forgetMessageBoxesShown();
  yv::test::answerInDialog(host());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the unsaved drawing goes
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  yv::test::clickInDialog(replaceStore() ? yv::prompt_form::kOk : yv::prompt_form::kNo);
  yv::test::postMenuCommand(kOpenDxf);
  frametest::runWhen(answered, [] {
    yv::test::runWhenIdle([] {
      reportDrawing("again");
      report("storeAfter", std::to_string(std::hash<std::string>{}(storeBytes())));
      report("againPicture", yv::test::drawingWindowDifference(reference("dxf_xref_open.png")));
      leave();
    });
  });
}

void importTwice() {
  yv::test::runWhenIdle([] {
    writeFixtures(true);
    openDxf(host());
    frametest::runWhen(imported, [] { yv::test::runWhenIdle(importAgain); });
  });
}

// The referenced file is not beside the drawing: the question is answered
// as given and, after a Yes, the moved file's name typed into the file
// dialog.
bool& locate() {
  static bool yes = false;
  return yes;
}

void importMoved() {
  yv::test::runWhenIdle([] {
    writeFixtures(false);
    if (locate()) {
      yv::test::answerNextMessageBoxYes();
      yv::test::answerFileChooser(movedPart());
    } else {
      yv::test::answerNextMessageBoxNo();
    }
    openDxf(host());
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        reportDrawing("moved");
        report("movedPicture", yv::test::drawingWindowDifference(reference(
                                   locate() ? "dxf_xref_open.png" : "dxf_xref_missing.png")));
        leave();
      });
    });
  });
}

constexpr const char* kHostLine = "0,0>10000,0;";

class DxfXrefRun : public frametest::ProgramRunBase {
 protected:
  // The stores an earlier run of the same test left in the work folder.
  void forgetStores() {
    if (!fs::exists(work())) return;
    for (const auto& f : fs::directory_iterator(work())) {
      const std::string name = upper(f.path().filename().string());
      if (name.rfind("XREF_", 0) == 0 || name == "XREF" || name == "DF3") fs::remove_all(f.path());
    }
  }
};

TEST_F(DxfXrefRun, TheReferenceBesideTheDrawingBecomesADrawingOfItsOwnStore) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, firstImport), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("firstLines")) << "the run did not come back from the import";
  // The host's own line; the reference's lines are in its store, shown by
  // the two reference symbols.
  EXPECT_EQ(r.at("firstLines"), kHostLine);
  EXPECT_EQ(r.at("firstStore"), "1");
  EXPECT_EQ(r.at("firstSymbols"), "2");
  const std::string& texts = r.at("firstReferences");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), ';'), 2) << texts;
  EXPECT_NE(texts.find("XREF_PART_AC1015|XREF_PART_AC1015;"), std::string::npos) << texts;
  const std::string& s = r.at("firstSaid");
  EXPECT_NE(s.find("EXTERNAL REFERENCES TRANSLATED:/XREF_PART_AC1015//"), std::string::npos) << s;
  EXPECT_EQ(s.find(kNotSaved), std::string::npos) << s;
  EXPECT_EQ(s.find("CANNOT OPEN FILE"), std::string::npos) << s;
  EXPECT_EQ(r.at("firstBoxes"), "") << "the file was beside the drawing: nothing asked";
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(DxfXrefRun, ImportedAgainTheReferencesStoreIsReplacedOnlyAfterAYes) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    replaceStore() = yes;
    folder() = work();
    fs::remove(frametest::reportFile());
    forgetStores();
    EXPECT_EXIT(run({"yorvane"}, importTwice), ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("againLines")) << "the run did not come back from the second import";
    EXPECT_EQ(r.at("againLines"), kHostLine);
    EXPECT_EQ(r.at("againSymbols"), "2");
    EXPECT_EQ(r.at("againReferences"), r.at("firstReferences"));
    const std::string& s = r.at("againSaid");
    EXPECT_NE(s.find("EXTERNAL REFERENCES TRANSLATED:/XREF_PART_AC1015/"), std::string::npos) << s;
    if (yes) {
      EXPECT_NE(r.at("storeAfter"), r.at("storeBefore")) << "the store was written again";
      EXPECT_EQ(s.find(kNotSaved), std::string::npos) << s;
    } else {
      EXPECT_EQ(r.at("storeAfter"), r.at("storeBefore")) << "the store is kept as it was";
      EXPECT_NE(s.find(std::string("XREF_PART_AC1015/") + kNotSaved), std::string::npos) << s;
    }
    // Either way the references show the drawing of the store.
    EXPECT_EQ(r.at("againPicture"), "");
  }
}

TEST_F(DxfXrefRun, AMovedReferenceIsLocatedInTheFileDialogOrPassedOver) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    locate() = yes;
    folder() = work();
    fs::remove(frametest::reportFile());
    forgetStores();
    EXPECT_EXIT(run({"yorvane"}, importMoved), ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("movedLines")) << "the run did not come back from the import";
    EXPECT_EQ(r.at("movedLines"), kHostLine);
    EXPECT_EQ(r.at("movedBoxes"), "Warning: Xref not found/");
    const std::string& s = r.at("movedSaid");
    if (yes) {
      EXPECT_EQ(r.at("movedStore"), "1");
      EXPECT_EQ(r.at("movedSymbols"), "2");
      EXPECT_NE(s.find("EXTERNAL REFERENCES TRANSLATED:/XREF_PART_AC1015/"), std::string::npos)
          << s;
    } else {
      // Every insert of the reference is passed over: nothing is made for
      // it, and the report says so under the reference's name.
      EXPECT_EQ(r.at("movedStore"), "0");
      EXPECT_EQ(r.at("movedSymbols"), "0");
      EXPECT_EQ(r.at("movedReferences"), "");
      EXPECT_NE(s.find("EXTERNAL REFERENCES TRANSLATED:/XREF_PART_AC1015/"
                       "  NOT FOUND: EVERY INSERT OF IT WAS PASSED OVER/"),
                std::string::npos)
          << s;
    }
    EXPECT_EQ(r.at("movedPicture"), "");
  }
}

}  // namespace
