// The eighteen functions of the macro language, written in a statement as
// the name in front of parentheses: SIN(RAD(30)). Angles are radians.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_evaluator.h"
#include "base/fixed_text.h"

namespace {

using namespace yv::expression;

constexpr double kRadiansPerDegree = 0.017453292519943;
constexpr std::size_t kFunctionNameChars = 6;

// A row's place in the table fixes the number by which callers know the function; refused is asked
// before value, which then runs only on arguments inside the domain.
struct Function {
  const char* name;  // 6 characters, blank-padded: the table is sorted by them
  double (*value)(double);
  bool (*refused)(double);  // outside the domain
  int message;
};

bool never(double) { return false; }
bool beyondOne(double x) { return std::fabs(x) > 1.0; }
// Above 1e18 neighbouring doubles lie at least 128 apart, many full turns, so a sine or cosine
// there says nothing about the angle meant.
bool beyondTrigonometry(double x) { return std::fabs(x) > 1e18; }
// exp overflows a double just above 709, so 700 keeps EXP, SINH and COSH finite; the test is on
// the magnitude, so EXP(-701) is refused as well.
bool beyondHyperbolic(double x) { return std::fabs(x) > 700.0; }
bool notPositive(double x) { return x <= 0.0; }
bool negative(double x) { return x < 0.0; }
// The tangent is refused where the cosine is below 2e-7, that is within about 2e-7 radians of a
// pole, which keeps results under roughly 5e6.
bool nearPole(double x) { return std::fabs(x) > 1e18 || std::fabs(std::cos(x)) < 2e-7; }

// A new row must keep the sort order, in which the blank puts "LOG   " before "LOG10 ", and it
// shifts the numbers of the rows after it. INT cuts towards zero (-2.7 gives -2), NINT rounds
// halves away from zero (-2.5 gives -3).
const std::array<Function, 18> kFunctions = {{
    {"ABS   ", [](double x) { return std::fabs(x); }, never, message::kRefusedValue},
    {"ACOS  ", [](double x) { return std::acos(x); }, beyondOne, message::kRefusedValue},
    {"ASIN  ", [](double x) { return std::asin(x); }, beyondOne, message::kRefusedValue},
    {"ATAN  ", [](double x) { return std::atan(x); }, never, message::kRefusedValue},
    {"COS   ", [](double x) { return std::cos(x); }, beyondTrigonometry, message::kRefusedValue},
    {"COSH  ", [](double x) { return std::cosh(x); }, beyondHyperbolic, message::kRefusedValue},
    {"DEG   ", [](double x) { return x / kRadiansPerDegree; }, never, message::kRefusedValue},
    {"EXP   ", [](double x) { return std::exp(x); }, beyondHyperbolic, message::kRefusedValue},
    {"INT   ", [](double x) { return std::trunc(x); }, never, message::kRefusedValue},
    {"LOG   ", [](double x) { return std::log(x); }, notPositive, message::kRefusedValue},
    {"LOG10 ", [](double x) { return std::log10(x); }, notPositive, message::kRefusedValue},
    {"NINT  ", [](double x) { return std::round(x); }, never, message::kRefusedValue},
    {"RAD   ", [](double x) { return x * kRadiansPerDegree; }, never, message::kRefusedValue},
    {"SIN   ", [](double x) { return std::sin(x); }, beyondTrigonometry, message::kRefusedValue},
    {"SINH  ", [](double x) { return std::sinh(x); }, beyondHyperbolic, message::kRefusedValue},
    // The square root of 0 is 0: only a negative value is refused.
    {"SQRT  ", [](double x) { return std::sqrt(x); }, negative, message::kNotDefined},
    {"TAN   ", [](double x) { return std::tan(x); }, nearPole, message::kRefusedValue},
    {"TANH  ", [](double x) { return std::tanh(x); }, beyondHyperbolic, message::kRefusedValue},
}};

}  // namespace

// Answers the 1-based row number, for example 14 for SIN, which Apply_Function takes back; 0
// stands for no function.
void Find_Function(std::string_view name, int& number, int& status) {
  const std::string key = yv::fixedField(name, kFunctionNameChars);
  // Halving the sorted table.
  const auto* it = std::lower_bound(
      kFunctions.begin(), kFunctions.end(), key,
      [](const Function& f, const std::string& k) { return std::string_view(f.name) < k; });
  // lower_bound only finds the first row not below the key, so equality still has to be tested.
  // The length test refuses a name over six characters even if its first six match a row.
  if (name.size() <= kFunctionNameChars && it != kFunctions.end() && key == it->name) {
    number = static_cast<int>(it - kFunctions.begin()) + 1;
    status = 0;
    return;
  }
  number = 0;
  tellWith(message::kUnknownFunction, name);
  status = 1;
}

void Apply_Function(int number, double& value, int& status) {
  // A number outside the table fails without a message.
  if (number < 1 || number > static_cast<int>(kFunctions.size())) {
    status = 1;
    return;
  }
  const Function& f = kFunctions[static_cast<std::size_t>(number) - 1];
  // On refusal the value stays as it came in and only the status tells of the failure.
  if (f.refused(value)) {
    tell(f.message);
    status = 1;
    return;
  }
  value = f.value(value);
  status = 0;
}
