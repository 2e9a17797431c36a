#pragma once
// The messages of the statement and expression evaluator.
namespace yv::expression::message {
inline constexpr int kSyntaxError = 91;  // followed by the statement
inline constexpr int kUnknownOperator = 1133;
inline constexpr int kNoName = 1170;
inline constexpr int kUnbalanced = 1171;
inline constexpr int kEmptyParentheses = 1172;
inline constexpr int kDivisionByZero = 1173;
inline constexpr int kZeroToZero = 1174;
inline constexpr int kNotDefined = 1175;
inline constexpr int kInvalidCharacter = 1176;  // followed by the character
inline constexpr int kNotANumber = 1177;        // followed by the text
inline constexpr int kValueMissing = 1178;
inline constexpr int kTwoOperators = 1179;     // followed by the two operators
inline constexpr int kUnknownFunction = 1180;  // followed by the name
inline constexpr int kRefusedValue = 1181;
// What the evaluator's stores cannot hold.
inline constexpr int kTooManyOperands = 1142;
inline constexpr int kTooManyGroups = 1143;
inline constexpr int kTooManyValues = 1144;
inline constexpr int kListNameTooLong = 1145;    // followed by the name
inline constexpr int kTooManyListValues = 1146;  // followed by the name
inline constexpr int kStatementTooLong = 1163;
inline constexpr int kResultTooLarge = 1164;
}  // namespace yv::expression::message

#include <string_view>

namespace yv::expression {
// Message n on the message line, with a text after it (characters that
// cannot be shown are written as "?"); the quiet forms show nothing while
// Quiet_Evaluation is set.
void tell(int n);
void tellWith(int n, std::string_view text);
void tellUnlessQuiet(int n);
// Message 1176 with the character, then message 91 with the text it is in.
void tellInvalidCharacter(char c, std::string_view text);
}  // namespace yv::expression
