// Cleaning a drawing store: the live chains of both directories follow one
// another from record 37 in entry or name order, removed entries and the
// tails of rewritten chains are dropped, the header and index words are
// those of a fresh store, and a broken chain leaves no target behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/store_maintenance.h"
#include "database/tests/store_fixture.h"

using namespace yv::test;
using namespace yv::store;

namespace {

class StoreCleaning : public StoreFolder {
 protected:
  static std::vector<int> words(int n, int base) {
    std::vector<int> w;
    for (int i = 0; i < n; ++i) w.push_back(base + i);
    return w;
  }
  // Marks the named entry removed, as a deletion does.
  void removeEntry(const std::string& file, const std::string& name, int directory) {
    int st = 0;
    openForWriting(file, st);
    ASSERT_EQ(st, 0);
    const int row = directory == kDrawingsDirectory ? kRowFirstRecordDrw : kRowFirstRecordSub;
    bool found = false;
    for (int e = 1; e <= kEntries; ++e) {
      std::string n(kNameChars, ' ');
      Get_Entry_Name(e, n, directory == kDrawingsDirectory ? kDrawingDirectory : kSubDirectory);
      if (Store_Index.at(row, e) > 0 && yv::usedText(n) == name) {
        Store_Index.at(row, e) = -Store_Index.at(row, e);
        found = true;
      }
    }
    EXPECT_TRUE(found) << name;
    Close_Store(1);
  }
  // The store of the cleaning cases: sub-drawings GAMMA (rewritten shorter,
  // leaving a tail), ALPHA, BETA (removed) and DELTA; drawings PLAN and
  // ELEVATION (removed) and SECTION.
  void makeUsedStore(const std::string& file) {
    makeStore(file);
    writeEntry(file, "GAMMA", words(700, 1000));
    writeEntry(file, "ALPHA", words(130, 2000));
    writeEntry(file, "BETA", words(50, 3000));
    writeEntry(file, "DELTA", words(250, 4000));
    writeEntry(file, "GAMMA", words(200, 5000));
    writeEntry(file, "PLAN", words(10, 6000), kDrawingsDirectory);
    writeEntry(file, "ELEVATION", words(300, 7000), kDrawingsDirectory);
    writeEntry(file, "SECTION", words(125, 8000), kDrawingsDirectory);
    removeEntry(file, "BETA", kSubDrawingsDirectory);
    removeEntry(file, "ELEVATION", kDrawingsDirectory);
  }
  int clean(bool sortSub, bool sortDrawings) {
    return cleanStoreInto(path("USED.DTA"), path("NEW.DTA"), sortSub, sortDrawings, order_, count_);
  }
  // The chain from first: its records, checking that each links to the next.
  static std::vector<int> chainOf(const std::vector<unsigned char>& b, int first) {
    std::vector<int> records;
    for (int r = first; r > 0 && records.size() < 100; r = fileWord(b, r, kLinkWord)) {
      records.push_back(r);
      const int link = fileWord(b, r, kLinkWord);
      if (link > 0) { EXPECT_EQ(link, r + 1) << "record " << r; }
    }
    return records;
  }
  int order_[kEntries + 1] = {};
  int count_ = 0;
};

struct OrderCase {
  const char* name;
  bool sortSub, sortDrawings;
  std::vector<std::string> subNames;  // entries 1.. of directory 1 after cleaning
  std::vector<int> oldNumbers;        // the renumbering handed on
  std::vector<std::string> drawingNames;
  int highest;
};

class StoreCleaningOrders : public StoreCleaning,
                            public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StoreCleaningOrders, ChainsFollowOneAnotherAndEveryEntryReadsBack) {
  const OrderCase& c = GetParam();
  makeUsedStore(path("USED.DTA"));
  const auto before = bytesOf(path("USED.DTA"));
  ASSERT_EQ(clean(c.sortSub, c.sortDrawings), 0);
  EXPECT_EQ(bytesOf(path("USED.DTA")), before) << "the source never changes";
  const auto b = bytesOf(path("NEW.DTA"));
  // Names and chains, directory by directory, in record order from 37.
  int expectNext = kNewStoreNextFree;
  for (int d : {kSubDirectory, kDrawingDirectory}) {
    const auto& names = d == kSubDirectory ? c.subNames : c.drawingNames;
    int st = 0;
    Store_File_State.writeIntent = 0;
    Open_Store(yv::fixedField(path("NEW.DTA"), 256), 1, st);
    ASSERT_EQ(st, 0);
    const int row = d == kSubDirectory ? kRowFirstRecordSub : kRowFirstRecordDrw;
    std::vector<std::string> seen;
    std::vector<int> firsts;
    for (int e = 1; e <= kEntries; ++e) {
      if (Store_Index.at(row, e) < 1) {
        seen.push_back("");
        continue;
      }
      std::string n(kNameChars, ' ');
      Get_Entry_Name(e, n, d);
      seen.push_back(yv::usedText(n));
      firsts.push_back(Store_Index.at(row, e));
    }
    Close_Store(-1);
    while (!seen.empty() && seen.back().empty()) seen.pop_back();
    EXPECT_EQ(seen, names) << c.name << " directory " << d;
    for (int first : firsts) {
      EXPECT_EQ(first, expectNext) << c.name;
      const auto chain = chainOf(b, first);
      ASSERT_FALSE(chain.empty());
      EXPECT_EQ(fileWord(b, chain.back(), kLinkWord), 0) << "the last record ends the chain";
      expectNext = chain.back() + 1;
    }
  }
  EXPECT_EQ(fileWord(b, 1, kHdrNextFree), expectNext) << "one past the last record";
  EXPECT_EQ(fileWord(b, 1, kHdrIndexBlock2), kNewIndexBlock2);
  EXPECT_EQ(fileWord(b, 1, kHdrHighestEntry), c.highest);
  EXPECT_EQ(static_cast<int>(b.size()), (expectNext - 1) * kRecordBytes) << "no tail is copied";
  EXPECT_EQ(std::vector<int>(order_, order_ + count_), c.oldNumbers);
  // Every entry reads back as it was written.
  EXPECT_EQ(readEntry(path("NEW.DTA"), "GAMMA", 200), words(200, 5000));
  EXPECT_EQ(readEntry(path("NEW.DTA"), "ALPHA", 130), words(130, 2000));
  EXPECT_EQ(readEntry(path("NEW.DTA"), "DELTA", 250), words(250, 4000));
  EXPECT_EQ(readEntry(path("NEW.DTA"), "PLAN", 10, kDrawingsDirectory), words(10, 6000));
  EXPECT_EQ(readEntry(path("NEW.DTA"), "SECTION", 125, kDrawingsDirectory), words(125, 8000));
  EXPECT_TRUE(readEntry(path("NEW.DTA"), "BETA", 1).empty()) << "a removed entry is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, StoreCleaningOrders,
    ::testing::Values(
        // Entry numbers stay; the removed entry 3 becomes a never-used one.
        // The highest entry counts the drawings too (entry 3 of directory 2).
        OrderCase{"entry order",
                  false,
                  false,
                  {"GAMMA", "ALPHA", "", "DELTA"},
                  {1, 2, 4},
                  {"PLAN", "", "SECTION"},
                  4},
        OrderCase{
            "names", true, true, {"ALPHA", "DELTA", "GAMMA"}, {2, 4, 1}, {"PLAN", "SECTION"}, 3},
        OrderCase{"sub-drawings by name",
                  true,
                  false,
                  {"ALPHA", "DELTA", "GAMMA"},
                  {2, 4, 1},
                  {"PLAN", "", "SECTION"},
                  3}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
      return n;
    });

// The store's highest entry once came from directory 1 alone: a drawing
// entry above it was then beyond the store's reach.
TEST_F(StoreCleaning, TheHighestEntryIsTheHighestLiveEntryOfBothDirectories) {
  makeStore(path("USED.DTA"));
  writeEntry(path("USED.DTA"), "ONLY", words(5, 1));
  for (const char* n : {"D1", "D2", "D3", "D4", "D5"})
    writeEntry(path("USED.DTA"), n, words(5, 9), kDrawingsDirectory);
  ASSERT_EQ(clean(false, false), 0);
  const auto b = bytesOf(path("NEW.DTA"));
  EXPECT_EQ(fileWord(b, 1, kHdrHighestEntry), 5);
  EXPECT_EQ(readEntry(path("NEW.DTA"), "D5", 5, kDrawingsDirectory), words(5, 9));
}

TEST_F(StoreCleaning, ChainsThatLoopOrLeaveTheFileStopTheCleaningAndWriteNoTarget) {
  const struct {
    const char* name;
    int link;  // the new word 128 of GAMMA's first record; 0 its own record
  } cases[] = {{"loops", 0}, {"leaves the file", 100000}};
  for (const auto& c : cases) {
    makeStore(path("USED.DTA"));
    const int first = writeEntry(path("USED.DTA"), "GAMMA", words(300, 1));
    putFileWord(path("USED.DTA"), first, kLinkWord, c.link == 0 ? first : c.link);
    yv::resetPromptLine();
    EXPECT_EQ(clean(false, false), 2) << c.name;
    EXPECT_FALSE(std::filesystem::exists(path("NEW.DTA"))) << c.name;
    bool told = false;
    for (const auto& line : yv::shownMessageLines())
      told = told || line.find("(In DRFLCL)") != std::string::npos;
    EXPECT_TRUE(told) << c.name;
    EXPECT_FALSE(storeOpen()) << c.name;
  }
}

TEST_F(StoreCleaning, AFailedCleaningLeavesAnOlderTargetAsItWas) {
  makeStore(path("NEW.DTA"));
  writeEntry(path("NEW.DTA"), "OLD", words(20, 1));
  const auto old = bytesOf(path("NEW.DTA"));
  makeStore(path("USED.DTA"));
  const int first = writeEntry(path("USED.DTA"), "GAMMA", words(300, 1));
  putFileWord(path("USED.DTA"), first, kLinkWord, first);
  EXPECT_EQ(clean(false, false), 2);
  EXPECT_EQ(bytesOf(path("NEW.DTA")), old);
}

TEST_F(StoreCleaning, AMissingSourceIsNotCleaned) {
  EXPECT_EQ(clean(false, false), 1);
  EXPECT_FALSE(std::filesystem::exists(path("NEW.DTA")));
}

TEST_F(StoreCleaning, ARefusedAccessCodeStopsTheCleaningOfThatStore) {
  makeStore(path("USED.DTA"));
  writeEntry(path("USED.DTA"), "GAMMA", words(30, 1));
  putFileWord(path("USED.DTA"), 1, kHdrAccessCode, textWord("SECR"));
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the code question
  EXPECT_EQ(clean(false, false), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(std::filesystem::exists(path("NEW.DTA")));
}

TEST(RemapIndexColumns, MovesEveryRowOfTheDirectoryAndClearsTheRest) {
  Store_Index.clear();
  const auto rows = entryRows(kSubDirectory);
  for (int r : rows)
    for (int e = 1; e <= kEntries; ++e) Store_Index.at(r, e) = r * 1000 + e;
  Store_Index.at(kRowFirstRecordDrw, 1) = 77;  // another directory's row
  const int order[] = {5, 2, 9};
  Remap_Index_Columns(rows, order, 3);
  for (int r : rows) {
    EXPECT_EQ(Store_Index.at(r, 1), r * 1000 + 5) << r;
    EXPECT_EQ(Store_Index.at(r, 2), r * 1000 + 2) << r;
    EXPECT_EQ(Store_Index.at(r, 3), r * 1000 + 9) << r;
    for (int e = 4; e <= kEntries; ++e) EXPECT_EQ(Store_Index.at(r, e), 0) << r << " " << e;
  }
  EXPECT_EQ(Store_Index.at(kRowFirstRecordDrw, 1), 77);
  Store_Index.clear();
}

TEST(EntryRows, EachDirectoryHasItsOwnEighteenRows) {
  std::vector<int> all;
  for (int d : {kSubDirectory, kDrawingDirectory})
    for (int r : entryRows(d)) all.push_back(r);
  std::sort(all.begin(), all.end());
  std::vector<int> expected;
  for (int r = 1; r <= kRows; ++r) expected.push_back(r);
  EXPECT_EQ(all, expected);
}

}  // namespace

namespace {

TEST(NameSlot, KeepsAndRestoresTheProposedFileName) {
  File_Prompt_State.proposed = yv::fixedField("/data/FIRST.DTA", 256);
  Name_Slot(1, 3);
  File_Prompt_State.proposed = yv::fixedField("/data/OTHER.DTA", 256);
  Name_Slot(1, 9);  // no such slot: nothing kept
  Name_Slot(2, 3);
  EXPECT_EQ(yv::usedText(File_Prompt_State.proposed), "/data/FIRST.DTA");
  EXPECT_EQ(File_Prompt_State.proposed.size(), 256u);
  Store_Cleaning_State = Store_Cleaning_State_Record{};
  File_Prompt_State = File_Prompt_State_Record{};
}

}  // namespace
