/*
 * Writes tagged binary records to a scratch file and reads them back, or compares the raw bytes. A
 * record is a head of two 16-bit numbers, kind code and payload length, then the payload, all high
 * byte first. Writers and readers share one descriptor and so one file offset, which is why the
 * tests rewind between writing and reading. The string tests at the end use no file; they check
 * the object counters and the text helpers.
 */
#include "base/bsf_records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "base/string_objects.h"
#include "base/memory.h"
#include "base/tests/base_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

class Bsf : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    fd = ::open(path("s.bsf").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
  }
  void TearDown() override {
    ::close(fd);
    TempFolder::TearDown();
  }
  // Opens the file a second time by name, so the offset of fd stays where it was.
  Bytes bytes() {
    const std::string s = read("s.bsf");
    return Bytes(s.begin(), s.end());
  }
  void rewind() { ::lseek(fd, 0, SEEK_SET); }
  int fd = -1;
};

TEST_F(Bsf, RecordsHaveTheirExactBytes) {
  // Long -2, for example, is kind 0x29, length 4, then the two's complement FFFFFFFE. A null text
  // is a bare head of length 0.
  struct Case {
    const char* what;
    std::function<int(int)> write;
    Bytes expected;
  } cases[] = {
      {"long 1", [](int f) { return bsfWrLong(f, 1); }, {0x00, 0x29, 0x00, 0x04, 0, 0, 0, 1}},
      {"long -2",
       [](int f) { return bsfWrLong(f, -2); },
       {0x00, 0x29, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFE}},
      {"double 1.0",
       [](int f) { return bsfWrDouble(f, 1.0); },
       {0x00, 0x5B, 0x00, 0x08, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
      {"short 0x1234",
       [](int f) { return bsfWrShort(f, 0x1234); },
       {0x00, 0x1F, 0x00, 0x02, 0x12, 0x34}},
      {"char A", [](int f) { return bsfWrChar(f, 'A'); }, {0x00, 0x15, 0x00, 0x01, 0x41}},
      {"text", [](int f) { return strObjOut(f, "Ab"); }, {0x00, 0x0B, 0x00, 0x02, 'A', 'b'}},
      {"null text", [](int f) { return strObjOut(f, nullptr); }, {0x00, 0x0B, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    // Truncating does not move the offset: without this, the next record would start behind a gap
    // of zero bytes.
    rewind();
    c.write(fd);
    EXPECT_EQ(bytes(), c.expected) << c.what;
  }
}

TEST_F(Bsf, ValuesRoundTrip) {
  bsfWrShort(fd, -3);
  bsfWrLong(fd, 0x7FFFFFFF);
  bsfWrDouble(fd, -2.5e300);
  strObjOut(fd, "drawing");
  rewind();
  std::int16_t s = 0;
  std::int32_t l = 0;
  double d = 0;
  EXPECT_EQ(bsfRdShort(fd, s), 2);
  EXPECT_EQ(bsfRdLong(fd, l), 4);
  EXPECT_EQ(bsfRdDouble(fd, d), 8);
  char* text = strObjIn(fd);
  EXPECT_EQ(s, -3);
  EXPECT_EQ(l, 0x7FFFFFFF);
  EXPECT_EQ(d, -2.5e300);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "drawing");
  strFree(text);
  EXPECT_EQ(bsfRdShort(fd, s), -1);  // end of stream
}

TEST_F(Bsf, ReadersRefuseAnotherKindAndStayInStep) {
  // The refused read must consume all 8 bytes. If it took just the 4-byte head, the next read
  // would take the value 77 for a head.
  bsfWrLong(fd, 77);
  bsfWrShort(fd, 5);
  rewind();
  std::int16_t s = 9;
  EXPECT_EQ(bsfRdShort(fd, s), kBsfWrongKind);  // a long record, passed over whole
  EXPECT_EQ(s, 9);
  EXPECT_EQ(bsfRdShort(fd, s), 2);
  EXPECT_EQ(s, 5);
}

TEST_F(Bsf, RawBytesRespectTheCallersBuffer) {
  strObjOut(fd, "0123456789");
  strObjOut(fd, "abc");
  rewind();
  char small[4] = {'x', 'x', 'x', 'x'};
  // Ten bytes do not fit in four: the buffer stays untouched, yet the record is consumed, so the
  // next call meets "abc".
  EXPECT_EQ(bsfRdBytes(fd, small, sizeof small), kBsfTooLong);
  EXPECT_EQ(small[0], 'x');
  EXPECT_EQ(bsfRdBytes(fd, small, sizeof small), 3);
  EXPECT_EQ(std::string(small, 3), "abc");
}

TEST_F(Bsf, HeadCutShortAndEmptyRecords) {
  strObjOut(fd, nullptr);
  const unsigned char half[] = {0x00, 0x0B, 0x00};
  ASSERT_EQ(::write(fd, half, 3), 3);
  rewind();
  EXPECT_EQ(strObjIn(fd), nullptr);  // {11, 0} is empty
  std::int16_t code = 0, length = 0;
  EXPECT_EQ(bsfRdCode(fd, code, length), -1);
}

TEST_F(Bsf, TextCutShortByTheStreamEndsAfterWhatWasRead) {
  // The head promises 6 bytes and 3 follow; the text must still come back terminated.
  bsfWrHead(fd, BSF_TEXT, 6);
  ASSERT_EQ(::write(fd, "abc", 3), 3);
  rewind();
  char* text = strObjIn(fd);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "abc");
  strFree(text);
}

TEST(StringObjects, CountsFollowTheObjects) {
  // The counters run on through the whole process, so only differences are compared. "hello"
  // counts 6 bytes with its NUL, and the empty and null texts make no object.
  const auto before = yv::stringCounts();
  const auto freedBefore = scFreeTotal();
  char* s = strDup("hello");
  strFree(s);
  EXPECT_EQ(strDup(""), nullptr);
  EXPECT_EQ(strDup(nullptr), nullptr);
  const auto after = yv::stringCounts();
  EXPECT_EQ(after.made - before.made, 1);
  EXPECT_EQ(after.freed - before.freed, 1);
  EXPECT_EQ(after.bytesFreed - before.bytesFreed, 6);
  EXPECT_EQ(scFreeTotal() - freedBefore, 6);
}

TEST(StringObjects, TextHelpers) {
  EXPECT_TRUE(strIsNumeric(" -12.5\t"));
  EXPECT_TRUE(strIsNumeric(""));
  EXPECT_FALSE(strIsNumeric("1e5"));
  EXPECT_TRUE(strHasAlnum("--a"));
  EXPECT_FALSE(strHasAlnum("-- "));
  char t[] = " a b\tc\nd ";
  strRemoveBlanks(t);
  EXPECT_STREQ(t, "abcd");
  strReplaceChar(t, 'b', 'x');
  EXPECT_STREQ(t, "axcd");
  EXPECT_EQ(strCmpI("ABC", "abc"), 0);
  EXPECT_LT(strCmpI("abc", "ABD"), 0);
}

}  // namespace
