/*
 * Checks the helpers that measure and edit blank-padded text fields, and a few that copy or clear
 * words and characters. The text helpers take the field with an explicit length, count positions
 * from one, and often rewrite the field in place without changing its size. Expected texts
 * therefore include their trailing blanks.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/text_utils.h"

namespace {

struct TrimCase {
  std::string text;
  int length;
  int lenTrim;
  int caret;
  int textLine;
};

class UsedLength : public ::testing::TestWithParam<TrimCase> {};

TEST_P(UsedLength, AllVariants) {
  const TrimCase& c = GetParam();
  // Each form gets its own copy, since measuring can blank characters in the text and so change
  // what the next form would see.
  std::string a = c.text, b = c.text, d = c.text;
  int used = -1;
  Len_Trim(a, c.length, used);
  EXPECT_EQ(used, c.lenTrim);
  Len_Trim_Caret(b, c.length, used);
  EXPECT_EQ(used, c.caret);
  Len_Trim_Text_Line(d, c.length, used);
  EXPECT_EQ(used, c.textLine);
}

// An all-blank field counts as 1, not 0. The forms part at trailing carets: "TEXT^^" has 6 used
// characters for the plain form and 4 for the other two, while "^^" alone gives 2, 2 and 0. With
// length 3, "ABCDEF" is measured only as far as "ABC".
INSTANTIATE_TEST_SUITE_P(Table, UsedLength,
                         ::testing::Values(TrimCase{std::string(20, ' '), 20, 1, 1, 1},
                                           TrimCase{"ABC\r" + std::string(6, ' '), 10, 3, 3, 3},
                                           TrimCase{"TEXT^^    ", 10, 6, 4, 4},
                                           TrimCase{"^^        ", 10, 2, 2, 0},
                                           TrimCase{"AB  ^^    ", 10, 6, 4, 4},
                                           TrimCase{std::string("AB\0  ", 5), 5, 2, 2, 2},
                                           TrimCase{std::string("ABC\xf3  ", 6), 6, 3, 3, 3},
                                           TrimCase{"ABCDEF", 3, 3, 3, 3},
                                           TrimCase{"X", 1, 1, 1, 1}));

TEST(UsedLength, CarriageReturnIsBlankedInPlace) {
  std::string text = "ABC\r      ";
  int used = 0;
  Len_Trim(text, 10, used);
  EXPECT_EQ(text, "ABC       ");
  EXPECT_EQ(Len_Trim(std::string_view("ABC\r")), 3);  // the read-only form leaves the text alone
}

TEST(UsedLength, NulCountsAsBlankOnlyForTheCaretForm) {
  std::string text("AB\0\0", 4);
  int used = 0;
  Len_Trim_Caret(text, 4, used);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(text, "AB  ");
  std::string plain("AB\0\0", 4);
  Len_Trim(plain, 4, used);
  EXPECT_EQ(used, 3);  // the last NUL lowers the position by one
}

TEST(Positions, FirstNonblankAndFirstWord) {
  int pos = 0;
  First_Nonblank("   ABC", 6, pos);
  EXPECT_EQ(pos, 4);
  First_Nonblank("      ", 6, pos);
  EXPECT_EQ(pos, 6);
  // The NUL in the third place stops the search, and the position before it is returned.
  First_Nonblank(std::string_view("  \0B", 4), 4, pos);
  EXPECT_EQ(pos, 2);
  std::string word = "NAME REST  ";
  int length = 0;
  // Besides measuring the word, the call blanks everything after it. A text without a blank counts
  // in full.
  First_Word_Length(word, 11, length);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(word, "NAME       ");
  std::string full = "NOBLANK";
  First_Word_Length(full, 7, length);
  EXPECT_EQ(length, 7);
}

TEST(Edits, CaseJustifyAndAtPairs) {
  std::string t = "abcXYZ12 q";
  // The length 6 bounds the change, so the q in the tenth place stays small.
  Upper_Case(t, 6);
  EXPECT_EQ(t, "ABCXYZ12 q");
  Lower_Case(t, 10);
  EXPECT_EQ(t, "abcxyz12 q");
  std::string r = "AB    ";
  Right_Justify(r, 6);
  EXPECT_EQ(r, "    AB");
  std::string at = "A@@B@@C ";
  Encode_At_Pairs(at, 8);
  // Each pair shrinks to one byte and the rest moves left, so two blanks join the one at the end.
  // The literal is split because a B straight after \x7f would be read as another hex digit.
  EXPECT_EQ(at,
            "A\x7f"
            "B\x7f"
            "C   ");
}

struct QuoteCase {
  std::string text;
  std::string cut;
  std::string stripped;
};

class Quotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quotes, CutAndStrip) {
  const QuoteCase& c = GetParam();
  std::string a = c.text, b = c.text;
  Cut_At_Quote(a, static_cast<int>(a.size()));
  Strip_Quotes(b, static_cast<int>(b.size()));
  EXPECT_EQ(a, c.cut);
  EXPECT_EQ(b, c.stripped);
}

// Cutting keeps a quoted start up to its closing quote, or the text before a later quote.
// Stripping acts only when the text begins with a quote, so PROG "ARG" stays whole.
INSTANTIATE_TEST_SUITE_P(Table, Quotes,
                         ::testing::Values(QuoteCase{"\"C:\\P Q\\X.EXE\" -a",
                                                     "\"C:\\P Q\\X.EXE\"   ",
                                                     "C:\\P Q\\X.EXE     "},
                                           QuoteCase{"\"FILE   ", "\"FILE   ", "FILE    "},
                                           QuoteCase{"PROG \"ARG\"", "PROG      ", "PROG \"ARG\""},
                                           QuoteCase{"PLAIN", "PLAIN", "PLAIN"}));

TEST(Words, CopyZeroAndChars) {
  std::int32_t a[3] = {1, 2, 3}, b[3] = {0, 0, 0};
  // The destination comes before the source.
  Copy_Words(3, b, a);
  EXPECT_EQ(b[2], 3);
  Zero_Words(2, b);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[2], 3);
  std::string four(4, 'x');
  Int_To_Chars(four, 0);
  EXPECT_EQ(four, "    ");
  std::string dest = "..........";
  Copy_Chars(dest, "ABC", 3);
  EXPECT_EQ(dest, "ABC.......");
}

}  // namespace
