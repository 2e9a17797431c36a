/*
 * Turns measured values into dimension text: lengths with unit marks, separators and tolerances,
 * and angles in degrees, minutes and seconds. Format_Dimension_Value builds the whole text and
 * gets each number through numberOf from Format_Dimension_Number, which leaves the digits to
 * plainNumber; angles take their own path through angleText. The unit and size factor come from
 * Drawing_Scale_Common and the number style from Dimension_Number_Style, so both must be set
 * before a call. Results are cut to a fixed width and padded with blanks, and the returned length
 * counts the characters without the padding.
 */
#include "symbols/dimension_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "base/engine_reset.h"
#include "console/conversions.h"
#include "geometry/drawing_scale.h"

YV_ENGINE_RECORD(Dimension_Number_Style_Record, Dimension_Number_Style);

using namespace yv::dimension_text;

namespace {

constexpr double kTiny = 1e-20;
constexpr int kInches = 3, kFeet = 4, kFeetAndInches = 5;
// Slightly under 12, so that a value just short of a full foot counts as one: 11.99995 gives 1
// foot, the remainder falls below zero, and the text is 1' instead of nearly 12 inches.
constexpr double kFeetDivisor = 11.9999;
constexpr const char* kDegreeMark = "%%d";
constexpr const char* kDiameterMark = "%%c";
constexpr const char* kPlusMinus = "%%p";

int unitIndex() { return Drawing_Scale_Common.unitIndex; }
// The number style packs two settings: a last digit other than 0 turns on inch fractions, and a
// value above 9 turns on the decimal comma. Style 11 has both.
bool inchFractions() { return Dimension_Number_Style.numberStyle % 10 != 0; }
bool decimalComma() { return Dimension_Number_Style.numberStyle > 9; }

// Tolerances are written in the drawing's measurement units.
double divisor() {
  // A size factor of practically zero is replaced by 1, since the tolerances are divided by it.
  const double d = Drawing_Scale_Common.sizeFactor;
  return std::fabs(d) > kTiny ? d : 1.0;
}

std::string padded(std::string s, std::size_t width) {
  // Only lengthens; callers that need a fixed width cut the string first.
  s.resize(std::max(width, s.size()), ' ');
  return s;
}

std::string integerText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::llround(v)));
  return buffer;
}

std::string fixedText(double v, int decimals) {
  std::string t;
  int n = 0;
  Real_To_Text_Fixed(v, decimals, t, n);
  return t.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

// Groups of three digits in the leading run of digits.
std::string separated(const std::string& s, char mark) {
  // Counts from the end of the digit run, so 1234567.5 becomes 1 234 567.5 with a blank as mark.
  // Text that does not start with a digit comes back unchanged.
  std::size_t end = 0;
  while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])) != 0) ++end;
  std::string out;
  for (std::size_t i = 0; i < end; ++i) {
    if (i > 0 && (end - i) % 3 == 0) out.push_back(mark);
    out.push_back(s[i]);
  }
  return out + s.substr(end);
}

// The number alone, without the feet part and the unit mark.
std::string plainNumber(double value, int d) {
  // Negative decimals round to powers of ten: 1234 with d = -2 is divided by 100, rounded to 12
  // and written as 1200.
  if (d < 0) {
    const double h = std::pow(10.0, -d);
    return integerText(std::llround(std::llround(value / h) * h));
  }
  if (d > 0 && inchFractions()) {
    // The added 1/64 carries a value just under a whole inch over to it: 2.99 gives whole 3 and a
    // count below 1, so only 3 is written. A zero whole part is left out when a fraction follows.
    const double whole = std::trunc(value + 1.0 / 64.0);
    const long n = std::lround((value - whole) * kFractions);
    std::string s;
    if (whole != 0.0 || n < 1) s = integerText(whole);
    if (n >= 1 && n <= kFractions) {
      int length = 0;
      s += Fraction_Text(static_cast<int>(n), length).substr(0, static_cast<std::size_t>(length));
    }
    return s;
  }
  return fixedText(value, d);
}

std::string numberOf(double value, int d, int separator, int suppress, int forceZero) {
  std::string t;
  int n = 0;
  Format_Dimension_Number(value, t, n, d, separator, suppress, forceZero);
  return t.substr(0, static_cast<std::size_t>(n));
}

// A deviation with one decimal more, less one trailing "0" and then a
// trailing ".".
std::string deviationText(double v, int d, int suppress) {
  // forceZero is set so that a zero deviation is formatted with its decimals too. With a decimal
  // point, 2 at d = 0 goes from 2.0 through 2. to 2, while 0.05 at d = 1 keeps both decimals.
  std::string s = numberOf(v, d + 1, 0, suppress, 1);
  if (s.size() > 1 && s.back() == '0') s.pop_back();
  if (s.size() > 1 && s.back() == '.') s.pop_back();
  return s;
}

std::string marked(const std::string& number, int markCode) {
  // The sign of the code chooses the side and its size the mark: 82, the character code of R,
  // turns 25 into R25, and -82 into 25R.
  if (markCode == 0) return number;
  const std::string mark = std::abs(markCode) == kDiameterMarkCode
                               ? std::string(kDiameterMark)
                               : std::string(1, static_cast<char>(std::abs(markCode) & 0xff));
  return markCode > 0 ? mark + number : number + mark;
}

void swapPointsAndCommas(std::string& s) {
  // One pass handles both characters, so a changed one is not changed back: 1,234.5 becomes
  // 1.234,5.
  for (char& c : s) {
    if (c == '.')
      c = ',';
    else if (c == ',')
      c = '.';
  }
}

std::string twoDigits(long v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02ld", v);
  std::string s = buffer;
  // Drops the leading zero again, so 5 stays 5 and 0 stays 0.
  if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
  return s;
}

std::string angleText(double value, int formatCode) {
  int m = formatCode / 4;
  // Codes from 8 up add a half turn, wrapped only above 360: 270 becomes 90, but 180 becomes 360.
  if (m >= 8) {
    value += 180.0;
    if (value > 360.0) value -= 360.0;
    m -= 8;
  }
  // Rounding steps per degree, by code 1 to 4: ten, twenty and thirty seconds, and one minute.
  // Codes 5 to 7 round to whole degrees, and 0 does not round.
  static constexpr double kSteps[5] = {0.0, 360.0, 180.0, 120.0, 60.0};
  const double k = m >= 1 && m <= 4 ? kSteps[m] : 1.0;
  if (m != 0) value = std::round(value * k) / k;
  // The small addition keeps 29.99999 from being cut to 29 degrees; the remainder, then negative,
  // is raised to 0 on the next line.
  const double degrees = std::trunc(value + 0.0001);
  double rest = std::max((value - degrees) * 60.0, 0.0);
  const double minutes = std::trunc(rest + 0.005);
  rest = std::max((rest - minutes) * 60.0, 0.0);
  const long seconds = std::lround(rest);
  std::string s = integerText(degrees) + kDegreeMark + twoDigits(static_cast<long>(minutes)) + "'";
  // At whole-minute rounding, zero seconds are left out: 12.508 is rounded to 12.5 and written as
  // 12%%d30'.
  if (!(seconds == 0 && m == 4)) s += twoDigits(seconds) + "\"";
  return s;
}

}  // namespace

std::string Fraction_Text(int n, int& length) {
  n = std::clamp(n, 1, kFractions);
  // Reduces the fraction, so half of kFractions is written as 1 over 2.
  const int g = std::gcd(n, kFractions);
  std::string e = "(U" + std::to_string(n / g) + "(/(D" + std::to_string(kFractions / g) + "(";
  e = padded(e, kFractionChars).substr(0, kFractionChars);
  // The opening brackets only hold the place of the escape character while the string is put
  // together.
  std::replace(e.begin(), e.end(), '(', kEscape);
  const std::size_t blank = e.find(' ');
  length = blank == std::string::npos || blank < 1 ? kFractionChars : static_cast<int>(blank);
  return e;
}

void Format_Dimension_Number(double value, std::string& text, int& length, int decimals,
                             int separator, int suppress, int forceZero) {
  std::string s;
  // Zero gets a short form without a unit mark unless the caller forces a full number.
  if (std::fabs(value) < kTiny && forceZero <= 0) {
    s = decimals != 0 ? "0." : "0";
  } else {
    const int unit = unitIndex();
    bool done = false;
    if (unit == kFeetAndInches && suppress == 0) {
      const double feet = std::trunc(value / kFeetDivisor);
      // Splits off whole feet: 30 becomes 2' and leaves 6 for the inches. When nothing is left,
      // the inches part is dropped.
      if (feet >= 1.0) {
        s = integerText(feet) + "'";
        value -= 12.0 * feet;
        if (value <= 0.0)
          done = true;
        else
          s += " ";
      }
    }
    if (!done) {
      std::string number = plainNumber(value, decimals);
      if (separator != 0 && value >= 1000.0) number = separated(number, separator == 1 ? ' ' : ',');
      if (decimalComma()) std::replace(number.begin(), number.end(), '.', ',');
      s += number;
      if (suppress == 0) {
        if (unit == kInches || unit == kFeetAndInches) s += '"';
        if (unit == kFeet) s += '\'';
      }
    }
  }
  s = s.substr(0, std::min<std::size_t>(s.size(), kNumberChars));
  length = static_cast<int>(s.size());
  text = padded(s, kNumberChars);
}

void Format_Dimension_Value(double value, std::string& text, int& length, int decimalCode,
                            int formatCode, int angleFlag, int& toleranceMode,
                            const double* tolerances, int suppress, int markCode) {
  // length is an input first: the request must be read here, before the result overwrites it.
  const bool degreeMarks = length == kDegreeMarkRequest;
  // Codes above 6 stand for negative decimals; 8 becomes -2, which rounds to hundreds.
  const int d = decimalCode > 6 ? 6 - decimalCode : decimalCode;
  const int separator = formatCode % 4;
  std::string s;
  if (angleFlag != 0) {
    s = angleText(value, formatCode);
  } else {
    const double upper = tolerances[0] / divisor(), lower = tolerances[1] / divisor();
    const bool shifted = toleranceMode == kLimits || toleranceMode == kShifted;
    auto line = [&](double v) {
      std::string n = marked(numberOf(v, d, separator, suppress, 0), markCode);
      if (degreeMarks) n += kDegreeMark;
      return n;
    };
    s = line(shifted ? value + upper : value);
    // Also changes the caller's mode, so after the call it tells whether a tolerance was really
    // written.
    if (std::fabs(tolerances[0]) < kTiny && std::fabs(tolerances[1]) < kTiny)
      toleranceMode = kNoTolerance;
    if (toleranceMode == kLimits) {
      s += kLineBreak;
      // Equal and opposite tolerances share one plus-minus text: 25 with 0.1 and -0.1 gives
      // 25%%p0.1 at d = 0.
      s += line(value + lower);
    } else if (toleranceMode == kDeviations && tolerances[1] == -tolerances[0]) {
      s += kPlusMinus + deviationText(std::fabs(upper), d, suppress);
      if (degreeMarks) s += kDegreeMark;
    } else if (toleranceMode == kDeviations) {
      std::string u = deviationText(std::fabs(upper), d, suppress);
      std::string l = deviationText(std::fabs(lower), d, suppress);
      // Both deviations get the same width, and a zero one a blank for its sign, so they line up.
      // The upper one stands alone on the first line and the value leads the second: 25 with 0.2
      // and -0.05 at d = 1 gives +0.2, the break, then 25.0-0.05.
      const std::size_t L = std::max(u.size(), l.size());
      u = padded(u, L);
      l = padded(l, L);
      auto sign = [](double v) { return std::fabs(v) < kTiny ? ' ' : (v > 0 ? '+' : '-'); };
      std::string out(1, sign(upper));
      out += u;
      if (degreeMarks) out += kDegreeMark;
      out += kLineBreak;
      out += s;
      out += sign(lower);
      out += l;
      if (degreeMarks) out += kDegreeMark;
      s = out;
    }
  }
  // Runs on the assembled text, so value and tolerances change together.
  if (Dimension_Number_Style.decimalCommaSwitch != 0) swapPointsAndCommas(s);
  s = s.substr(0, std::min<std::size_t>(s.size(), kTextChars));
  length = static_cast<int>(s.size());
  text = padded(s, kTextChars);
}
