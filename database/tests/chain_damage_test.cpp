// A damaged link word ends a chain read with "Record cannot be read" naming
// the record: a chain never goes round for ever and never leaves the file.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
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
  // Puts the big-endian word into word w (1..128) of record r of the file.
  void patchWord(const std::string& file, int r, int w, std::int32_t value) {
    std::FILE* f = std::fopen(file.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    std::fseek(f, static_cast<long>((r - 1) * 512 + (w - 1) * 4), SEEK_SET);
    std::fwrite(b, 1, 4, f);
    std::fclose(f);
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

TEST_F(ChainDamage, EveryDamagedLinkEndsTheReadWithAMessage) {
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
    patchWord(file, first + c.record, kLinkWord, link);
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
    EXPECT_TRUE(shown("Record cannot be read:  " + named)) << named;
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

}  // namespace
