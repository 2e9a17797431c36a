/*
 * Feeds readTabletLine from byte sources in memory and checks status, count and field. A source
 * hands out one byte per call, kNoByte for silence, or kReadFailed with an error code. The reader
 * waits for a line feed, takes characters up to the next line end, and tries the following line
 * when the length is not the expected one.
 */
#include "base/tablet_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes of a string, then silence.
class Bytes : public yv::Tablet_Bytes {
 public:
  explicit Bytes(std::string bytes) : bytes_(std::move(bytes)) {}
  int next(int& /*error*/) override {
    if (at_ >= bytes_.size()) return kNoByte;
    // The cast keeps high bytes positive: 0xB1 goes out as 177 even where char is signed.
    return static_cast<unsigned char>(bytes_[at_++]);
  }
  std::size_t taken() const { return at_; }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

struct Read {
  int status = -1, count = -1;
  std::string field = std::string(40, ' ');
};
Read readLine(const std::string& bytes, int expected) {
  Bytes source(bytes);
  Read r;
  yv::readTabletLine(source, expected, 3, r.status, r.count, r.field);
  return r;
}
// Without a NUL in the field, find gives npos and the whole field comes back, as for the case with
// no line feed.
std::string line(const Read& r) { return r.field.substr(0, r.field.find('\0')); }

TEST(TabletLines, ReadTheExpectedLengthFromALineStart) {
  const struct {
    std::string bytes;
    int expected;
    int status, count;
    std::string text;
  } cases[] = {
      {"99\n1234\r\n", 4, 0, 4, "1234"},
      {"\n12,4\n", 4, 0, 4, "12 4"},
      {"\nX-Y+\r\n", 4, 0, 4, "    "},
      // The eighth bit is dropped: 0xB1 is "1".
      {"\n\xB1\xB2\r\n", 2, 0, 2, "12"},
      {"\n12345\r\n4321\r\n", 4, 0, 4, "4321"},
      {"\n12\r\n1234\r\n", 4, 0, 4, "1234"},
      {"\n\r\n", 0, 0, 0, ""},
      // No line feed at all, or silence after a short line.
      {"1234\r", 4, 3000, 0, std::string(40, ' ')},
      {"\n12\r\n", 4, 3000, 0, "12"},
  };
  // A failed read can leave characters behind: "12" followed by silence stays in the field, with
  // status 3000 and count 0.
  for (const auto& c : cases) {
    const Read r = readLine(c.bytes, c.expected);
    EXPECT_EQ(r.status, c.status) << c.bytes;
    EXPECT_EQ(r.count, c.count) << c.bytes;
    EXPECT_EQ(line(r), c.text) << c.bytes;
  }
}

TEST(TabletLines, ControlCharactersStayAndANulEndsTheLine) {
  EXPECT_EQ(line(readLine(std::string("\n1\t2\r\n"), 3)), "1\t2");
  // A NUL inside makes the line short: it is read again from the next one.
  const Read r = readLine(std::string("\n1\0003\r\n789\r\n", 11), 3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(line(r), "789");
}

TEST(TabletLines, AnExpectedLengthAbove39IsCutToTheField) {
  const std::string digits(45, '5');
  const Read r = readLine("\n" + digits.substr(0, 39) + "\r\n", 45);
  EXPECT_EQ(r.status, 0);
  // The field's 40 characters less the closing NUL leave 39, which replaces the 45 asked for.
  EXPECT_EQ(r.count, 39);
  EXPECT_EQ(r.field.size(), 40u);
  EXPECT_EQ(r.field[39], '\0');
  // A longer line overflows instead of running past the field.
  Bytes source("\n" + digits + "\r\n");
  Read shortField;
  shortField.field = std::string(6, ' ');
  yv::readTabletLine(source, 45, 3, shortField.status, shortField.count, shortField.field);
  EXPECT_EQ(shortField.field.size(), 6u);
  EXPECT_EQ(shortField.status, 3000);
}

TEST(TabletLines, AfterEveryAttemptTheLastOneSaysWhy) {
  std::string shortLines = "\n", longLines = "\n";
  // The reader gives up before these 6000 lines run out; otherwise the silence after them would
  // give 3000.
  for (int i = 0; i < 6000; ++i) {
    shortLines += "123\r\n";
    longLines += "1234567\n";
  }
  const Read s = readLine(shortLines, 5);
  EXPECT_EQ(s.status, 5003);
  const Read l = readLine(longLines, 5);
  EXPECT_EQ(l.status, 4000);
}

TEST(TabletLines, AStreamWithoutLineFeedsEndsTheSearch) {
  // No line ever starts without a line feed, so the status is that of silence and not that of a
  // wrong length.
  const Read r = readLine(std::string(70000, '1'), 4);
  EXPECT_EQ(r.status, 3000);
}

TEST(TabletLines, AFailedReadGivesItsCodeAbove3000) {
  class Failing : public yv::Tablet_Bytes {
   public:
    int next(int& error) override {
      // The code is added to the base: 3000 + 5 gives 3005.
      error = 5;
      return kReadFailed;
    }
  } source;
  Read r;
  yv::readTabletLine(source, 4, 3, r.status, r.count, r.field);
  EXPECT_EQ(r.status, 3005);
}

}  // namespace
