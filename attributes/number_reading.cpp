// Numbers of the macro language: a decimal real ("12", "-1.5E3", "2D-4")
// or degrees:minutes:seconds ("10:30", "45:30:15.5").
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_evaluator.h"
#include "console/conversions.h"

namespace {

using namespace yv::expression;

constexpr std::size_t kLongestNumber = 256;
constexpr std::size_t kLongestDegrees = 9;
constexpr std::size_t kLongestSeconds = 20;
constexpr int kMinutesInDegree = 60;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsFrom(std::string_view s, std::size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

// A whole number: optional sign and digits; empty reads as 0.
bool readWhole(std::string_view s, double& value) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (digitsFrom(s, i) != s.size() || (i == 1 && s.size() == 1)) return false;
  value = s.empty() ? 0.0 : std::strtod(std::string(s).c_str(), nullptr);
  return std::isfinite(value);
}

bool readDegrees(std::string_view s, double& value) {
  const std::size_t first = s.find(':');
  if (first == std::string_view::npos || first < 1 || first > kLongestDegrees) return false;
  const std::string_view degreesText = s.substr(0, first);
  const std::string_view rest = s.substr(first + 1);
  // A second ":" directly after the first ends nothing: the minutes then
  // run to the end.
  const std::size_t second = rest.empty() ? std::string_view::npos : rest.find(':', 1);
  const std::string_view minutesText = rest.substr(0, second);
  const std::string_view secondsText =
      second == std::string_view::npos ? std::string_view{} : rest.substr(second + 1);
  double degrees = 0.0, minutes = 0.0, seconds = 0.0;
  if (!readWhole(degreesText, degrees) || !readWhole(minutesText, minutes) ||
      secondsText.size() > kLongestSeconds ||
      (!secondsText.empty() && !yv::readReal(secondsText, seconds)))
    return false;
  if (minutes < 0.0 || minutes >= kMinutesInDegree || seconds < 0.0 ||
      std::trunc(seconds) >= kMinutesInDegree)
    return false;
  // The sign as written counts, so that -0:30 is half a degree below zero.
  const double magnitude = std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0;
  value = degreesText[0] == '-' ? -magnitude : magnitude;
  return true;
}

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Read_Number(std::string_view text, int start, int length, double& value, int& degrees,
                 int& status) {
  status = 0;
  degrees = 0;
  const std::size_t from = static_cast<std::size_t>(std::max(start, 1)) - 1;
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(length, 0)),
                                      from < text.size() ? text.size() - from : 0, kLongestNumber});
  if (count == 0) {
    value = 0.0;
    return;
  }
  const std::string_view number = trimmed(text.substr(from, count));
  if (number.empty()) {
    value = 0.0;
    return;
  }
  // A decimal real first (an exponent letter E or D), as the formatted read
  // takes it.
  if (yv::readReal(number, value)) return;
  if (readDegrees(number, value)) {
    degrees = 1;
    return;
  }
  tellWith(message::kNotANumber, text.substr(from, count));
  status = 1;
}
