#include "console/conversions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"

namespace {

constexpr int kNumberField = 20;
constexpr int kBadIntegerMessage = 131;
constexpr int kBadRealMessage = 3598;
constexpr double kTiny = 1e-20;

std::string withoutBlanks(std::string_view field) {
  std::string out;
  for (char c : field) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The used part of an argument text, at most 20 characters: the (In) and
// (Fn.0) forms are built from the used length of the 20-character field.
std::string_view numberField(std::string_view text) {
  const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), kNumberField));
  return field.substr(
      0, std::min<std::size_t>(field.size(), static_cast<std::size_t>(Len_Trim(field))));
}

// Left-justifies a right-justified field: the text from its first non-blank.
std::string leftJustified(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : field.substr(first);
}

void putResult(std::string& text, const std::string& value, int fieldWidth) {
  if (text.size() < static_cast<std::size_t>(fieldWidth))
    text.resize(static_cast<std::size_t>(fieldWidth), ' ');
  yv::assignPadded(text, value);
}

// The leading-zero rule of the short forms: ".5" becomes "0.5", "-.5" "-0.5".
std::string withLeadingZero(std::string s) {
  if (!s.empty() && s[0] == '.') return "0" + s;
  if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
  return s;
}

}  // namespace

namespace yv {

bool readInteger(std::string_view field, int& value) {
  const std::string s = withoutBlanks(field);
  if (s.empty()) {
    value = 0;
    return true;
  }
  std::size_t pos = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    pos = 1;
  }
  const std::string digits = s.substr(pos);
  if (!allDigits(digits)) return false;
  long long v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

bool readReal(std::string_view field, double& value) {
  const std::string s = withoutBlanks(field);
  if (s.empty()) {
    value = 0.0;
    return true;
  }
  std::size_t pos = 0;
  std::string normal;
  if (s[pos] == '+' || s[pos] == '-') normal.push_back(s[pos++]);
  int mantissaDigits = 0;
  bool point = false;
  while (pos < s.size()) {
    const char c = s[pos];
    if (c >= '0' && c <= '9') {
      ++mantissaDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    normal.push_back(c);
    ++pos;
  }
  if (mantissaDigits == 0) return false;
  if (pos < s.size()) {
    // Exponent: a letter E or D with an optional sign, or a sign alone.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
    if (c == 'E' || c == 'D')
      ++pos;
    else if (c != '+' && c != '-')
      return false;
    std::string exponent;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) exponent.push_back(s[pos++]);
    const std::string digits = s.substr(pos);
    if (!allDigits(digits)) return false;
    normal += "e" + exponent + digits;
  }
  char* end = nullptr;
  const double v = std::strtod(normal.c_str(), &end);
  if (end == nullptr || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string formatI(long long value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string formatF(double value, int width, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string s = buffer;
  if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) {
    s.erase(0, 1);  // no negative zero
  }
  if (static_cast<int>(s.size()) > width && s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (static_cast<int>(s.size()) > width && s.rfind("-0.", 0) == 0) s.erase(1, 1);
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string formatE(double value, int width, int decimals) {
  std::string s;
  const bool negative = std::signbit(value) && value != 0.0;
  if (value == 0.0) {
    s = "0." + std::string(static_cast<std::size_t>(decimals), '0') + "E+00";
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", std::max(decimals - 1, 0), std::fabs(value));
    // buffer: d.ddddde+XX  ->  0.dddddd with the exponent one higher
    const std::string b = buffer;
    const std::size_t e = b.find('e');
    std::string digits = b.substr(0, 1) + (e > 2 ? b.substr(2, e - 2) : std::string());
    digits.resize(static_cast<std::size_t>(decimals), '0');
    const int exponent = std::atoi(b.c_str() + e + 1) + 1;
    const int magnitude = std::abs(exponent);
    char expText[16];
    if (magnitude <= 99)
      std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    else
      std::snprintf(expText, sizeof expText, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    s = "0." + digits + expText;
  }
  if (negative) s = "-" + s;
  if (static_cast<int>(s.size()) > width && s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (static_cast<int>(s.size()) > width && s.rfind("-0.", 0) == 0) s.erase(1, 1);
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string formatG(double value, int width, int decimals) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return formatF(value, width - 4, decimals - 1) + "    ";
  // The F form is used while the value, rounded to d significant digits,
  // lies in [0.1, 10**d).
  for (int k = 0; k <= decimals; ++k) {
    const double low = std::pow(10.0, k - 1) - 0.5 * std::pow(10.0, k - 1 - decimals);
    const double high = std::pow(10.0, k) - 0.5 * std::pow(10.0, k - decimals);
    if (magnitude >= low && magnitude < high) {
      return formatF(value, width - 4, decimals - k) + "    ";
    }
  }
  return formatE(value, width, decimals);
}

std::string intText(int value) { return std::to_string(value); }

std::string realText(double value) {
  std::string text(kNumberField, ' ');
  int length = 0;
  Real_To_Text(value, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

}  // namespace yv

void Text_To_Int(std::string_view text, int& value, int& status) {
  const int in = status;
  int v = 0;
  if (yv::readInteger(numberField(text), v)) {
    value = v;
    status = 0;
    return;
  }
  status = 1;
  if (in == -1) {
    value = 0;
    return;
  }
  Open_Message_Window();
  Prompt_Message(kBadIntegerMessage);
}

void Text_To_Real(std::string_view text, double& value, int& status) {
  const int in = status;
  const std::string_view field = numberField(text);
  double v = 0.0;
  int i = 0;
  if (yv::readReal(field, v)) {
    value = v;
    status = 0;
    return;
  }
  if (yv::readInteger(field, i)) {
    value = i;
    status = 0;
    return;
  }
  status = 1;
  if (in < 0) {
    value = 0.0;
    return;
  }
  Show_Message_Lines(1, kBadRealMessage, 0);
}

void Parse_Real_Checked(std::string_view text, double& value, int& status) {
  value = 0.0;
  status = 1;
  const std::string_view field = numberField(text);
  bool digitSeen = false;
  char previous = ' ';
  for (const char c : field) {
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      digitSeen = true;
    } else if (c == '+' || c == '-') {
      if (digitSeen && previous != 'E') return;
    } else if (c != 'E' && c != '.') {
      return;
    }
    previous = c;
  }
  double v = 0.0;
  int i = 0;
  if (yv::readReal(field, v)) {
    value = v;
    status = 0;
  } else if (yv::readInteger(field, i)) {
    value = i;
    status = 0;
  }
}

void Digits_To_Int(std::string_view text, int length, int& value, int& status) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string_view s = text.substr(0, n);
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (!allDigits(s)) {
    status = 1;
    return;
  }
  long long v = 0;
  for (const char c : s) {
    v = v * 10 + (c - '0');
    if (v > INT_MAX) {
      status = 1;
      return;
    }
  }
  value = static_cast<int>(negative ? -v : v);
  status = 0;
}

void Text_To_Real_Wide(std::string_view text, double& value) {
  value = 0.0;
  const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), 80));
  if (field.find_first_not_of(' ') == std::string_view::npos) return;
  double v = 0.0;
  if (yv::readReal(field.substr(0, static_cast<std::size_t>(Len_Trim(field))), v)) value = v;
}

void Int_To_Text(int value, std::string& text, int& length) {
  const std::string s = yv::intText(value);
  putResult(text, s, kNumberField);
  length = static_cast<int>(s.size());
}

void Real_To_Text(double value, std::string& text, int& length) {
  const double magnitude = std::fabs(value);
  std::string s;
  if (magnitude < kTiny) {
    s = "0.0";
  } else {
    bool fixed = true;
    std::string field;
    if (magnitude > 1e7) {
      field = yv::formatE(value, kNumberField, 4);
      fixed = false;
    } else if (magnitude >= 100.0) {
      field = yv::formatF(value, kNumberField, 3);
    } else {
      field = yv::formatF(value, kNumberField, 6);
    }
    s = leftJustified(field);
    if (magnitude < 1.0) s = withLeadingZero(s);
    if (fixed && s.find('.') != std::string::npos) {
      while (!s.empty() && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s.size() > kNumberField) s.resize(kNumberField);
    if (s.empty() || s == "-" || s == "0" || s == "-0") s = "0.0";
  }
  putResult(text, s, kNumberField);
  length = static_cast<int>(s.size());
}

void Real_To_Text_Fixed(double value, int decimals, std::string& text, int& length) {
  const int d = std::clamp(decimals, 0, 9);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", d, value);
  std::string s = buffer;
  if (d == 0) s += ".";
  if (s.size() > kNumberField) s = std::string(kNumberField, '*');
  s = withLeadingZero(s);
  putResult(text, s, kNumberField);
  length = static_cast<int>(s.size()) - (d == 0 ? 1 : 0);
}

void Real_To_Text_E(double value, std::string& text, int& length) {
  constexpr int kWidth = 30;
  if (std::fabs(value) < kTiny) {
    putResult(text, "0.0", kWidth);
    length = 3;
    return;
  }
  const std::string field = yv::formatE(value, kWidth, 12);
  putResult(text, field, kWidth);
  length = Len_Trim(field);
}
