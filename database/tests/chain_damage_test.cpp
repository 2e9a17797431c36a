// A damaged link word ends a chain read with "Record cannot be read" naming
// the record: a chain never goes round for ever and never leaves the file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <numeric>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/tests/store_fixture.h"

using namespace yv::test;
using namespace yv::store;

namespace {

class ChainDamage : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    StoreFolder::TearDown();
  }
  // n words counting up from the first.
  static std::vector<int> run(int n, int first) {
    std::vector<int> words(static_cast<std::size_t>(n));
    std::iota(words.begin(), words.end(), first);
    return words;
  }
  static bool shown(const std::string& text) {
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

struct DamagedLink {
  const char* what;
  int record;  // 0, 1 or 2: which of the chain's three records
  int link;    // the link word it gets; below 1: a record number relative to the first
  bool relative;
  const char* named;  // the record number the message names ("" : the link itself)
};

TEST_F(ChainDamage, EveryDamagedLinkEndsTheReadAndNamesTheRecord) {
  const DamagedLink cases[] = {
      {"a record linking to itself", 1, 1, true, ""},
      {"a link back to the chain's first record", 2, 0, true, ""},
      {"a negative link back into the chain", 2, -1, true, ""},
      {"a link past the end of the file", 0, 100000, false, "100000"},
      {"the largest link word", 1, INT_MAX, false, "2147483647"},
      {"the link word without an absolute value", 0, INT_MIN, false, "-2147483648"},
  };
  for (const DamagedLink& c : cases) {
    SCOPED_TRACE(c.what);
    resetStoreState();
    yv::clearTextWindowLines();
    const std::string file = path(std::string("L") + std::to_string(c.record) + ".DTA");
    makeStore(file);
    std::vector<int> words(3 * 124);
    std::iota(words.begin(), words.end(), 1);
    const int first = writeEntry(file, "A", words);
    int link = c.link;
    if (c.relative) link = link < 0 ? -(first - link - 1) : first + link;
    putFileWord(file, first + c.record, kLinkWord, link);
    ASSERT_GT(positionAtEntry(file, "A"), 0);
    int w = 0, read = 0;
    // Far more reads than the chain has words: a loop would never end them.
    for (int i = 0; i < 10 * 3 * 124 && !chainReadFailed(); ++i) {
      Read_Store_Word(w);
      if (!chainReadFailed()) ++read;
    }
    Close_Store(-1);
    EXPECT_TRUE(chainReadFailed());
    EXPECT_EQ(w, kFillerWord);
    EXPECT_EQ(read, (c.record + 1) * 124);
    const std::string named =
        *c.named ? c.named : std::to_string(c.relative ? std::abs(link) : link);
    // The reader keeps what went wrong for the reader of the drawing, which
    // tells the user once; it says nothing itself.
    EXPECT_EQ(std::to_string(yv::store::lastChainFault().record), named);
    EXPECT_FALSE(shown("Record cannot be read")) << named;
  }
}

TEST_F(ChainDamage, AChainReadAgainFromItsStartIsNoLoop) {
  makeStore(path("S.DTA"));
  std::vector<int> words(2 * 124 + 5);
  std::iota(words.begin(), words.end(), 1);
  writeEntry(path("S.DTA"), "A", words);
  EXPECT_EQ(readEntry(path("S.DTA"), "A", 253), words);
  // The same chain a second time, and the restart of a record already read.
  const int first = positionAtEntry(path("S.DTA"), "A");
  ASSERT_GT(first, 0);
  int w = 0;
  for (int i = 0; i < 130; ++i) Read_Store_Word(w);
  EXPECT_EQ(w, 130);
  Read_Store_Word_At(w, 1);
  EXPECT_EQ(w, 131);
  for (int i = 131; i < 253; ++i) Read_Store_Word(w);
  EXPECT_EQ(w, 253);
  EXPECT_FALSE(chainReadFailed());
  Set_Store_Record(first);
  Set_Store_Word_Pos(999);
  Read_Chain_Word(w);
  EXPECT_EQ(w, 1);
  EXPECT_FALSE(chainReadFailed());
  Close_Store(-1);
}

// Rewriting an entry follows its old chain to reuse the records; a damaged
// link there never leads the writer over the header, the index or a record
// it has just written, and the other entry stays as it was.
TEST_F(ChainDamage, ARewriteOverADamagedOldChainOverwritesNothingElse) {
  struct Case {
    const char* what;
    int link;  // for the old chain's second record; -1: that record itself
  } const cases[] = {
      {"the header", 1}, {"an index record", 5}, {"index block 2", 30}, {"the record itself", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetStoreState();
    const std::string file = path("R.DTA");
    std::filesystem::remove(file);
    makeStore(file);
    const auto old = run(3 * 124, 1), other = run(2 * 124, 5000), fresh = run(6 * 124, 90000);
    const int first = writeEntry(file, "A", old);
    writeEntry(file, "B", other);
    const int link = c.link == -1 ? first + 1 : c.link;
    putFileWord(file, first + 1, kLinkWord, link);
    writeEntry(file, "A", fresh);
    EXPECT_EQ(readEntry(file, "A", static_cast<int>(fresh.size())), fresh);
    EXPECT_EQ(readEntry(file, "B", static_cast<int>(other.size())), other);
  }
}

// A link of the old chain into another entry's chain would make the rewrite
// overwrite that entry: the save ends there with "Record cannot be read"
// naming the record, the store file stays as it was and both entries read.
TEST_F(ChainDamage, ARewriteWhoseOldChainLeadsIntoAnotherEntryEndsTheSave) {
  struct Case {
    const char* what;
    int from;      // which record of A's old chain gets the damaged link
    int to;        // which record of B's chain it names
    bool sign;     // the link word negated (an old chain's tail link)
    bool deleted;  // the other entry was deleted
  } const cases[] = {{"into the other chain's first record", 1, 0, false, false},
                     {"into the middle of the other chain", 0, 1, false, false},
                     {"a tail link into the other chain", 2, 1, true, false},
                     {"into a deleted entry's chain", 1, 0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetStoreState();
    yv::clearTextWindowLines();
    const std::string file = path("O.DTA");
    std::filesystem::remove(file);
    makeStore(file);
    const auto old = run(3 * 124, 1), other = run(3 * 124, 5000), fresh = run(6 * 124, 90000);
    const int first = writeEntry(file, "A", old);
    const int otherFirst = writeEntry(file, "B", other);
    if (c.deleted) {
      // Entry 2's chain stays in the file for its slot to take again.
      putFileWord(file, 1, 2, -otherFirst);
    }
    const int target = otherFirst + c.to;
    putFileWord(file, first + c.from, kLinkWord, c.sign ? -target : target);
    const auto before = bytesOf(file);
    int st = 0;
    openForWriting(file, st);
    ASSERT_EQ(st, 0);
    int at = 0;
    std::string n = yv::fixedField("A", 32);
    Store_Directory(at, kSubDrawingsDirectory, n, 0);
    ASSERT_EQ(at, first);
    Set_Store_Word_Pos(0);
    for (int w : fresh) UFILBF(w);
    UFLBUF();
    EXPECT_NE(Store_Io_Error, 0);
    Close_Store(1);
    EXPECT_TRUE(shown("Record cannot be read:  " + std::to_string(target)));
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(readEntry(file, "A", (c.from + 1) * 124), run((c.from + 1) * 124, 1));
    if (!c.deleted) { EXPECT_EQ(readEntry(file, "B", static_cast<int>(other.size())), other); }
  }
}

}  // namespace

namespace {

// A header whose record words lie beyond any store is refused before
// anything else is read, and the store named before stays the current one.
TEST_F(ChainDamage, AHeaderNamingRecordsBeyondAnyStoreIsRefused) {
  struct Case {
    const char* what;
    int word;
    std::int32_t value;
  } const cases[] = {{"next free record", kHdrNextFree, INT_MAX},
                     {"next free record", kHdrNextFree, (1 << 30) + 1},
                     {"index block 2", kHdrIndexBlock2, INT_MAX},
                     {"index block 2", kHdrIndexBlock2, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value));
    resetStoreState();
    const std::string file = path("H.DTA");
    std::filesystem::remove(file);
    makeStore(file);
    putFileWord(file, 1, c.word, c.value);
    int st = 0;
    Open_Store(yv::fixedField(file, 256), 1, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(currentStorePath(), "");
  }
}

}  // namespace
