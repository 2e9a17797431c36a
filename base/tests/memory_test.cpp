/*
 * Exercises the allocation wrappers, the boxes that can end the program, the text functions and
 * the helpers that list, rename and query files. The allocation totals outlive a single test, so
 * they are compared by difference. Death tests run their statement in a child process, which keeps
 * the exit, and a box answer queued inside the statement, away from the tests that follow. The
 * name lists hand over blocks that the caller must give back with their size.
 */
#include "base/memory.h"

#include <gtest/gtest.h>

#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "base/tests/base_fixture.h"
#include "base/text_functions.h"

#include <cstring>

namespace {

TEST(Memory, TotalsCountWhatCallersAskAndGiveBack) {
  const auto a0 = scAllocTotal(), f0 = scFreeTotal();
  void* block = scRealloc(nullptr, 10);  // counted as a new block
  block = scRealloc(block, 100);         // growth is not counted
  // The sizes are the caller's word: the first request adds 10 and growing to 100 adds nothing,
  // while the frees add 100 and then 7 for a null block, giving 107.
  scFree(block, 100);
  scFree(nullptr, 7);  // only counted
  EXPECT_EQ(scAllocTotal() - a0, 10);
  EXPECT_EQ(scFreeTotal() - f0, 107);
}

TEST(MemoryDeathTest, FreeWithoutASizeEndsWithAnErrorCode) {
  EXPECT_EXIT(scFree(scMalloc(4), 0), ::testing::ExitedWithCode(1), "");
}

TEST(MemoryDeathTest, OutOfMemoryEndsWithAnErrorCode) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends a too-large request itself";
#endif
  EXPECT_EXIT(scMalloc(0x7FFFFFFFFFFFL), ::testing::ExitedWithCode(1), "Memory Allocation Failed");
}

TEST(MemoryDeathTest, FatalBoxEndsWithAnErrorCodeWhicheverButton) {
  EXPECT_EXIT(scFatal("text", "caption"), ::testing::ExitedWithCode(1), "caption");
  EXPECT_EXIT(
      {
        yv::test::queueBoxAnswer(yv::answer::Cancel);
        scFatal("text", "caption");
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(MemoryDeathTest, ErrorBoxRetryGoesOnCancelEnds) {
  yv::installBridgeHooks();  // the box is the system's, as in the program
  yv::test::queueBoxAnswer(yv::answer::Retry);
  scErrorBox();
  ASSERT_FALSE(yv::test::shownBoxes().empty());
  EXPECT_EQ(yv::test::shownBoxes().back().caption, "Exitting Yorvane");
  EXPECT_EQ(yv::test::shownBoxes().back().text,
            "An error has occurred.\r\nCancel will exit from Yorvane");
  // Cancel is queued inside the statement, so only the child process holds it and no answer is
  // left over here.
  EXPECT_EXIT(
      {
        yv::test::queueBoxAnswer(yv::answer::Cancel);
        scErrorBox();
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(TextFunctions, CopiesStayInsideTheirBuffers) {
  char small[6];
  // No size is passed, so the array's own length is the bound: 6 bytes take five characters and
  // the terminator.
  EXPECT_EQ(scStrCpy(small, "abcdefgh"), small);
  EXPECT_STREQ(small, "abcde");
  EXPECT_EQ(scStrCat(small, "xyz"), small);
  EXPECT_STREQ(small, "abcde");
  char room[8] = "ab";
  // Two characters are there already, so five of the eight fit before the terminator in the last
  // of the 8 bytes.
  scStrCat(room, "cdefghij");
  EXPECT_STREQ(room, "abcdefg");
  EXPECT_EQ(scStrCpy(room, nullptr), nullptr);
  EXPECT_EQ(scStrCpy(nullptr, "x", 4), nullptr);
}

TEST(TextFunctions, NullSafeComparisonsAndSearches) {
  EXPECT_EQ(scStrCmp(nullptr, nullptr), 0);
  // A single null gives 1 on either side, so the result tells unequal but gives no order to sort
  // by.
  EXPECT_EQ(scStrCmp(nullptr, "a"), 1);
  EXPECT_EQ(scStrCmp("a", nullptr), 1);
  EXPECT_LT(scStrCmp("a", "b"), 0);
  EXPECT_EQ(scStrLen(nullptr), 0);
  const char* t = "path\\name.ext";
  EXPECT_EQ(scStrChr(t, '.'), t + 9);
  EXPECT_EQ(scStrChr(t, 'z'), nullptr);
  EXPECT_EQ(scStrFindChar(nullptr, 'a'), nullptr);
  EXPECT_EQ(scStrStr(t, "name"), t + 5);
  char n[6] = "zzzzz";
  scStrNCpy(n, "ab", 5);
  // The explicit count of 5 is needed: built from the bare literal, the string would stop at the
  // first zero and miss the padding.
  EXPECT_EQ(std::string(n, 5), std::string("ab\0\0\0", 5));
  unsigned char fill[7];
  // Seven bytes are no multiple of four, so the loop below also proves the odd tail was filled.
  EXPECT_EQ(scMemFill(fill, 0xAB, sizeof fill), 0xABABABABu);
  for (unsigned char b : fill) EXPECT_EQ(b, 0xAB);
}

}  // namespace

namespace {

class NameLists : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    for (const char* n : {"A.DTA", "B.DTA", "C.TXT", "D.DTA", "E.DTA"}) write(n, "");
  }
  static void freeAll(char** names, int n) {
    // The terminator counts towards the size, which also keeps it above zero for an empty name; a
    // size of zero would end the program.
    for (int i = 0; i < n; ++i) scFree(names[i], static_cast<long>(std::strlen(names[i])) + 1);
  }
};

TEST_F(NameLists, PickNamesStopsAtTheMaximum) {
  char* names[10] = {};
  // The filter returns 0 to take a name. Five files qualify here, and the maximum of 3 stops the
  // list.
  const int n = dir_picknames(
      nullptr, names, [](void*, const char*) { return 0; }, 3);
  EXPECT_EQ(n, 3);
  freeAll(names, n);
  const int dta = dir_picknames(
      nullptr, names, [](void*, const char* name) { return std::strstr(name, ".DTA") ? 0 : 1; },
      10);
  EXPECT_EQ(dta, 4);
  freeAll(names, dta);
  EXPECT_EQ(dir_picknames(nullptr, names, nullptr, 10), 0);
}

TEST_F(NameLists, ListNamesPassesOverTheFirstOnes) {
  char* names[10] = {};
  // Four names match; passing over A.DTA and B.DTA leaves two, though there is room for ten.
  const int n = scListNames(nullptr, names, ".DTA", 10, 2);
  ASSERT_EQ(n, 2);
  EXPECT_STREQ(names[0], "D.DTA");
  EXPECT_STREQ(names[1], "E.DTA");
  freeAll(names, n);
  EXPECT_EQ(scListNames(nullptr, names, ".XYZ", 10, 0), 0);
}

TEST_F(NameLists, RenameReplacesAnExistingFile) {
  write("old.txt", "new content");
  EXPECT_EQ(scRename(path("old.txt").c_str(), path("A.DTA").c_str()), 0);
  EXPECT_EQ(read("A.DTA"), "new content");
  EXPECT_FALSE(exists("old.txt"));
  std::int32_t info[5];
  EXPECT_EQ(scFileInfo(path("A.DTA").c_str(), info), 0);
  EXPECT_EQ(info[4], 11);
  EXPECT_EQ(scFileInfo(path("none").c_str(), info), -1);
}

}  // namespace
