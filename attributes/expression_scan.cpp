// The scanner of flat expressions: tokens (numbers, variable names,
// temporaries "&k" with an optional function name in front) between the
// operators + - * / ^, into the operands and operators of Expression_State.
#include <algorithm>
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"

namespace {

using namespace yv::expression;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool numberCharacter(char c) { return isDigit(c) || c == '.' || c == ':'; }
// Digits are absent here because they cannot begin a name; once a name has begun, the scanner
// appends them to it.
bool nameCharacter(char c) {
  return isLetter(c) || std::string_view("%?#_@~|").find(c) != std::string_view::npos;
}
bool isOperator(char c) { return std::string_view("+-*/^").find(c) != std::string_view::npos; }

// The operand being collected; its kind is set by the first character that is not a sign, and
// nothing is converted until an operator or the end of the text closes it.
struct Token {
  enum class Kind { kNone, kNumber, kName, kTemporary } kind = Kind::kNone;
  std::string text;   // as written, for the messages
  std::string index;  // the digits of a temporary
  int function = 0;
  bool negated = false;
  bool malformed = false;

  bool started() const { return kind != Kind::kNone; }
  // A sign directly after the exponent letter of a number.
  bool inExponent() const {
    // Only capital E and D count, and only in a number: in "1E-5" the minus belongs to the
    // exponent, while in a name such as "E-1" it is an operator.
    return kind == Kind::kNumber && !text.empty() && (text.back() == 'E' || text.back() == 'D');
  }
};

bool temporaryValue(const Token& t, double& value, int& status) {
  // Two digits at most keep stoi from throwing on a long index; "&21" passes here and is refused
  // by the range test below.
  const bool digitsOnly = !t.index.empty() && t.index.size() <= 2 &&
                          std::all_of(t.index.begin(), t.index.end(), isDigit);
  const int k = digitsOnly ? std::stoi(t.index) : 0;
  if (t.malformed || k < 1 || k > kTemporaries) {
    tellWith(message::kNotANumber, t.text);
    status = 1;
    return false;
  }
  value = Expression_State.Temporaries[static_cast<std::size_t>(k)];
  // The function works on the stored value before tokenValue applies the sign, so "-SIN&1" is the
  // negative of the sine.
  if (t.function != 0) Apply_Function(t.function, value, status);
  return status == 0;
}

bool tokenValue(const Token& t, double& value, int& status) {
  status = 0;
  switch (t.kind) {
    case Token::Kind::kNone:
      tellUnlessQuiet(message::kValueMissing);
      status = 1;
      return false;
    case Token::Kind::kName:
      Get_Variable_Value(t.text.substr(0, yv::variables::kNameChars), value, status);
      break;
    case Token::Kind::kNumber: {
      int degrees = 0;
      Read_Number(t.text, 1, static_cast<int>(t.text.size()), value, degrees, status);
      break;
    }
    case Token::Kind::kTemporary: temporaryValue(t, value, status); break;
  }
  if (status != 0) return false;
  // The sign is part of the operand, so "-2^2" is stored as -2, '^', 2.
  if (t.negated) value = -value;
  return true;
}

}  // namespace

// Splits the text into operands and operators without calculating: "2*-3+4" gives operands 2, -3,
// 4, operators '*', '+' and operatorCount 2. There is one more operand than operators. After a
// failure the record may hold the part already scanned, so the status must be looked at first.
void Scan_Expression(std::string_view text, int start, int length, int& status) {
  Expression_State_Record& e = Expression_State;
  e.operatorCount = 0;
  status = 0;
  // start counts from 1, and anything lower is taken as 1; a start past the end gives an empty
  // expression, which then fails as a missing value.
  const std::size_t from = static_cast<std::size_t>(std::max(start, 1)) - 1;
  const std::string_view expression =
      from < text.size()
          ? text.substr(from,
                        std::min(text.size() - from, static_cast<std::size_t>(std::max(length, 0))))
          : std::string_view{};
  Token token;
  auto operand = [&](double& value) { return tokenValue(token, value, status); };
  for (const char c : expression) {
    if (c == '-' && !token.started()) {
      // Signs before an operand toggle, so "--3" is 3.
      token.negated = !token.negated;
    } else if (c == '+' && !token.started()) {
      // A leading plus changes nothing.
    } else if ((c == '-' || c == '+') && token.inExponent()) {
      token.text += c;
    } else if (isOperator(c)) {
      // Checked before storing: 19 operators fill their array and leave room for the twentieth
      // operand, so the next operator is refused.
      if (e.operatorCount + 1 >= kOperands) {
        tell(message::kTooManyOperands);
        status = 1;
        return;
      }
      double value = 0.0;
      if (!operand(value)) return;
      e.operands[static_cast<std::size_t>(e.operatorCount)] = value;
      e.operators[static_cast<std::size_t>(e.operatorCount)] = c;
      ++e.operatorCount;
      token = Token{};
    } else if (c == '&') {
      // A name directly before '&' is a function name: "SIN&1" looks up SIN and keeps its number
      // until the temporary is read.
      if (token.kind == Token::Kind::kName) {
        Find_Function(token.text, token.function, status);
        if (status != 0) return;
      } else if (token.kind != Token::Kind::kNone) {
        // Something like "3&1" is only marked here, so that temporaryValue can report the token as
        // a whole.
        token.malformed = true;
      }
      token.kind = Token::Kind::kTemporary;
      token.text += c;
    } else if (token.kind == Token::Kind::kTemporary && (numberCharacter(c) || nameCharacter(c))) {
      // Letters are let into the index too, so "&1A" is refused as one token.
      token.index += c;
      token.text += c;
    } else if (numberCharacter(c)) {
      if (token.kind == Token::Kind::kNone) token.kind = Token::Kind::kNumber;
      token.text += c;
    } else if (nameCharacter(c)) {
      if (token.kind == Token::Kind::kNone) token.kind = Token::Kind::kName;
      token.text += c;
    } else {
      // A blank also ends up here, so the text must come without blanks.
      tellInvalidCharacter(c, expression);
      status = 1;
      return;
    }
  }
  // The last operand has no operator behind it; an empty text or a trailing operator, as in "2+",
  // fails here.
  double value = 0.0;
  if (!operand(value)) return;
  e.operands[static_cast<std::size_t>(e.operatorCount)] = value;
}
