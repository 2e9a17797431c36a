/*
 * Pins down the store file's layout on disk, record by record, and how chains of words grow,
 * shrink, end and fail. Tests build a store in a folder of their own, close it so that the changes
 * reach the file, and then compare its raw big-endian words with literal positions and values.
 * Records are 512 bytes (128 words): the header and index take records 1 to 36, and entry chains
 * start at 37. The open store, its index and its read and write position are shared global state,
 * so a store is opened, positioned, used and closed in that order. Closing with 1 saves; the
 * reading tests close with -1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "database/tests/store_fixture.h"
#include "database/utilities.h"

using namespace yv::test;
using namespace yv::store;

namespace {

// Consecutive values make each word's place in a chain recognisable: a lost, repeated or swapped
// word breaks the sequence at that point.
std::vector<int> iota(int n, int from) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), from);
  return v;
}

class StoreFile : public StoreFolder {};

TEST_F(StoreFile, NewStoreHoldsHeaderAndBothIndexBlocks) {
  Store_Access_Codes.own = "OWNR";
  Init_New_Store(0);
  // Set after Init_New_Store, and this is the word the header ends up with: word 123 is checked
  // for ABCD, not for the OWNR assigned before the call.
  Store_File_State.accessWord = textWord("ABCD");
  int st = 0;
  Open_Store(yv::fixedField(path("NEW.DTA"), 256), 2, st);
  ASSERT_EQ(st, 0);
  Close_Store(1);
  const auto b = bytesOf(path("NEW.DTA"));
  ASSERT_EQ(b.size(), 36u * 512u);
  EXPECT_EQ(fileWord(b, 1, 121), 37);
  EXPECT_EQ(fileWord(b, 1, 122), 0);
  EXPECT_EQ(fileWord(b, 1, 124), 25);
  // A text word: the first character in the lowest byte, so the file shows
  // the four characters in reverse order.
  const std::size_t code = (123 - 1) * 4;
  EXPECT_EQ(std::string(b.begin() + code, b.begin() + code + 4), "DCBA");
  // Apart from header words 121 to 124, a new store must be zero throughout, so a stray word in
  // either index block fails here with its record and word.
  for (int r = 1; r <= 36; ++r) {
    for (int w = 1; w <= 128; ++w) {
      if (!(r == 1 && w >= 121 && w <= 124)) { ASSERT_EQ(fileWord(b, r, w), 0) << r << " " << w; }
    }
  }
  // No private copy is left beside the store.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir_)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(StoreFile, IndexRowsLieInTheirRecords) {
  makeStore(path("ROWS.DTA"));
  int st = 0;
  openForWriting(path("ROWS.DTA"), st);
  ASSERT_EQ(st, 0);
  // Each row gets its own value in column 7, so a row stored in the wrong record is identified by
  // the number found there. Row 5, for example, holds 1005 and must turn up as word 7 of record
  // 25.
  for (int r = 1; r <= kRows; ++r) Store_Index.at(r, 7) = 1000 + r;
  Close_Store(1);
  const auto b = bytesOf(path("ROWS.DTA"));
  EXPECT_EQ(fileWord(b, 1, 7), 1001);
  for (int rec = 2; rec <= 24; ++rec)
    EXPECT_EQ(fileWord(b, rec, 7), 1000 + indexBlock1Row(rec)) << rec;
  const int block2[12] = {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(fileWord(b, 25 + k, 7), 1000 + block2[k]) << k;
  // Read back into memory.
  Store_Index.clear();
  Open_Store(yv::fixedField(path("ROWS.DTA"), 256), 1, st);
  ASSERT_EQ(st, 0);
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(Store_Index.at(r, 7), 1000 + r);
  Close_Store(-1);
}

struct ChainCase {
  int words;
  int records;
  int lastWord;  // position of the last data word in the last record
};

class ChainLength : public StoreFolder, public ::testing::WithParamInterface<ChainCase> {};

// A record carries 124 data words, so 300 words need three records: 124 + 124 + 52. Word 127 is 0
// while the chain goes on and -99999 in its last record; word 128 links to the next record, or is
// 0 at the end.
TEST_P(ChainLength, RecordsAndEndWords) {
  const ChainCase c = GetParam();
  makeStore(path("C.DTA"));
  const int first = writeEntry(path("C.DTA"), "ONE", iota(c.words, 1));
  EXPECT_EQ(first, 37);
  const auto b = bytesOf(path("C.DTA"));
  ASSERT_EQ(b.size(), static_cast<std::size_t>(36 + c.records) * 512u);
  EXPECT_EQ(fileWord(b, 1, 121), 37 + c.records);
  EXPECT_EQ(fileWord(b, 1, 122), 1);
  EXPECT_EQ(fileWord(b, 1, 1), 37);  // index row 1, entry 1
  int expect = 1;
  for (int r = 0; r < c.records; ++r) {
    const int rec = 37 + r;
    const bool last = r == c.records - 1;
    const int n = last ? c.lastWord : 124;
    for (int w = 1; w <= n; ++w) ASSERT_EQ(fileWord(b, rec, w), expect++);
    if (last) {
      // The unused rest of the last record is filled with -999 up to word 126. With 124 data words
      // only 125 and 126 are left to fill.
      for (int w = n + 1; w <= 126; ++w) EXPECT_EQ(fileWord(b, rec, w), -999);
      EXPECT_EQ(fileWord(b, rec, 127), -99999);
      EXPECT_EQ(fileWord(b, rec, 128), 0);
    } else {
      for (int w : {125, 126}) EXPECT_EQ(fileWord(b, rec, w), -999);
      EXPECT_EQ(fileWord(b, rec, 127), 0);
      EXPECT_EQ(fileWord(b, rec, 128), rec + 1);
    }
  }
  EXPECT_EQ(readEntry(path("C.DTA"), "ONE", c.words), iota(c.words, 1));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ChainLength,
                         ::testing::Values(ChainCase{1, 1, 1}, ChainCase{124, 1, 124},
                                           ChainCase{125, 2, 1}, ChainCase{248, 2, 124},
                                           ChainCase{300, 3, 52}));

// The longer chain needs 620 words, or five records. It keeps 37 to 39, leaves B's record 40 alone
// and goes on at 42, so record 41 belongs to neither chain and the next free record moves from 41
// to 44.
TEST_F(StoreFile, RewritingLongerReusesTheOldRecordsThenContinuesPastTheEnd) {
  makeStore(path("R.DTA"));
  writeEntry(path("R.DTA"), "A", iota(3 * 124, 1));       // records 37-39
  writeEntry(path("R.DTA"), "B", iota(10, 5000));         // record 40
  writeEntry(path("R.DTA"), "A", iota(5 * 124, 100000));  // 37-39, then past the next free record
  const auto b = bytesOf(path("R.DTA"));
  EXPECT_EQ(fileWord(b, 37, 128), 38);
  EXPECT_EQ(fileWord(b, 38, 128), 39);
  EXPECT_EQ(fileWord(b, 39, 128), 42);  // after the next free record (41)
  EXPECT_EQ(fileWord(b, 42, 128), 43);
  EXPECT_EQ(fileWord(b, 43, 128), 0);
  EXPECT_EQ(fileWord(b, 1, 121), 44);
  EXPECT_EQ(readEntry(path("R.DTA"), "A", 5 * 124), iota(5 * 124, 100000));
  EXPECT_EQ(readEntry(path("R.DTA"), "B", 10), iota(10, 5000));
}

// Words 125 and 126 of a record carry no data: a chain written after a read
// of another chain is still the same chain byte for byte.
TEST_F(StoreFile, AChainWrittenAfterAReadHasTheSameBytes) {
  makeStore(path("A.DTA"));
  writeEntry(path("A.DTA"), "A", iota(3 * 124, 1));
  makeStore(path("B.DTA"));
  // The filler differs from both A's numbers and the -999 padding, so anything left over from this
  // chain would show up in the byte comparison.
  writeEntry(path("B.DTA"), "OTHER", std::vector<int>(2 * 124 + 7, 0x41424344));
  readEntry(path("B.DTA"), "OTHER", 2 * 124 + 7);
  makeStore(path("C.DTA"));
  writeEntry(path("C.DTA"), "A", iota(3 * 124, 1));
  EXPECT_EQ(bytesOf(path("C.DTA")), bytesOf(path("A.DTA")));
}

// The shortened chain ends in record 37, but its link becomes -38: the minus sign marks the end
// while still remembering the old tail. The next free record stays 40, and the later 249-word
// rewrite turns the link positive and takes 38 and 39 back without growing the file.
TEST_F(StoreFile, RewritingShorterLinksTheOldTailForLaterReuse) {
  makeStore(path("S.DTA"));
  writeEntry(path("S.DTA"), "A", iota(3 * 124, 1));
  writeEntry(path("S.DTA"), "A", iota(10, 7));
  auto b = bytesOf(path("S.DTA"));
  EXPECT_EQ(fileWord(b, 37, 128), -38);
  EXPECT_EQ(fileWord(b, 37, 127), -99999);
  EXPECT_EQ(fileWord(b, 1, 121), 40);
  // A later longer rewrite takes the tail again.
  writeEntry(path("S.DTA"), "A", iota(2 * 124 + 1, 9));
  b = bytesOf(path("S.DTA"));
  EXPECT_EQ(fileWord(b, 37, 128), 38);
  EXPECT_EQ(fileWord(b, 38, 128), 39);
  EXPECT_EQ(fileWord(b, 39, 128), 0);
  EXPECT_EQ(readEntry(path("S.DTA"), "A", 2 * 124 + 1), iota(2 * 124 + 1, 9));
}

TEST_F(StoreFile, DoublesGoHighWordFirstAndTextsKeepTheirCharacters) {
  makeStore(path("D.DTA"));
  int st = 0;
  openForWriting(path("D.DTA"), st);
  int first = 0;
  std::string n = yv::fixedField("REALS", 32);
  Store_Directory(first, 1, n, 0);
  Set_Store_Word_Pos(0);
  Put_Store_Double_U(1.5);
  Put_Store_Chars_V(2, "PLAN A");
  VFLBUF();
  Close_Store(1);
  const auto b = bytesOf(path("D.DTA"));
  EXPECT_EQ(fileWord(b, first, 1), 0x3ff80000);
  EXPECT_EQ(fileWord(b, first, 2), 0);
  // Byte 8 of the record is word 3, just after the two words of the double. The text is padded to
  // eight characters and each group of four is reversed: "PLAN" gives "NALP" and " A  " gives "  A
  // ".
  const std::size_t at = static_cast<std::size_t>((first - 1) * 512 + 8);
  EXPECT_EQ(std::string(b.begin() + at, b.begin() + at + 8), "NALP  A ");
  // Back through both reader families.
  Open_Store(yv::fixedField(path("D.DTA"), 256), 1, st);
  Set_Store_Record(first);
  // A position beyond the 128 words of a record makes the next read begin with the first word of
  // the record just set.
  Set_Store_Word_Pos(999);
  double x = 0;
  Read_Chain_Double(x);
  EXPECT_EQ(x, 1.5);
  std::string t;
  Read_Chars4_Words(2, t);
  EXPECT_EQ(t, "PLAN A  ");
  int w = 0;
  Read_Store_Word(w);
  EXPECT_EQ(w, -999);
  Close_Store(-1);
}

TEST_F(StoreFile, AReadPastTheChainGivesTheEndWordForeverAndNeverStops) {
  makeStore(path("E.DTA"));
  // Exactly one full record, so the 125th read is the first that has to follow the link.
  writeEntry(path("E.DTA"), "A", iota(124, 1));
  int st = 0;
  Open_Store(yv::fixedField(path("E.DTA"), 256), 1, st);
  Set_Store_Record(37);
  Set_Store_Word_Pos(999);
  int w = 0;
  for (int i = 0; i < 124; ++i) Read_Store_Word(w);
  EXPECT_EQ(w, 124);
  EXPECT_FALSE(chainReadFailed());
  Read_Store_Word(w);  // link 0: there is no next record
  EXPECT_EQ(w, -999);
  EXPECT_TRUE(chainReadFailed());
  // The other reader meets the same ended chain: the failure belongs to the shared state, not to
  // the function that ran into it.
  for (int i = 0; i < 50; ++i) {
    Read_Chain_Word(w);
    ASSERT_EQ(w, -999);
  }
  Close_Store(-1);
}

TEST_F(StoreFile, AFailedWriteStopsEveryLaterPut) {
  makeStore(path("W.DTA"));
  int st = 0;
  openForWriting(path("W.DTA"), st);
  int first = 0;
  std::string n = yv::fixedField("A", 32);
  Store_Directory(first, 1, n, 0);
  Set_Store_Word_Pos(0);
  Store_File_State.currentRecord = 0;  // a record that cannot be written
  // More than the 124 data words of a record, so the full buffer has to be written out during the
  // loop and the write to record 0 fails there.
  for (int i = 0; i < 130; ++i) UFILBF(i);
  EXPECT_NE(Store_Io_Error, 0);
  const int pos = Store_File_State.wordPos;
  UFILBF(1);
  UFLBUF();
  // An unchanged position shows that the put and the flush after the failure did nothing.
  EXPECT_EQ(Store_File_State.wordPos, pos);
  Close_Store(1);  // a failed save is not committed
  // The file is still the 36 records of an empty store, and the entry count in header word 122 is
  // still 0, although the store was closed with 1.
  EXPECT_EQ(bytesOf(path("W.DTA")).size(), 36u * 512u);
  EXPECT_EQ(fileWord(bytesOf(path("W.DTA")), 1, 122), 0);
}

TEST_F(StoreFile, OlderStoreGetsIndexBlock2AfterItsNextFreeRecord) {
  makeStore(path("OLD.DTA"));
  writeEntry(path("OLD.DTA"), "A", iota(5, 1));
  // Make it a store of an older version: header word 124 = 0.
  {
    // Opening for both input and output keeps the existing contents; output alone would truncate
    // the store. The enclosing block closes the stream, so the change is in the file before
    // Open_Store reads it.
    std::fstream f(path("OLD.DTA"), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((124 - 1) * 4);
    const char zero[4] = {0, 0, 0, 0};
    f.write(zero, 4);
  }
  int st = 0;
  Open_Store(yv::fixedField(path("OLD.DTA"), 256), 1, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(Store_File_State.indexBlock2, 39);
  // The five words took record 37, which left 38 as next free. The twelve records of the second
  // index block then lie at 39 to 50, so the next free one is 51.
  EXPECT_EQ(Store_File_State.nextFree, 38 + 13);
  Close_Store(-1);
}

class BadStore : public StoreFolder, public ::testing::WithParamInterface<int> {};

TEST_P(BadStore, IsRefusedWithAMessage) {
  std::vector<unsigned char> bytes;
  switch (GetParam()) {
    case 0: bytes = {}; break;                    // empty
    case 1: bytes.assign(100, 7); break;          // truncated header
    case 2: bytes.assign(36 * 512, 0xff); break;  // garbage words
    case 3:
      bytes.assign(512, 0);
      // Byte 483 is the low byte of header word 121, so the header gives a plausible next free
      // record of 37 while the file ends after record 1.
      bytes[480 + 3] = 37;
      break;  // header only, no index
  }
  // The temporary stream is closed at the end of this statement, so the whole file is written
  // before it is opened as a store.
  std::ofstream(path("BAD.DTA"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  int st = 0;
  Open_Store(yv::fixedField(path("BAD.DTA"), 256), 1, st);
  EXPECT_EQ(st, 1);
  EXPECT_FALSE(storeOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, BadStore, ::testing::Values(0, 1, 2, 3));

}  // namespace
