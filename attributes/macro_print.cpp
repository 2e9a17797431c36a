// "%PRINT" lines of a macro symbol file: the label and one or two values
// collected in the message window, which shows them when the pass ends.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "console/conversions.h"
#include "console/prompt_line.h"

namespace yv::macro {

namespace {

constexpr int kColumns = 16, kDigits = 4;
constexpr int kPrintedValues = 2;

// Four significant digits in 16 columns: fixed with four blanks after it
// from 0.1 up to 10000, else 0.dddd with the exponent.
std::string printedValue(double v) {
  if (!std::isfinite(v)) {
    const std::string t = nonFiniteText(v);
    return std::string(static_cast<std::size_t>(kColumns) - t.size(), ' ') + t;
  }
  if (v == 0.0) return formatE(v, kColumns, kDigits);
  return formatG(v, kColumns, kDigits);
}

}  // namespace

std::string printedLine(std::string_view label, const double* values, int count) {
  std::string line(label);
  for (int k = 0; k < std::min(count, kPrintedValues); ++k) line += printedValue(values[k]);
  return line;
}

void printValues(std::string_view label, int count) {
  Macro_Run_State_Record& run = Macro_Run_State;
  run.printFlag = 1;
  // Collecting again each time: a question asked since the last print line
  // has closed the window.
  Open_Message_Window();
  const std::string line = printedLine(label, run.Value_List.data(), count);
  Put_Message_Line(line, static_cast<int>(line.size()));
}

}  // namespace yv::macro
