/*
 * Stores texts in the string pool with Kirn_Put_String and reads them back by number, checking
 * what is kept, how long it is and where its NUL lies. The fixture creates the tables before a
 * test and frees the current slot after it, so the first string put in a test gets number 0. The
 * last two tests make the pool count as full and take away the current slot; a put then gives -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/program_tables.h"
#include "kirn/string_pool.h"

namespace {

class StringPool : public ::testing::Test {
 protected:
  void SetUp() override { Create_Program_Tables(); }
  void TearDown() override { Free_Program_Tables(Program_Slot_Tables.currentSlot); }
  static std::string get(int number, int bufferLength, int& length) {
    std::string out;
    Kirn_Get_String(number, out, bufferLength, length);
    return out;
  }
};

// A field that holds a NUL is stored up to it and left as it was. Without one the text is filled
// with blanks and gets its NUL at index 510 if that character is blank, else at 511. So "ABC" is
// stored as 510 characters, 510 x's and a y keep all 511, and a z behind a blank is lost.
TEST_F(StringPool, NumbersFromZeroWithTheNulCounted) {
  const struct {
    std::string put;          // what the caller's field holds
    std::string stored;       // the string read back, without its NUL
    std::string callerAfter;  // the caller's text afterwards (prefix)
  } cases[] = {
      {std::string("ABC\0XYZ", 7), "ABC", std::string("ABC\0XYZ", 7)},
      {"ABC", "ABC" + std::string(507, ' '), "ABC" + std::string(507, ' ') + '\0'},
      {std::string(510, 'x') + 'y', std::string(510, 'x') + 'y',
       std::string(510, 'x') + 'y' + '\0'},
      {std::string(510, 'x') + ' ' + 'z', std::string(510, 'x'), std::string(510, 'x') + '\0'},
      {std::string(1, '\0'), "", std::string(1, '\0')},
  };
  int expected = 0;
  for (const auto& c : cases) {
    std::string text = c.put;
    EXPECT_EQ(Kirn_Put_String(text), expected);
    EXPECT_EQ(text.substr(0, c.callerAfter.size()), c.callerAfter) << expected;
    int length = 0;
    EXPECT_EQ(get(expected, 512, length), c.stored + '\0') << expected;
    EXPECT_EQ(length, static_cast<int>(c.stored.size()) + 1);
    ++expected;
  }
}

TEST_F(StringPool, UnknownNumbersGiveTheEmptyText) {
  std::string text = "ONE";
  text += '\0';
  Kirn_Put_String(text);
  // Number 0 is the only one in use, so 1 is the first number past the end.
  for (int number : {-1, 1, 99, 2147483647}) {
    int length = 0;
    EXPECT_EQ(get(number, 512, length), std::string(1, '\0')) << number;
    EXPECT_EQ(length, 1);
  }
}

TEST_F(StringPool, ShortBufferKeepsTheNulAndTheStoredLength) {
  std::string text = "ABCDEFGH";
  text += '\0';
  const int n = Kirn_Put_String(text);
  int length = 0;
  EXPECT_EQ(get(n, 4, length), std::string("ABC\0", 4));
  // The length is that of the stored text, 8 characters and the NUL, although only 3 and a NUL
  // fitted the buffer.
  EXPECT_EQ(length, 9);
}

TEST_F(StringPool, FetchPadsWithBlanksAfterTheNul) {
  std::string text = "HI";
  text += '\0';
  Kirn_Fetch_String(Kirn_Put_String(text));
  ASSERT_EQ(Kirn_Texts.stringBuffer.size(), 512u);
  EXPECT_EQ(Kirn_Texts.stringBuffer.substr(0, 4), std::string("HI\0 ", 4));
  EXPECT_EQ(Kirn_Texts.stringBuffer.back(), ' ');
}

TEST_F(StringPool, LeadingBlanks) {
  const struct {
    std::string text;
    int count;
  } cases[] = {{"   A", 3}, {"A", 0}, {"", 512}, {std::string(600, ' '), 512}};
  // An empty text counts as 512 blanks, and 600 blanks count no further than 512, though the last
  // character comes back as a NUL.
  for (const auto& c : cases) {
    std::string text = c.text;
    int count = -1;
    Kirn_Leading_Blanks(text, count);
    EXPECT_EQ(count, c.count) << c.text.size();
    ASSERT_EQ(text.size(), 512u);
    EXPECT_EQ(text.back(), '\0');
  }
}

TEST_F(StringPool, AFullPoolRefusesAndKeepsEarlierNumbers) {
  std::string first = "FIRST";
  first += '\0';
  ASSERT_EQ(Kirn_Put_String(first), 0);
  // Setting the cell count to the limit makes the pool full without storing thousands of strings.
  Program_Slot_Tables.slots[Program_Slot_Tables.currentSlot].cellCount = yv::kirn::kPoolCellLimit;
  std::string more = "MORE";
  more += '\0';
  EXPECT_EQ(Kirn_Put_String(more), -1);
  int length = 0;
  EXPECT_EQ(get(0, 512, length), std::string("FIRST") + '\0');
}

// A plain TEST runs without the fixture, so no tables are created for it first.
TEST(StringPoolWithoutSlot, GivesNoNumber) {
  Program_Slot_Tables.currentSlot = 0;
  std::string text = "X";
  EXPECT_EQ(Kirn_Put_String(text), -1);
}

}  // namespace
