// Removing and exchanging store entries as the user does them: the store
// named, the entry picked from its directory, each removal granted by the
// entry's own access code (the KIRN forms too).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/store_maintenance.h"
#include "database/tests/store_fixture.h"
#include "gui/dialog_script.h"

using namespace yv::test;
using namespace yv::store;
namespace pf = yv::prompt_form;

namespace {

class StoreEntryCommands : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    makeStore(path("S.DTA"));
    writeEntry(path("S.DTA"), "FIRST", {1, 2, 3});
    writeEntry(path("S.DTA"), "SECOND", {4, 5, 6});
    writeEntry(path("S.DTA"), "PLAN", {7, 8, 9}, kDrawingsDirectory);
  }
  // Puts code as the word of index row `row`, entry 1.
  void setCode(int row, const char* code) {
    int st = 0;
    openForWriting(path("S.DTA"), st);
    ASSERT_EQ(st, 0);
    Store_Index.at(row, 1) = textWord(code);
    Close_Store(1);
  }
  // The store named and agreed to be written, as Choose_Store_File asks.
  void nameStore() {
    answerInDialog(path("S.DTA"));
    clickInDialog(pf::kOk);  // write into this file
  }
  int firstRecord(int directory, int entry) {
    Store_File_State.writeIntent = 0;
    int st = 0;
    Open_Store(yv::fixedField(path("S.DTA"), 256), 1, st);
    EXPECT_EQ(st, 0);
    const int f = Store_Index.at(
        directory == kDrawingDirectory ? kRowFirstRecordDrw : kRowFirstRecordSub, entry);
    Close_Store(-1);
    return f;
  }
};

struct RemovalCase {
  const char* name;
  int mode;     // 2 sub-drawings, 1 drawings
  int codeRow;  // the row given a code word (0 none)
  bool asked;   // the code is asked for (and the question cancelled)
  bool removed;
};

class StoreEntryRemoval : public StoreEntryCommands,
                          public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(StoreEntryRemoval, TheEntrysOwnCodeDecides) {
  const RemovalCase& c = GetParam();
  if (c.codeRow != 0) setCode(c.codeRow, "SECR");
  nameStore();
  chooseInDialog(1);  // entry 1
  if (c.asked) {
    clickInDialog(pf::kCancel);  // the code question
  } else {
    clickInDialog(pf::kOk);  // write into this file
    clickInDialog(pf::kOk);  // sure
    chooseInDialog(0);       // no more
  }
  Delete_Store_Entries(c.mode);
  EXPECT_EQ(dialogStepsLeft(), 0) << c.name;
  const int directory = c.mode == 2 ? kSubDirectory : kDrawingDirectory;
  EXPECT_EQ(firstRecord(directory, 1) < 0, c.removed) << c.name;
  EXPECT_GT(firstRecord(kSubDirectory, 2), 0) << c.name << ": the other entry stays";
  if (directory == kDrawingDirectory) { EXPECT_GT(firstRecord(kSubDirectory, 1), 0) << c.name; }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StoreEntryRemoval,
    ::testing::Values(RemovalCase{"sub_drawing_without_code", 2, 0, false, true},
                      RemovalCase{"sub_drawing_read_code_refused", 2, kRowReadCodeSub, true, false},
                      RemovalCase{"drawing_without_code", 1, 0, false, true},
                      // The write code of sub-drawing 1 is not the drawing's: no question.
                      RemovalCase{"drawing_beside_sub_drawing_write_code", 1, kRowWriteCodeSub,
                                  false, true},
                      RemovalCase{"drawing_read_code_refused", 1, kRowReadCodeDrw, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreEntryCommands, AnEmptySlotIsPickedAgain) {
  nameStore();
  chooseInDialog(5);  // never used
  chooseInDialog(0);  // then nothing
  Delete_Store_Entries(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_GT(firstRecord(kSubDirectory, 1), 0);
  EXPECT_GT(firstRecord(kSubDirectory, 2), 0);
}

struct KirnCase {
  const char* name;
  int mode;
  const char* entry;
  const char* code;  // read code of FIRST
  int status;
  bool removed;
};

class StoreEntryKirn : public StoreEntryCommands, public ::testing::WithParamInterface<KirnCase> {};

TEST_P(StoreEntryKirn, TheKirnFormsFindTestAndRemove) {
  const KirnCase& c = GetParam();
  if (c.code != nullptr) {
    setCode(kRowReadCodeSub, c.code);
    clickInDialog(pf::kCancel);  // the code question
  }
  Kirn_Entry_Request.store = path("S.DTA");
  Kirn_Entry_Request.entry = c.entry;
  Delete_Store_Entries(c.mode);
  EXPECT_EQ(dialogStepsLeft(), 0) << c.name;
  EXPECT_EQ(Kirn_Entry_Request.status, c.status) << c.name;
  EXPECT_EQ(firstRecord(kSubDirectory, 1) < 0, c.removed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StoreEntryKirn,
    ::testing::Values(KirnCase{"remove", 111, "FIRST", nullptr, 0, true},
                      KirnCase{"remove_refused_by_its_code", 111, "FIRST", "SECR", 2, false},
                      KirnCase{"remove_missing", 111, "NONE", nullptr, 1, false},
                      KirnCase{"test_present", 112, "FIRST", nullptr, 0, false},
                      KirnCase{"test_missing", 112, "NONE", nullptr, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreEntryCommands, ASwapExchangesEveryIndexWordOfTheTwoEntries) {
  const int first1 = firstRecord(kSubDirectory, 1), first2 = firstRecord(kSubDirectory, 2);
  nameStore();
  chooseInDialog(1);
  chooseInDialog(2);
  clickInDialog(pf::kNo);  // no more
  Swap_Store_Entries(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(firstRecord(kSubDirectory, 1), first2);
  EXPECT_EQ(firstRecord(kSubDirectory, 2), first1);
  EXPECT_EQ(readEntry(path("S.DTA"), "FIRST", 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(readEntry(path("S.DTA"), "SECOND", 3), (std::vector<int>{4, 5, 6}));
  EXPECT_GT(firstRecord(kDrawingDirectory, 1), 0) << "the drawings stay";
}

TEST_F(StoreEntryCommands, ACancelledSecondPickStartsAgainWithTheFirst) {
  const int plan = firstRecord(kDrawingDirectory, 1);
  nameStore();
  chooseInDialog(1);
  chooseInDialog(0);  // the second cancelled
  chooseInDialog(0);  // the first cancelled: the end
  Swap_Store_Entries(1);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(firstRecord(kDrawingDirectory, 1), plan);
}

}  // namespace
