#pragma once
// Value expressions of the macro-symbol language as the typed prompts use
// them: variable expansion, parentheses, flat expressions.
#include <string>
#include <string_view>

// Evaluates an expression without parentheses; "&k" stands for intermediate
// result k (see yv::setIntermediateResult).
void Evaluate_Flat_Expression(std::string_view text, int length, double& value, int& status);
// Replaces variables and macro-symbol words in a value text; status non-zero
// on failure.
void Expand_Variable_Text(std::string_view text, int length, std::string& result, int& resultLength,
                          int& status);
// Counts of "(" and ")" and the 1-based positions of the innermost pair.
void Find_Innermost_Parentheses(std::string_view text, int length, int& opens, int& closes,
                                int& openPosition, int& closePosition);

namespace yv {
// Intermediate results "&k" of the parenthesised parts being evaluated.
void setIntermediateResult(int k, double value);
void clearIntermediateResults();
}  // namespace yv
