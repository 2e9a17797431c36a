// A statement as the evaluator reads it: blanks dropped, letters upper-cased,
// a plain name that stands for a set of point variables (#12 for #12.1 to
// #12.3) replaced by references to their slots, and characters that no
// statement may hold refused.
#include <algorithm>
#include <cctype>
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"

namespace {

using namespace yv::expression;

constexpr std::size_t kLongestPointName = 6;

bool isOperator(char c) { return std::string_view("+-*/^").find(c) != std::string_view::npos; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Copied as they stand.
bool isNameMark(char c) { return std::string_view("#_|@~<?>()").find(c) != std::string_view::npos; }
// Copied; a field holding one is a number or an expression, never a name.
bool isNumberMark(char c) { return std::string_view(".:;%").find(c) != std::string_view::npos; }

bool plainName(std::string_view field) {
  if (field.empty() || isDigit(field[0])) return false;
  return std::none_of(field.begin(), field.end(),
                      [](char c) { return isOperator(c) || isNumberMark(c); });
}

// The normalised statement being built and its current field.
struct Normalised {
  std::string text;
  std::size_t fieldStart = 0;

  // A field ended by "," or by the end of the statement; the head, ended
  // by "=", is a name and never expanded.
  void endField() {
    std::string expanded;
    int references = 0;
    Expand_Point_Name(std::string_view(text).substr(fieldStart), expanded, references);
    if (references > 0) {
      text.replace(fieldStart, std::string::npos, expanded);
      Expression_State.fieldCount += references - 1;
    }
  }
  void startField() { fieldStart = text.size(); }
};

}  // namespace

void Expand_Point_Name(std::string_view field, std::string& expanded, int& references) {
  expanded = std::string(field);
  references = 0;
  double value = 0.0;
  if (field.size() > kLongestPointName || !plainName(field) ||
      yv::variableValue(std::string(field), value))
    return;
  const std::string prefix = std::string(field) + ".";
  std::string slots;
  for (int slot = 1; slot <= Variable_Table.count; ++slot) {
    const auto& name = Variable_Table.names[static_cast<std::size_t>(slot) - 1];
    if (!std::equal(prefix.begin(), prefix.end(), name.begin())) continue;
    if (references++ > 0) slots += ",";
    slots += "##" + std::to_string(slot);
  }
  if (references > 0) expanded = slots;
}

void Normalise_Line(std::string_view text, int length, std::string& normalised,
                    int& normalisedLength, int& status) {
  Expression_State.nameFlag = 0;
  Expression_State.fieldCount = 1;
  status = 0;
  const std::string_view statement =
      text.substr(0, std::min(text.size(), static_cast<std::size_t>(std::max(length, 0))));
  Normalised out;
  bool equalsAllowed = true;
  char lastOperator = 0;
  for (const char c : statement) {
    if (c == ' ') continue;
    if (out.text.size() > static_cast<std::size_t>(kStatementChars)) break;
    if (isOperator(c)) {
      if (lastOperator != 0) {
        tellWith(message::kTwoOperators, std::string{lastOperator, c});
        status = 1;
        return;
      }
      lastOperator = c;
      equalsAllowed = false;
      out.text += c;
      continue;
    }
    lastOperator = 0;
    if (c == ',') {
      ++Expression_State.fieldCount;
      out.endField();
      equalsAllowed = false;
      out.text += c;
      out.startField();
    } else if (c == '=' && equalsAllowed && !out.text.empty()) {
      Expression_State.nameFlag = 1;
      ++Expression_State.fieldCount;
      out.text += c;
      out.startField();
    } else if (isDigit(c) || isNameMark(c) || isNumberMark(c) || isLetter(c)) {
      out.text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else {
      tellInvalidCharacter(c, statement);
      status = 1;
      return;
    }
  }
  out.endField();
  if (out.text.size() > static_cast<std::size_t>(kStatementChars)) {
    tell(message::kStatementTooLong);
    status = 1;
    return;
  }
  normalised = out.text;
  normalisedLength = static_cast<int>(out.text.size());
}
