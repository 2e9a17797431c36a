/*
 * Checks numbers typed as plain values or expressions and passes measuring on to the value entry.
 * Both checks trim the text, read it with readNumber and then test the range, where low and high
 * both 0 mean no range. On an error result keeps its former value.
 */
#include "console/option_dialog_services.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <algorithm>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/value_entry.h"

namespace {

namespace S = yv::option_dialog_services;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A plain number as a whole, else the text as an expression.
bool readNumber(const std::string& t, double& value) {
  // Empty text counts as 0, which must still pass the caller's range test.
  if (t.empty()) {
    value = 0;
    return true;
  }
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must be a number: 2.5 is taken here, while 2*3 stops at the star and goes to
  // the evaluator.
  if (end != nullptr && *end == '\0' && errno == 0 && std::isfinite(v)) {
    value = v;
    return true;
  }
  int status = 0;
  double evaluated = 0;
  Evaluate_Value_Text(t, static_cast<int>(t.size()), evaluated, status);
  if (status != 0 || !std::isfinite(evaluated)) return false;
  value = evaluated;
  return true;
}

void sayRange(const std::string& low, const std::string& high) {
  const std::string line =
      yv::messageText(S::kRangeMessage) + " " + low + " " + yv::messageText(S::kRangeBoundsMessage);
  // Message texts are padded to 72 characters, so the blanks are cut to bring the high bound next
  // to the words.
  const std::string said = std::string(yv::trimmedRight(line)) + " " + high;
  Put_Message_Line(said, static_cast<int>(said.size()));
}

}  // namespace

void Check_Integer_Entry(std::string_view text, int current, int& result, int low, int high,
                         int& error) {
  (void)current;
  error = 0;
  double v = 0;
  // The bound keeps the cast within int. The cast drops the fraction before the range test, so 3.9
  // is tested and returned as 3.
  if (!readNumber(trimmed(text), v) || std::fabs(v) > 2.0e9) {
    error = 1;
    return;
  }
  const int whole = static_cast<int>(v);
  if ((low != 0 || high != 0) && (whole < low || whole > high)) {
    sayRange(std::to_string(low), std::to_string(high));
    error = 1;
    return;
  }
  result = whole;
}

void Check_Real_Entry(std::string_view text, double current, double& result, double low,
                      double high, int& error) {
  (void)current;
  error = 0;
  double v = 0;
  if (!readNumber(trimmed(text), v)) {
    error = 1;
    return;
  }
  if ((low != 0 || high != 0) && (v < low || v > high)) {
    char l[32], h[32];
    std::snprintf(l, sizeof l, "%g", low);
    std::snprintf(h, sizeof h, "%g", high);
    sayRange(l, h);
    error = 1;
    return;
  }
  result = v;
}

void Measure_Value(double& value, int& status) { Value_From_Drawing(value, status); }
