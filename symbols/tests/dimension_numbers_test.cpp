// Dimension value texts: decimals and rounding, zero, inch fractions, feet
// and inches, separators, decimal commas, degrees, minutes and seconds,
// limits and deviations, marks in front and behind.
#include <gtest/gtest.h>

#include <string>

#include "geometry/drawing_scale.h"
#include "symbols/dimension_numbers.h"

namespace {

using namespace yv::dimension_text;

// Makes the two control characters visible, the escape as ( and the line break as |, so the
// expected texts below are written in that form.
std::string esc(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == kEscape)
      out += "(";
    else if (c == kLineBreak)
      out += "|";
    else
      out += c;
  }
  return out;
}

std::string number(double v, int d, int separator = 0, int suppress = 1) {
  std::string t;
  int n = 0;
  Format_Dimension_Number(v, t, n, d, separator, suppress, 0);
  // The text comes back as a field of 20 characters whatever the number; n tells how many of them
  // count, and the rest is cut off before comparing.
  EXPECT_EQ(t.size(), 20u);
  return esc(t.substr(0, static_cast<std::size_t>(n)));
}

std::string value(double v, int code, int format = 0, int angle = 0, int mode = 0,
                  double upper = 0.0, double lower = 0.0, int mark = 0, bool degrees = false) {
  std::string t;
  // n works both ways: it goes in as the request for a degree mark, or 0, and comes out as the
  // length of the text.
  int n = degrees ? kDegreeMarkRequest : 0;
  const double tol[2] = {upper, lower};
  Format_Dimension_Value(v, t, n, code, format, angle, mode, tol, 1, mark);
  EXPECT_EQ(t.size(), 256u);
  return esc(t.substr(0, static_cast<std::size_t>(n)));
}

struct NumberCase {
  double value;
  int decimals, separator, unit, style;
  int suppress;
  const char* text;
};

TEST(DimensionNumbers, NumbersByDecimalsUnitsAndStyles) {
  // Negative decimals round to tens, hundreds and thousands, so 1734.5 at -3 gives 2000. Fractions
  // go to the nearest 1/32: 0.99 * 32 = 31.68 rounds to 32, which carries 2.99 up to a plain 3. In
  // unit 5 a value of 30.5 is 2 feet and 6.5 inches, shown with its marks just when suppress is 0;
  // 24.0 drops the empty inches.
  const NumberCase cases[] = {
      {0.0, 2, 0, 1, 0, 1, "0."},         {0.0, 0, 0, 1, 0, 1, "0"},
      {25.0, 2, 0, 1, 0, 1, "25.00"},     {0.5, 1, 0, 1, 0, 1, "0.5"},
      {12.6, 0, 0, 1, 0, 1, "13"},        {1234.5, -1, 0, 1, 0, 1, "1230"},
      {1234.5, -2, 0, 1, 0, 1, "1200"},   {1734.5, -3, 0, 1, 0, 1, "2000"},
      {12345.6, 0, 2, 1, 0, 1, "12,346"}, {1234567.0, 0, 1, 1, 0, 1, "1 234 567"},
      {999.0, 0, 2, 1, 0, 1, "999"},      {12.25, 2, 0, 1, 10, 1, "12,25"},
      {2.5, 1, 0, 3, 1, 1, "2(U1(/(D2("}, {0.25, 1, 0, 3, 1, 1, "(U1(/(D4("},
      {2.99, 1, 0, 3, 1, 1, "3"},         {2.0, 1, 0, 3, 0, 0, "2.0\""},
      {2.0, 1, 0, 4, 0, 0, "2.0'"},       {30.5, 1, 0, 5, 0, 0, "2' 6.5\""},
      {24.0, 1, 0, 5, 0, 0, "2'"},        {30.5, 1, 0, 5, 0, 1, "30.5"},
  };
  for (const NumberCase& c : cases) {
    // Unit and style are shared state that the formatter reads, so each case sets both, or the
    // fraction style would carry over into the next one.
    Drawing_Scale_Common.unitIndex = c.unit;
    Dimension_Number_Style.numberStyle = c.style;
    EXPECT_EQ(number(c.value, c.decimals, c.separator, c.suppress), c.text)
        << c.value << " decimals " << c.decimals << " unit " << c.unit << " style " << c.style;
  }
}

TEST(DimensionNumbers, FractionTableEntriesInLowestTerms) {
  // The entry number counts 32nds and the text is reduced: 24/32 becomes 3/4, and 32/32 becomes
  // 1/1. Each escape counts as one character in the length, which makes the 3/4 entry 9 long.
  const struct {
    int n;
    const char* text;
    int length;
  } cases[] = {{1, "(U1(/(D32(", 10}, {2, "(U1(/(D16(", 10},   {8, "(U1(/(D4(", 9},
               {24, "(U3(/(D4(", 9},  {31, "(U31(/(D32(", 11}, {32, "(U1(/(D1(", 9}};
  for (const auto& c : cases) {
    int length = 0;
    const std::string e = Fraction_Text(c.n, length);
    EXPECT_EQ(esc(e.substr(0, static_cast<std::size_t>(length))), c.text) << c.n;
    EXPECT_EQ(length, c.length) << c.n;
  }
}

struct ValueCase {
  double value;
  int code, format, angle, mode;
  double upper, lower;
  int mark;
  bool degrees;
  const char* text;
};

TEST(DimensionNumbers, ValuesWithCodesTolerancesMarksAndAngles) {
  // Equal deviations share one plus-minus mark, while unequal ones put the upper value on a line
  // of its own. Limits are sums, 25 + 0.2 over 25 - 0.1, and a mark such as R is repeated on both
  // lines; a negative mark goes behind the value. For angles 0.2583 degrees is 15.498 minutes, and
  // 0.498 minutes is 29.88 seconds, shown as 30. Format 32 adds half a turn, 10 to 190.
  const ValueCase cases[] = {
      {25.0, 2, 0, 0, 0, 0, 0, 0, false, "25.00"},
      {1234.5, 8, 0, 0, 0, 0, 0, 0, false, "1200"},
      {25.0, 2, 0, 0, 2, 0.1, -0.1, 0, false, "25.00%%p0.10"},
      {25.0, 1, 0, 0, 2, 0.2, -0.1, 0, false, "+0.2|25.0-0.1"},
      {25.0, 1, 0, 0, 2, 0.25, 0.0, 0, false, "+0.25|25.0 0.0 "},
      {25.0, 1, 0, 0, 1, 0.2, -0.1, 0, false, "25.2|24.9"},
      {25.0, 1, 0, 0, 3, 0.5, 2.0, 0, false, "25.5"},
      {25.0, 0, 0, 0, 1, 0.0, 0.0, 0, false, "25"},
      {10.0, 0, 0, 0, 0, 0, 0, 96, false, "%%c10"},
      {10.0, 0, 0, 0, 0, 0, 0, -96, false, "10%%c"},
      {10.0, 0, 0, 0, 0, 0, 0, 'R', false, "R10"},
      {10.0, 0, 0, 0, 0, 0, 0, -'R', false, "10R"},
      {10.0, 0, 0, 0, 1, 1.0, -1.0, 'R', false, "R11|R9"},
      {45.0, 1, 0, 0, 0, 0, 0, 0, true, "45.0%%d"},
      {30.5, 0, 0, 1, 0, 0, 0, 0, true, "30%%d30'0\""},
      {30.5, 0, 16, 1, 0, 0, 0, 0, true, "30%%d30'"},
      {30.2583, 0, 4, 1, 0, 0, 0, 0, true, "30%%d15'30\""},
      {10.0, 0, 32, 1, 0, 0, 0, 0, true, "190%%d0'0\""},
  };
  Drawing_Scale_Common.unitIndex = 1;
  for (const ValueCase& c : cases) {
    EXPECT_EQ(
        value(c.value, c.code, c.format, c.angle, c.mode, c.upper, c.lower, c.mark, c.degrees),
        c.text)
        << c.value << " code " << c.code << " mode " << c.mode;
  }
}

TEST(DimensionNumbers, ToleranceModeFallsToNoneWithoutValuesAndCommaSwitchSwaps) {
  std::string t;
  int n = 0, mode = kDeviations;
  const double none[2] = {0.0, 0.0};
  Format_Dimension_Value(12.5, t, n, 1, 0, 0, mode, none, 1, 0);
  // The mode is passed by reference and changed for the caller: deviations that are both zero
  // leave nothing to show.
  EXPECT_EQ(mode, kNoTolerance);
  EXPECT_EQ(t.substr(0, static_cast<std::size_t>(n)), "12.5");
  Dimension_Number_Style.decimalCommaSwitch = 1;
  // The length left by the first call has to be cleared, because n is also read on entry.
  n = 0;
  Format_Dimension_Value(12345.5, t, n, 1, 2, 0, mode, none, 1, 0);
  // Separator 2 normally gives 12,345.5; the switch exchanges the comma and the point.
  EXPECT_EQ(t.substr(0, static_cast<std::size_t>(n)), "12.345,5");
}

}  // namespace
