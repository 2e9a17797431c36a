// Statement lines of a macro symbol file, one a line: each evaluated as a
// pass evaluates it (quietly, so that nothing is asked) and as a typed value
// over the variables the earlier lines defined, with a few point variables
// and a value list that the lines keep from one to the next.
#include <algorithm>
#include <string>
#include <string_view>

#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kMostLines = 64;
constexpr std::size_t kLongestLine = 256;

void startVariables() {
  Init_Variables();
  yv::defineVariable("PI", 3.141592653589793);
  yv::defineVariable("#1.1", 10);
  yv::defineVariable("#1.2", 20);
  yv::defineVariable("#1.3", 30);
  yv::defineVariable("W", 5);
  yv::defineVariable("U", -1e18);  // undefined: asked, so refused while quiet
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startFromClearedDrawing();
  startVariables();
  Expression_State.Quiet_Evaluation = 1;
  // The messages collect in the message window, which never waits here.
  Open_Message_Window();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Macro_Value_List values{};
  std::size_t from = 0;
  for (std::size_t line = 0; line < kMostLines && from <= input.size(); ++line) {
    std::size_t end = input.find('\n', from);
    if (end == std::string_view::npos) end = input.size();
    const std::string text(input.substr(from, std::min(end - from, kLongestLine)));
    from = end + 1;
    Expression_State.statement = text;
    int n = 0, status = 0;
    std::string head, label;
    Evaluate_Line(n, values, head, label, status);
    double value = 0.0;
    Evaluate_Value_Text(text, static_cast<int>(text.size()), value, status);
    int degrees = 0;
    Read_Number(text, 1, static_cast<int>(text.size()), value, degrees, status);
  }
  Close_Message_Window();
  Expression_State.Quiet_Evaluation = 0;
  return 0;
}
