// Flat expressions in three passes over the scanned operands (powers, then
// products and quotients, then sums), and values with parentheses worked
// out from the inside.
#include "attributes/expression_evaluator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/evaluator_messages.h"
#include "base/engine_reset.h"

YV_ENGINE_RECORD(Expression_State_Record, Expression_State);

namespace {

using namespace yv::expression;

// Magnitudes below this count as zero for divisors, bases and exponents.
constexpr double kZero = 1e-40;

// The refusals come before the arithmetic, so a zero base never reaches the division used for
// negative exponents. The result is written only on success; one that overflows is caught by pass.
bool power(double base, double exponent, double& result) {
  const bool zeroBase = std::fabs(base) < kZero;
  if (zeroBase && exponent < 0.0) {
    tell(message::kDivisionByZero);
    return false;
  }
  if (zeroBase && std::fabs(exponent) < kZero) {
    tell(message::kZeroToZero);
    return false;
  }
  if (base < 0.0 && std::trunc(exponent) != exponent) {
    tell(message::kNotDefined);
    return false;
  }
  // The power is taken of the magnitude and the sign put back for odd exponents: -2 to the power 3
  // gives -8, and to the power -3 gives -1/8.
  const double sign = base < 0.0 && std::fabs(std::fmod(exponent, 2.0)) >= kZero ? -1.0 : 1.0;
  result = exponent >= 0.0 ? sign * std::pow(std::fabs(base), exponent)
                           : sign / std::pow(std::fabs(base), -exponent);
  return true;
}

bool product(double left, char op, double right, double& result) {
  if (op == '*') {
    result = left * right;
    return true;
  }
  if (std::fabs(right) < kZero) {
    tell(message::kDivisionByZero);
    return false;
  }
  result = left / right;
  return true;
}

bool sum(double left, char op, double right, double& result) {
  result = op == '+' ? left + right : left - right;
  return true;
}

using Combine = bool (*)(double, char, double, double&);
bool powerStep(double left, char, double right, double& result) {
  return power(left, right, result);
}

// One pass: every operator of the pass, from left to right, joins its two
// operands into one, and the lists close up.
bool pass(std::string_view operatorsOfPass, Combine combine) {
  Expression_State_Record& e = Expression_State;
  int k = 0;
  while (k < e.operatorCount) {
    const char op = e.operators[static_cast<std::size_t>(k)];
    if (operatorsOfPass.find(op) == std::string_view::npos) {
      // The index moves on only past operators of other passes. After a join it stays, because the
      // next operator has slid into this place; equal ranks therefore group from the left: 8/4/2
      // is 1 and 2^3^2 is 64.
      ++k;
      continue;
    }
    double joined = 0.0;
    const auto at = static_cast<std::size_t>(k);
    if (!combine(e.operands[at], op, e.operands[at + 1], joined)) return false;
    if (!std::isfinite(joined)) {
      tell(message::kResultTooLarge);
      return false;
    }
    e.operands[at] = joined;
    // There is always one operand more than operators, hence the different ends of the two copies.
    // For 2+3*4 the product pass joins at index 1, leaving operands 2 and 12 and the single
    // operator "+".
    std::copy(e.operands.begin() + static_cast<std::ptrdiff_t>(at) + 2,
              e.operands.begin() + e.operatorCount + 1,
              e.operands.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    std::copy(e.operators.begin() + static_cast<std::ptrdiff_t>(at) + 1,
              e.operators.begin() + e.operatorCount,
              e.operators.begin() + static_cast<std::ptrdiff_t>(at));
    // The count drops only after both copies, which use the old count as their end.
    --e.operatorCount;
  }
  return true;
}

// A negative length gives an empty text and one beyond the end is clipped, so substr always gets a
// valid range.
std::string_view cut(std::string_view text, int length) {
  return text.substr(0, std::min(text.size(), static_cast<std::size_t>(std::max(length, 0))));
}

}  // namespace

// The last "(" before the first ")" opens an innermost pair, so the search for it freezes at that
// ")", while counting goes on to the end. For "((1+2)*3)" the counts are 2 and 2, and the pair is
// 2 and 6.
void Find_Parentheses(std::string_view text, int length, int& opens, int& closes, int& openPosition,
                      int& closePosition) {
  opens = closes = openPosition = closePosition = 0;
  int lastOpen = 0;
  const std::string_view t = cut(text, length);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    if (t[i] == '(') {
      ++opens;
      if (closePosition == 0) lastOpen = position;
    } else if (t[i] == ')') {
      ++closes;
      if (closePosition == 0) {
        closePosition = position;
        openPosition = lastOpen;
      }
    }
  }
}

void Evaluate_Expression(std::string_view text, int length, double& value, int& status) {
  Scan_Expression(text, 1, length, status);
  if (status != 0) return;
  // The order of the passes is the precedence of the operators. They work in place on the operands
  // the scan left in Expression_State, and on success the result remains in operand 0; on failure
  // value is not touched.
  if (!pass("^", powerStep) || !pass("*/", product) || !pass("+-", sum)) {
    status = 1;
    return;
  }
  value = Expression_State.operands[0];
}

void Evaluate_Parenthesised(std::string_view text, int length, double& value, int& status) {
  std::string t(cut(text, length));
  status = 0;
  // Each round replaces one innermost pair by a reference to its value. "2*(3+(4-1))" becomes
  // "2*(3+&1)" with temporary 1 at 3, then "2*&2" with temporary 2 at 6, and the flat rest gives
  // 12.
  for (int k = 1;; ++k) {
    int opens = 0, closes = 0, open = 0, close = 0;
    Find_Parentheses(t, static_cast<int>(t.size()), opens, closes, open, close);
    if (opens != closes) {
      tellUnlessQuiet(message::kUnbalanced);
      status = 1;
      return;
    }
    if (opens == 0 || open == 0) break;
    if (close == open + 1) {
      tellUnlessQuiet(message::kEmptyParentheses);
      status = 1;
      return;
    }
    // Checked before the value is stored, so k never runs past the last temporary.
    if (k > kTemporaries) {
      tell(message::kTooManyGroups);
      status = 1;
      return;
    }
    // The 1-based position of "(" is also the 0-based index of the character after it: in
    // "2*(3+1)" the pair is 3 and 7, and three characters from index 3 give "3+1".
    const std::string inner =
        t.substr(static_cast<std::size_t>(open), static_cast<std::size_t>(close - open - 1));
    double v = 0.0;
    Evaluate_Expression(inner, static_cast<int>(inner.size()), v, status);
    if (status != 0) return;
    // The value stays in the shared state because later evaluations look it up through "&k".
    Expression_State.Temporaries[static_cast<std::size_t>(k)] = v;
    t = t.substr(0, static_cast<std::size_t>(open - 1)) + "&" + std::to_string(k) +
        t.substr(static_cast<std::size_t>(close));
  }
  Evaluate_Expression(t, static_cast<int>(t.size()), value, status);
}
