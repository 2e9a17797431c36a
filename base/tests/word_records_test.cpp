/*
 * Checks the on-disk form and the handle rules of the sq calls: four magic bytes, then record
 * words with their most significant byte first. The tests either write through sqOpen,
 * sqWriteRecord and sqClose and compare raw bytes, or put raw bytes in a scratch file and read
 * them through sqReadRecord. Status usually starts at 9, which no test expects, so a call that
 * leaves it unset is noticed. The last fixture makes one write point after another fail and checks
 * that an older file of the same name survives.
 */
#include "base/word_records.h"

#include <cstdint>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "base/tests/scratch_dir.h"
#include "base/units.h"
#include "base/write_faults.h"

namespace {

using Bytes = std::vector<unsigned char>;
// The magic stands in the file in reading order, unlike text fields, whose letters are reversed in
// fours.
const Bytes kMagic = {'Y', 'V', 'S', 'Q'};

Bytes withMagic(Bytes rest) {
  Bytes b = kMagic;
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

class WordRecords : public yvtest::ScratchDir {
 protected:
  // Gives the handle even when the open failed, so that a test can ask whether that number is in
  // use.
  int openFile(const std::string& name, int mode, int& status) {
    int handle = 0;
    sqOpen(name, static_cast<int>(name.size()), mode, handle, status);
    return handle;
  }
};

TEST_F(WordRecords, IntegersAreStoredMostSignificantByteFirst) {
  int status = 9;
  const std::string file = path("A.SQ");
  const int h = openFile(file, kWordRecordWrite, status);
  ASSERT_EQ(status, 0);
  // 258 is 1 * 256 + 2, so its two low bytes differ and a wrong byte order shows as 2, 1.
  std::int32_t one = 1, big = 258;
  sqWriteRecord(h, status, 2, &one, 4, &big, 4);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(one, 1) << "the caller's field is not changed";
  sqClose(h, 0);
  EXPECT_EQ(bytesOf(file), withMagic({0, 0, 0, 1, 0, 0, 1, 2}));
}

TEST_F(WordRecords, DoubleIsTwoSeparatelyReversedWords) {
  int status = 9;
  const std::string file = path("D.SQ");
  const int h = openFile(file, kWordRecordWrite, status);
  double one = 1.0;
  sqWriteRecord(h, status, 1, &one, 8);
  sqClose(h, 0);
  // 1.0 is 0x3FF0000000000000 and lies in memory with its low word first. The words keep that
  // order and only the bytes within each are turned, so the zero word leads; reversing all eight
  // bytes would put 3F F0 first.
  EXPECT_EQ(bytesOf(file), withMagic({0, 0, 0, 0, 0x3F, 0xF0, 0, 0}));

  const int r = openFile(file, kWordRecordRead, status);
  ASSERT_EQ(status, 0);
  double back = 0;
  sqReadRecord(r, status, 1, &back, 8);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back, 1.0);
  sqClose(r, 0);
}

TEST_F(WordRecords, TextsAreReversedInGroupsOfFour) {
  int status = 9;
  const std::string file = path("T.SQ");
  const int h = openFile(file, kWordRecordWrite, status);
  char text[8];
  std::memcpy(text, "ABCDEFGH", 8);
  sqWriteRecord(h, status, 1, text, 8);
  sqClose(h, 0);
  EXPECT_EQ(bytesOf(file), withMagic({'D', 'C', 'B', 'A', 'H', 'G', 'F', 'E'}));
}

// One file content and what opening it must give. With handleTaken the handle stays in use
// whatever the status says, so the test owes it a close.
struct OpenCase {
  const char* label;
  Bytes content;
  int status;
  bool handleTaken;
};

class WordRecordOpen : public WordRecords, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(WordRecordOpen, StatusByContent) {
  const OpenCase& c = GetParam();
  const std::string file = path("IN.SQ");
  writeBytes(file, c.content);
  int status = 9;
  const int h = openFile(file, kWordRecordRead, status);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(yv::wordRecordHandleOpen(h), c.handleTaken);
  if (c.handleTaken) {
    std::int32_t w = 0;
    sqReadRecord(h, status, 1, &w, 4);
    sqClose(h, 0);
  }
  // A handle that was not taken is offered again.
  int again = 0;
  const int h2 = openFile(file, kWordRecordRead, again);
  // Both ways lead to the same number: a closed handle goes back on top of the stack, and a
  // refused one is still there.
  EXPECT_EQ(h2, h);
  if (yv::wordRecordHandleOpen(h2)) sqClose(h2, 0);
}

// A file shorter than the magic counts as ended, not as foreign: two bytes give -1 and keep the
// handle, while the five bytes of "hello" are enough to compare and give 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordRecordOpen,
    ::testing::Values(OpenCase{"good", withMagic({0, 0, 0, 5}), 0, true},
                      OpenCase{"empty", {}, -1, true}, OpenCase{"two bytes", {'Y', 'V'}, -1, true},
                      OpenCase{"bad magic", {'Y', 'V', 'S', 'X', 0, 0, 0, 1}, 2, false},
                      OpenCase{"text file", {'h', 'e', 'l', 'l', 'o'}, 2, false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "two bytes" becomes
      // "two_bytes".
      std::string n = info.param.label;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(WordRecords, MissingFileFailsAndLeavesHandleFree) {
  int status = 9;
  const int h = openFile(path("NONE.SQ"), kWordRecordRead, status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(yv::wordRecordHandleOpen(h));
  // The failed open still reports a number; 0 would be the starting value of openFile, left unset.
  EXPECT_GE(h, 1);
}

TEST_F(WordRecords, ShortFileFillsFirstFieldThenReportsEnd) {
  const std::string file = path("S.SQ");
  writeBytes(file, withMagic({0, 0, 0, 7}));
  int status = 9;
  const int h = openFile(file, kWordRecordRead, status);
  // 42 is neither the starting value of a nor a cleared field, so any write to b would show.
  std::int32_t a = 0, b = 42;
  sqReadRecord(h, status, 2, &a, 4, &b, 4);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 42) << "a field after the short one is not touched";
  sqClose(h, 0);
}

TEST_F(WordRecords, RewindGoesToFirstRecordNotMagic) {
  const std::string file = path("R.SQ");
  writeBytes(file, withMagic({0, 0, 0, 3, 0, 0, 0, 4}));
  int status = 9;
  const int h = openFile(file, kWordRecordRead, status);
  std::int32_t a = 0, b = 0;
  sqReadRecord(h, status, 2, &a, 4, &b, 4);
  // The two words are used up, so this read meets the end; the read after the rewind must also
  // clear that status.
  sqReadRecord(h, status, 1, &a, 4);
  EXPECT_EQ(status, -1);
  sqRewind(h);
  sqReadRecord(h, status, 1, &a, 4);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(a, 3);
  sqClose(h, 0);
}

TEST_F(WordRecords, HandlesComeFromAStack) {
  int s1 = 9, s2 = 9, s3 = 9;
  const int h1 = openFile(path("1.SQ"), kWordRecordWrite, s1);
  const int h2 = openFile(path("2.SQ"), kWordRecordWrite, s2);
  EXPECT_EQ(h2, h1 + 1);
  sqClose(h1, 0);
  const int h3 = openFile(path("3.SQ"), kWordRecordWrite, s3);
  EXPECT_EQ(h3, h1) << "a closed handle is the next one given";
  sqClose(h3, 0);
  // h2 is closed last and so lies on top of the stack, above h1; the next open gets h2.
  sqClose(h2, 0);
  const int h4 = openFile(path("4.SQ"), kWordRecordWrite, s3);
  EXPECT_EQ(h4, h2);
  sqClose(h4, 1);
  EXPECT_FALSE(std::filesystem::exists(path("4.SQ"))) << "close with the flag deletes the file";
  EXPECT_TRUE(std::filesystem::exists(path("3.SQ")));
}

TEST_F(WordRecords, NameIsCutToItsLengthAndBlanks) {
  const std::string file = path("N.SQ");
  std::string field = file + "   garbage";
  int handle = 0, status = 9;
  // The length takes in the name and two of the three blanks. The cut drops "garbage", and the
  // blanks left at the end must go as well.
  sqOpen(field, static_cast<int>(file.size() + 2), kWordRecordWrite, handle, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(yv::wordRecordFileName(handle), file);
  sqClose(handle, 0);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(WordRecords, OtherModesOpenNothing) {
  int status = 9;
  const int h = openFile(path("M.SQ"), 3, status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(yv::wordRecordHandleOpen(h));
  EXPECT_FALSE(std::filesystem::exists(path("M.SQ")));
}

TEST_F(WordRecords, PartWordFieldShowsTheErrorBoxAndGoesOnAfterRetry) {
  yv::installBridgeHooks();  // the box is the system's, as in the program
  int status = 9;
  const std::string file = path("P.SQ");
  const int h = openFile(file, kWordRecordWrite, status);
  yv::test::clearShownBoxes();
  // The answer is queued beforehand because the box comes up inside sqWriteRecord.
  yv::test::queueBoxAnswer(yv::answer::Retry);
  const unsigned char six[6] = {1, 2, 3, 4, 5, 6};
  sqWriteRecord(h, status, 1, six, 6);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
  EXPECT_EQ(yv::test::shownBoxes()[0].caption, "Exitting Yorvane");
  sqClose(h, 0);
  // Six bytes are one whole word, which is reversed, and two left over, which are stored in their
  // order.
  EXPECT_EQ(bytesOf(file), withMagic({4, 3, 2, 1, 5, 6}));
}

TEST(ByteOrder, SwapBytes) {
  unsigned char six[6] = {1, 2, 3, 4, 5, 6};
  swapBytes4(six, 6);
  EXPECT_EQ(Bytes(six, six + 6), (Bytes{4, 3, 2, 1, 5, 6}));
  unsigned char five[5] = {1, 2, 3, 4, 5};
  // The result counts the pairs swapped: five bytes hold two, and the odd last byte stays.
  EXPECT_EQ(swapBytes2(five, 5), 2);
  EXPECT_EQ(Bytes(five, five + 5), (Bytes{2, 1, 4, 3, 5}));
}

}  // namespace

namespace {

class WordRecordSaves : public yvtest::ScratchDir {
 protected:
  // Writes three records of two words into the file: the status of the
  // first write that failed (0 when none did).
  static int writeThree(const std::string& file) {
    int handle = 0, status = 0;
    sqOpen(file, static_cast<int>(file.size()), kWordRecordWrite, handle, status);
    if (status != 0) return status;
    int first = 0;
    for (int r = 0; r < 3; ++r) {
      const std::int32_t w[2] = {r, -r};
      sqWriteRecord(handle, status, 1, w, 8);
      if (first == 0) first = status;
    }
    // The close gives no status, so a fault at this point is missing from the result; it shows
    // only in Unit_Io_Status.
    sqClose(handle, 0);
    return first;
  }
};

TEST_F(WordRecordSaves, AWriteThatFailsAnywhereLeavesTheOldFile) {
  const std::string file = path("OLD.SYM");
  writeText(file, "YVSQ old content");
  // A run without a fault counts the write points, so the loop below reaches each of them even if
  // their number changes.
  yv::armWriteFault(0, 0);
  ASSERT_EQ(writeThree(path("COUNT.SYM")), 0);
  const int points = yv::writePointsPassed();
  ASSERT_GE(points, 5);  // the magic, three records, the close
  for (int k = 1; k <= points; ++k) {
    // Without this the ENOSPC of the round before would satisfy the check below.
    Unit_Io_Status = 0;
    yv::armWriteFault(k, ENOSPC);
    writeThree(file);
    yv::armWriteFault(0, 0);
    EXPECT_EQ(read("OLD.SYM"), "YVSQ old content") << "point " << k;
    if (k > 1) {  // past the magic, which only fails the open
      EXPECT_EQ(Unit_Io_Status, ENOSPC) << "point " << k;
    }
    for (const auto& e : std::filesystem::directory_iterator(dir())) {
      // rfind from position 0 matches only at the start of the name, so this says that no partial
      // file with that prefix stays behind.
      EXPECT_EQ(e.path().filename().string().rfind(".OLD.SYM.", 0), std::string::npos);
    }
  }
  // Complete, it replaces the old file.
  ASSERT_EQ(writeThree(file), 0);
  // 4 bytes of magic and three records of 8 make 28.
  EXPECT_EQ(bytesOf(file).size(), 4u + 3 * 8);
}

}  // namespace
