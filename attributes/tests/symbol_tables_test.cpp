// Inquire > Symbol > Tabulate: the usage of each symbol file's characters,
// the held drawings and the bitmaps, in the message window and SYMUSE.TXT.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/report_lines.h"
#include "attributes/symbol_enquiry.h"
#include "attributes/tests/symbol_drawing_fixture.h"
#include "console/prompt_form.h"
#include "database/selection_state.h"
#include "gui/dialog_script.h"
#include "links/tests/bmp_fixture.h"
#include "base/fixed_text.h"
#include "base/write_faults.h"
#include "database/held_drawings.h"
#include "database/paged_store.h"

namespace {

using namespace yv::test;
namespace rp = yv::report;

class SymbolTables : public SymbolDrawingTest {
 protected:
  void SetUp() override {
    SymbolDrawingTest::SetUp();
    startDialogs();
    yv::resetSelectionState();
  }
  void TearDown() override {
    clearDialogScript();
    yv::resetSelectionState();
    SymbolDrawingTest::TearDown();
  }
  static constexpr int kUsage = 1, kHeld = 2, kBitmaps = 3;
  // The user chooses the table and draws the window from (0, 0) to
  // (x1, y1); then answers the occurrence question (usage only) and the
  // file question.
  void tabulate(int table, double x1, double y1, int details, bool toFile) {
    chooseInDialog(table);
    chooseInDialog(2);  // the selection method: a window
    script({clickStep(0, 0), clickStep(x1, y1), clickStep(1, 1)});
    chooseInDialog(0);  // nothing further: the window's entities
    if (table == kUsage) clickInDialog(details != 0 ? yv::prompt_form::kOk : yv::prompt_form::kNo);
    clickInDialog(toFile ? yv::prompt_form::kOk : yv::prompt_form::kNo);
    if (toFile) {
      answerInDialog("SYMUSE.TXT");
      clickInDialog(yv::prompt_form::kOk);  // a new file
    }
    Symbol_Enquiry(2);
  }
  void usageDrawing();
  // The file's records as written.
  std::vector<std::string> fileRecords(const std::string& name) const {
    std::ifstream in(path(name));
    std::vector<std::string> records;
    for (std::string r; std::getline(in, r);) records.push_back(r);
    return records;
  }
  static std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (std::string& l : lines) l = std::string(yv::trimmedRight(l));
    return lines;
  }
  static std::vector<std::string> referenceLines(const std::string& name) {
    std::ifstream in(std::string(YV_TEST_DATA) + "/" + name);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  void writeBitmap(const std::string& name, int width, int height) const {
    bmptest::writeBitmapFile(path(name), width, height, 0x808080);
  }
  // The usage summary to the file, whose first write fails as on a full
  // disk.
  void tabulateArmed() {
    chooseInDialog(kUsage);
    chooseInDialog(2);
    script({clickStep(0, 0), clickStep(60, 60), clickStep(1, 1)});
    chooseInDialog(0);
    clickInDialog(yv::prompt_form::kNo);
    clickInDialog(yv::prompt_form::kOk);
    answerInDialog("SYMUSE.TXT");
    // Armed while the last question is up: the next write is the first
    // record.
    lookAtDialog([](int) { yv::armWriteFault(1, ENOSPC); });
    clickInDialog(yv::prompt_form::kOk);
    Symbol_Enquiry(2);
    yv::armWriteFault(0, 0);
  }
};

// The fixture drawing of the usage tables: fonts 2 and 3, four symbol
// strings inside the window from (0, 0) to (60, 60) and one outside it.
void SymbolTables::usageDrawing() {
  writeFont(2, "FONTA", "ABC");
  writeFont(3, "FONTB", "AZ", 800);
  text("ABBA", 2, 10, 10, 2.0);
  text("CA", 2, 20, 30, 4.0, 0.5, 0.0, 1.0);
  text("ZZ", 3, 40, 10, 1.0);
  // Only outside the window: not listed.
  text("BZ", 3, 80, 80, 3.0);
  // A character with no label in the font: not listed.
  text("D", 2, 30, 40, 2.0);
}

TEST_F(SymbolTables, UsageSummaryAndEachOccurrenceMatchTheirReferenceFiles) {
  struct Case {
    int details;
    const char* reference;
  } cases[] = {{0, "symuse_summary.txt"}, {1, "symuse_details.txt"}};
  usageDrawing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    std::filesystem::remove(path("SYMUSE.TXT"));
    yv::resetPromptLine();
    tabulate(kUsage, 60, 60, c.details, true);
    const std::vector<std::string> records = fileRecords("SYMUSE.TXT");
    EXPECT_EQ(trimmed(records), referenceLines(c.reference));
    for (const std::string& r : records)
      if (!r.empty()) { EXPECT_EQ(r.size(), 256u) << r; }
    // The window shows the same lines, after a blank one.
    const auto lines = reportedLines();
    for (const std::string& r : trimmed(records))
      if (!r.empty()) { EXPECT_TRUE(hasLine(lines, r)) << r; }
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(SymbolTables, UsageInTheWindowOnlyWritesNoFile) {
  usageDrawing();
  tabulate(kUsage, 60, 60, 0, false);
  EXPECT_FALSE(std::filesystem::exists(path("SYMUSE.TXT")));
  EXPECT_TRUE(hasLineStarting(reportedLines(), " LA       "));
}

TEST_F(SymbolTables, OnlySymbolFilesTwoToSeventeenAreTabulated) {
  for (int f = 2; f <= 20; ++f) {
    writeFont(f, "F" + std::to_string(f), "A");
    text("A", f, 3.0 * f, 10, 1.0);
  }
  tabulate(kUsage, 70, 60, 0, false);
  const auto lines = reportedLines();
  for (int f = 2; f <= 20; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(hasLine(lines, " " + rp::label(2822) + " F" + std::to_string(f)), f <= 17);
  }
}

TEST_F(SymbolTables, HeldDrawingsAreListedByTheirKeys) {
  const std::vector<std::string> keys = {"C:\\PLANS\\HOUSE.DTA|1", "C:\\PLANS\\GARAGE.DTA|2"};
  int status = 0;
  Create_Store(Held_Drawings.list, yv::held::kEntryBytes, yv::held::kPerPage, status);
  ASSERT_EQ(status, 0);
  for (std::size_t e = 0; e < keys.size(); ++e) {
    Held_Drawing_Entry entry{};
    const std::string key = yv::fixedField(keys[e], 240);
    std::memcpy(entry.w, key.data(), 240);
    Put_Store_Record(Held_Drawings.list, static_cast<int>(e) + 1, entry.w);
  }
  Held_Drawings.count = static_cast<int>(keys.size());
  tabulate(kHeld, 60, 60, 0, true);
  const std::vector<std::string> records = fileRecords("SYMUSE.TXT");
  EXPECT_EQ(trimmed(records),
            (std::vector<std::string>{" C:\\PLANS\\HOUSE.DTA|1", " C:\\PLANS\\GARAGE.DTA|2"}));
  EXPECT_TRUE(hasLine(reportedLines(), "C:\\PLANS\\HOUSE.DTA|1"));
}

TEST_F(SymbolTables, BitmapsAreListedWithTheirImageSizeInTheWindowOnly) {
  writeBitmap("TINY.BMP", 8, 6);
  const std::string file = path("TINY.BMP");  // named by its absolute path
  other(994, file, 1, 1, 1);
  other(998, "PLANS\\HOUSE", 1, 1, 1);  // a reference symbol: not listed
  tabulate(kBitmaps, 60, 60, 0, true);
  EXPECT_EQ(trimmed(fileRecords("SYMUSE.TXT")), (std::vector<std::string>{" " + file}));
  const auto lines = reportedLines();
  EXPECT_TRUE(hasLine(lines, file));
  EXPECT_TRUE(hasLine(lines, " IMAGE SIZE =         8        6"));
  EXPECT_FALSE(hasLineStarting(lines, "PLANS"));
}

TEST_F(SymbolTables, AFailedWriteStopsTheTableWithMessage107) {
  usageDrawing();
  tabulateArmed();
  const auto lines = reportedLines();
  const std::string failed(yv::trimmedRight(yv::messageText(107)));
  bool told = false;
  for (const std::string& l : yv::textWindowLines())
    told = told || l.find(failed) != std::string::npos;
  for (const std::string& l : lines) told = told || l.find(failed) != std::string::npos;
  EXPECT_TRUE(told);
  // The table stopped: the second font is not reached.
  EXPECT_FALSE(hasLine(lines, " " + rp::label(2822) + " FONTB"));
}

TEST_F(SymbolTables, ACancelledQuestionEndsTheTableWithNothingWritten) {
  usageDrawing();
  chooseInDialog(kUsage);
  chooseInDialog(2);
  script({clickStep(0, 0), clickStep(60, 60), clickStep(1, 1)});
  chooseInDialog(0);
  clickInDialog(yv::prompt_form::kCancel);
  Symbol_Enquiry(2);
  EXPECT_FALSE(std::filesystem::exists(path("SYMUSE.TXT")));
  EXPECT_FALSE(hasLineStarting(reportedLines(), " " + rp::label(2822)));
}

}  // namespace
