#pragma once
// The working record of the statement and expression evaluator, with the
// asking fields the variable reads use.
#include <array>
#include <string>

namespace yv::expression {
inline constexpr int kOperands = 20;
inline constexpr int kTemporaries = 20;
inline constexpr int kStatementChars = 256;
inline constexpr int kValueListSize = 15;
// An empty field: the value list keeps its previous value there.
inline constexpr double kKeepMarker = -1.11e19;
}  // namespace yv::expression

struct Expression_State_Record {
  // Asking an undefined variable: the default offered (also the last
  // answer), the range accepted; quiet callers are never asked or told.
  double Input_Default = 1.0;
  double Input_Lower_Limit = -1e17;
  double Input_Upper_Limit = 1e17;
  int Quiet_Evaluation = 0;
  // The flat expression being evaluated: operator k stands between operand
  // k-1 and operand k.
  std::array<double, yv::expression::kOperands> operands{};
  std::array<char, yv::expression::kOperands - 1> operators{};
  int operatorCount = 0;
  // Parenthesised sub-expressions, written "&k" (1..20; [0] unused).
  std::array<double, yv::expression::kTemporaries + 1> Temporaries{};
  int nameFlag = 0;
  int fieldCount = 0;
  // The statement Evaluate_Line works on, replaced by its normalised form.
  std::string statement;
};
extern Expression_State_Record Expression_State;
