// The record copy of a held drawing: the first read copies every record it
// reads; a later read without a display list takes them from the copy and
// opens no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <vector>

#include "database/held_drawings.h"
#include "database/tests/store_fixture.h"
#include "symbols/held_drawing_table.h"

using namespace yv::test;
using namespace yv::store;

namespace {

class HeldRecordCopy : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    Release_Held_Drawing(0);
  }
  void TearDown() override {
    Held_Drawing_Current.state = yv::held_state::kNone;
    Release_Held_Drawing(0);
    StoreFolder::TearDown();
  }
  static std::vector<int> words(int n) {
    std::vector<int> w(static_cast<std::size_t>(n));
    std::iota(w.begin(), w.end(), 1);
    return w;
  }
  // Reads n words with the reader where it stands.
  static std::vector<int> readWords(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      int w = 0;
      Read_Store_Word(w);
      out.push_back(w);
    }
    return out;
  }
};

TEST_F(HeldRecordCopy, TheFirstReadCopiesItsRecordsAndTheNextReadsTheCopy) {
  const std::string file = path("D.DTA");
  makeStore(file);
  const std::vector<int> chain = words(3 * kDataWords);
  writeEntry(file, "PLAN", chain);

  int index = 0;
  Find_Held_Drawing(file + "|PLAN", index, 1);
  ASSERT_EQ(Held_Drawing_Current.state, yv::held_state::kNew);
  ASSERT_GT(positionAtEntry(file, "PLAN"), 0);
  EXPECT_EQ(readWords(3 * kDataWords), chain);
  Close_Store(-1);
  EXPECT_EQ(Held_Drawing_Current.recordCount, 3);
  Store_Held_Drawing_Entry();

  // The display list is dropped (a layer changed): the next draw reads the
  // copy. The file is gone, so nothing can come from it.
  Release_Held_Drawing(1);
  std::filesystem::remove(file);
  Held_Drawing_Current.state = yv::held_state::kNone;
  Find_Held_Drawing(file + "|PLAN", index, 1);
  ASSERT_EQ(Held_Drawing_Current.state, yv::held_state::kFoundWithoutList);
  Store_File_State.wordPos = kReadStart;
  Store_File_State.currentRecord = 40;  // where the chain began in the file
  EXPECT_EQ(readWords(3 * kDataWords), chain);
  EXPECT_FALSE(chainReadFailed());
  // Past the records held the read fails as past the end of a file.
  EXPECT_EQ(readWords(kDataWords + 1).back(), kFillerWord);
  EXPECT_TRUE(chainReadFailed());
  EXPECT_EQ(Held_Drawing_Current.recordCount, 3);
}

TEST_F(HeldRecordCopy, ReadsOutsideAHeldDrawingCopyNothing) {
  const std::string file = path("D.DTA");
  makeStore(file);
  writeEntry(file, "PLAN", words(2 * kDataWords));
  int index = 0;
  Find_Held_Drawing(file + "|PLAN", index, 1);
  Store_Held_Drawing_Entry();
  Held_Drawing_Current.state = yv::held_state::kNone;  // the instance ended
  ASSERT_GT(positionAtEntry(file, "PLAN"), 0);
  readWords(2 * kDataWords);
  Close_Store(-1);
  EXPECT_EQ(Held_Drawing_Current.recordCount, 0);
  std::int32_t record[128] = {};
  Get_Store_Record(Held_Drawing_Current.recordCopy, 1, record);
  EXPECT_EQ(record[0], 0) << "the copy stays empty";
}

}  // namespace
