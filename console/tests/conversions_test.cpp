/*
 * Pins the exact text and status results of the number conversions in both directions. Tables
 * drive the short real form and the checked parser, while single tests cover fixed, exponent and
 * Fortran-style fields. The tests that may report an error use ConsoleTest, since they look at the
 * message window; the others need no console. Outputs are often preset to odd values, so that a
 * result left unwritten shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/conversions.h"
#include "console_fixture.h"

namespace {

using yv::test::ConsoleTest;

struct RealCase {
  double value;
  std::string text;
};

class RealToText : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealToText, ShortForm) {
  // The "#" filling shows that the conversion blanks the rest of the buffer; a buffer of blanks
  // would hide a missed tail.
  std::string text(20, '#');
  int length = 0;
  Real_To_Text(GetParam().value, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), GetParam().text);
  EXPECT_EQ(text.size(), 20u);
  // The search finds nothing only if every character after the reported length is a blank.
  EXPECT_EQ(text.find_first_not_of(' ', static_cast<std::size_t>(length)), std::string::npos);
}

// The rows mark where the form changes: 10000000 is still written out, while 123456789 goes to an
// exponent with four digits, 0.1235E+09. Fractions are rounded to six digits, 123.4567 to 123.457,
// and 1e-21 counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Table, RealToText,
    ::testing::Values(RealCase{12.5, "12.5"}, RealCase{12.0, "12"}, RealCase{-0.5, "-0.5"},
                      RealCase{0.25, "0.25"}, RealCase{100.0, "100"}, RealCase{123.4567, "123.457"},
                      RealCase{1e-21, "0.0"}, RealCase{0.0, "0.0"},
                      RealCase{123456789.0, "0.1235E+09"}, RealCase{-2.5e12, "-0.2500E+13"},
                      RealCase{10000000.0, "10000000"}, RealCase{0.1234567, "0.123457"}));

TEST(RealToTextForms, FixedAndExponent) {
  std::string text(20, ' ');
  int length = 0;
  Real_To_Text_Fixed(3.5, 3, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), "3.500");
  Real_To_Text_Fixed(-0.25, 2, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), "-0.25");
  // With no decimals the reported length is 2, yet the point still stands in the buffer as the
  // third character.
  Real_To_Text_Fixed(12.0, 0, text, length);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(text.substr(0, 3), "12.");
  std::string e(30, ' ');
  // The 18 characters of the number are set right in the 30 of the buffer, after 12 blanks, and
  // the length covers the whole buffer.
  Real_To_Text_E(1234.5, e, length);
  EXPECT_EQ(length, 30);
  EXPECT_EQ(e, std::string(12, ' ') + "0.123450000000E+04");
  // A value this small gives the short "0.0" at the left, with length 3 instead of 30.
  Real_To_Text_E(1e-30, e, length);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(e.substr(0, 3), "0.0");
  Int_To_Text(-42, text, length);
  EXPECT_EQ(text.substr(0, 3), "-42");
  EXPECT_EQ(length, 3);
}

struct CheckedCase {
  std::string text;
  int status;
  double value;
};

class ParseRealChecked : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(ParseRealChecked, Table) {
  // Neither preset is an expected result, so both outputs must be written, also on failure, where
  // the value becomes 0.
  double value = 99.0;
  int status = 7;
  Parse_Real_Checked(GetParam().text, value, status);
  EXPECT_EQ(status, GetParam().status);
  EXPECT_DOUBLE_EQ(value, GetParam().value);
}

// Leading blanks, a plus sign and a bare leading point are accepted. A lower-case exponent letter
// is refused, so "1e3" fails where "2.5E+2" passes.
INSTANTIATE_TEST_SUITE_P(Table, ParseRealChecked,
                         ::testing::Values(CheckedCase{"-1.5E-3", 0, -1.5e-3},
                                           CheckedCase{"1-2", 1, 0.0}, CheckedCase{"1.5x", 1, 0.0},
                                           CheckedCase{"+12", 0, 12.0},
                                           CheckedCase{"2.5E+2", 0, 250.0},
                                           CheckedCase{".5", 0, 0.5}, CheckedCase{"1e3", 1, 0.0},
                                           CheckedCase{"--1", 1, 0.0}, CheckedCase{"E", 1, 0.0},
                                           CheckedCase{"  7", 0, 7.0}));

// The status is also an input: 0 reports an error and keeps the old value, here 5, while -1 stays
// silent and sets the value to 0.
TEST_F(ConsoleTest, TextToIntReportsThroughTheMessageWindowUnlessSilent) {
  int value = 5;
  int status = 0;
  Text_To_Int("12a", value, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(value, 5);
  ASSERT_EQ(Message_Window_State.state, 1);  // collected, shown with the next wait
  EXPECT_EQ(windowLines().front(), "*** " + yv::messageUsed(131));
  // Closed here so that state 0 after the silent call shows that no new message was collected.
  Close_Message_Window();
  status = -1;
  Text_To_Int("12a", value, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(Message_Window_State.state, 0);
  status = 0;
  Text_To_Int(" -17", value, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, -17);
}

TEST_F(ConsoleTest, TextToRealFallsBackAndReports) {
  double value = 1.0;
  int status = 0;
  Text_To_Real("2.5", value, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(value, 2.5);
  status = -3;
  Text_To_Real("abc", value, status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(value, 0.0);
  value = 4.0;
  status = 0;
  yv::clearTextWindowLines();
  Text_To_Real("abc", value, status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(value, 4.0);
  EXPECT_EQ(Message_Window_State.state, 0);  // shown with a wait and closed
}

// Digits_To_Int is strict: a plus sign or a trailing blank within the given length fails.
// Text_To_Real_Wide, by contrast, reads an all-blank field as 0.
TEST(Digits, DigitsToIntAndWideReal) {
  int value = 0, status = 0;
  Digits_To_Int("-123", 4, value, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, -123);
  Digits_To_Int("+1", 2, value, status);
  EXPECT_EQ(status, 1);
  Digits_To_Int("12 ", 3, value, status);
  EXPECT_EQ(status, 1);
  double real = 9.0;
  Text_To_Real_Wide("   ", real);
  EXPECT_DOUBLE_EQ(real, 0.0);
  Text_To_Real_Wide("3.25", real);
  EXPECT_DOUBLE_EQ(real, 3.25);
}

// A number too wide for its field becomes asterisks, as nine digits do in eight places. The G form
// keeps eight significant digits: 10.0 is written plainly with four blanks in place of the
// exponent, while 9.9e10 is too large for that and takes the E form.
TEST(Formats, FortranFieldForms) {
  EXPECT_EQ(yv::formatI(7, 8), "       7");
  EXPECT_EQ(yv::formatI(123456789, 8), "********");
  EXPECT_EQ(yv::formatF(2e6, 12, 1), "   2000000.0");
  EXPECT_EQ(yv::formatE(3e8, 12, 6), "0.300000E+09");
  EXPECT_EQ(yv::formatG(10.0, 20, 8), "       10.000000    ");
  EXPECT_EQ(yv::formatG(9.9e10, 20, 8), "      0.99000000E+11");
}

}  // namespace
