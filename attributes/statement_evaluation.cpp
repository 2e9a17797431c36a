// One statement of a macro symbol file: a head name with "=" and a list of
// values ("W=5", "P=1,2", "_=0,0,10,0"), a bare list, or a conditional
// jump "%IF;A<B;%%L". The values go into the caller's list; a named head
// also defines them as variables.
#include <algorithm>
#include <array>
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/prompt_line.h"

namespace {

using namespace yv::expression;

// Heads and labels are kept at this fixed width, so an unset one is a string of blanks, not an
// empty string.
constexpr std::size_t kNameChars = yv::variables::kNameChars;
// A head that receives a list names its variables HEAD.1 to HEAD.9 within
// eight characters.
constexpr std::size_t kLongestListHead = 6;
// One digit after the dot is all the names allow, so a tenth value would have no variable to go
// to.
constexpr int kMostListValues = 9;

struct Comparison {
  std::string_view text;
  bool (*holds)(double, double);
};
// Each two-character operator may be written either way round, so "=>" is ">=". The comparisons
// are exact, with no tolerance for rounding. Lookup is by the whole text, so the order of the rows
// is free.
const std::array<Comparison, 9> kComparisons = {{
    {"=", [](double a, double b) { return a == b; }},
    {"<>", [](double a, double b) { return a != b; }},
    {">", [](double a, double b) { return a > b; }},
    {"<", [](double a, double b) { return a < b; }},
    {">=", [](double a, double b) { return a >= b; }},
    {"<=", [](double a, double b) { return a <= b; }},
    {"><", [](double a, double b) { return a != b; }},
    {"=>", [](double a, double b) { return a >= b; }},
    {"=<", [](double a, double b) { return a <= b; }},
}};

const Comparison* findComparison(std::string_view text) {
  const auto* it = std::find_if(kComparisons.begin(), kComparisons.end(),
                                [&](const Comparison& c) { return c.text == text; });
  return it == kComparisons.end() ? nullptr : it;
}

bool isSlotReference(std::string_view field) {
  return field.substr(0, 2) == "##" || field.substr(0, 2) == "#!" || field.substr(0, 2) == "#?";
}

// An empty field succeeds with kKeepMarker, which Evaluate_Line turns into "leave the old value".
// A slot reference skips the expression evaluator: "##7" reads slot 7 directly. False is returned
// only with a nonzero status.
bool fieldValue(const std::string& field, double& value, int& status) {
  status = 0;
  if (field.empty()) {
    value = kKeepMarker;
    return true;
  }
  if (isSlotReference(field)) {
    int slot = 0;
    Text_To_Int(field.substr(2), slot, status);
    if (status != 0) return false;
    Variable_Slot_Value(value, slot);
    return true;
  }
  Evaluate_Parenthesised(field, static_cast<int>(field.size()), value, status);
  return status == 0;
}

std::string headOf(const std::string& field) { return yv::fixedField(field, kNameChars); }

// A named head holding a list writes HEAD.n: it must leave room for that.
bool headTakesList(const std::string& head) {
  const std::string name(yv::trimmedRight(head));
  // The field count includes the head: "P=1,2" has three fields but two values.
  const int values = Expression_State.fieldCount - 1;
  if (name.size() > kLongestListHead) {
    tellWith(message::kListNameTooLong, name);
    return false;
  }
  if (values > kMostListValues) {
    tellWith(message::kTooManyListValues, name);
    return false;
  }
  return true;
}

// Two fields mean a head with one value, so "W=5" defines W itself. From three fields on the
// position is appended, and "P=1,2" defines P.1 and P.2.
bool defineFromHead(const std::string& head, int n, double value) {
  std::string name(yv::trimmedRight(head));
  if (Expression_State.fieldCount >= 3) name += "." + std::to_string(n);
  return yv::defineVariable(name, value);
}

}  // namespace

// Only the first remaining characters are looked at, and a negative remaining counts as 0. The
// separator is neither copied nor counted in fieldLength, so the caller has to step over it.
void Next_Field(std::string_view text, int remaining, std::string& field, int& fieldLength) {
  const std::string_view t =
      text.substr(0, std::min(text.size(), static_cast<std::size_t>(std::max(remaining, 0))));
  const std::size_t end = t.find_first_of(",;=<>");
  field = std::string(t.substr(0, end));
  fieldLength = static_cast<int>(field.size());
}

// Values already stored and variables already defined stay so when a later field fails; n then
// tells how far the list got. An empty statement still counts as one empty field and returns n = 1
// with values[0] unchanged.
void Evaluate_Line(int& n, Macro_Value_List& values, std::string& head, std::string& label,
                   int& status) {
  Expression_State_Record& e = Expression_State;
  label = std::string(kNameChars, ' ');
  std::string text;
  int length = 0;
  // Must run before the loop, because it sets the nameFlag and fieldCount that the loop relies on.
  // When it fails, e.statement keeps its old text.
  Normalise_Line(e.statement, static_cast<int>(e.statement.size()), text, length, status);
  if (status != 0) return;
  e.statement = text;
  // A trailing "," leaves an empty last field, which is evaluated too.
  if (!text.empty() && text.back() == ',') ++length;
  int position = 1;
  n = 0;
  head = std::string(kNameChars, ' ');
  bool conditional = false, operatorWanted = false;
  const Comparison* comparison = nullptr;
  int remaining = length;
  for (;;) {
    const std::size_t at = static_cast<std::size_t>(position) - 1;
    // After a trailing comma the position lies just past the text: "5," has its length raised to
    // 3, and the second turn starts at offset 2 with an empty rest.
    const std::string_view rest = at < text.size() ? std::string_view(text).substr(at) : "";
    std::string field;
    int fieldLength = 0;
    Next_Field(rest, remaining, field, fieldLength);
    int separatorWidth = 1;
    if (position == 1 && field == "%IF") {
      conditional = operatorWanted = true;
      // The normaliser takes the "=" of "%IF;A=B;%%L" for the end of a head and sets the flag;
      // cleared here, A and B are read as plain values.
      e.nameFlag = 0;
    } else if (conditional && n == 2) {
      // With both operands stored, the third field is the jump label. It is handed back only if
      // the comparison holds, otherwise the label is blank. Text after it is not read.
      label = headOf(field);
      if (comparison == nullptr || !comparison->holds(values[0], values[1]))
        label = std::string(kNameChars, ' ');
      return;
    } else if (position == 1 && e.nameFlag != 0) {
      if (field.empty()) {
        tellUnlessQuiet(message::kNoName);
        status = 1;
        return;
      }
      head = headOf(field);
      // These heads define no variables, so their values go to the caller's list alone and the
      // limit of nine does not apply. Only a bare "#" counts: "#12" is still a variable name.
      if (head[0] == '%' || yv::trimmedRight(head) == "#" || yv::trimmedRight(head) == "_" ||
          yv::trimmedRight(head) == "@")
        e.nameFlag = 0;
      if (e.nameFlag != 0 && e.fieldCount >= 3 && !headTakesList(head)) {
        status = 1;
        return;
      }
    } else {
      if (conditional && n == 0 && operatorWanted) {
        operatorWanted = false;
        // What follows the first operand starts with the operator. In "A<=B" the second character
        // is also an operator sign, so two characters are taken and skipped; in "A<B" just one.
        // With nothing after the operand the lookup fails and the statement is refused.
        const std::string_view after = rest.substr(std::min(rest.size(), field.size()));
        std::string_view op = after.substr(0, 1);
        if (after.size() >= 2 && std::string_view("=><").find(after[1]) != std::string_view::npos) {
          op = after.substr(0, 2);
          separatorWidth = 2;
        }
        comparison = findComparison(op);
        if (comparison == nullptr) {
          Prompt_Message(message::kUnknownOperator);
          Put_Message_Line(text, static_cast<int>(text.size()));
          status = 1;
          return;
        }
      }
      double value = 0.0;
      if (!fieldValue(field, value, status)) return;
      if (n >= kValueListSize) {
        tell(message::kTooManyValues);
        status = 1;
        return;
      }
      ++n;
      auto& slot = values[static_cast<std::size_t>(n) - 1];
      // A kept value is read back from the list, so "P=1,,3" gives P.2 whatever values[1] held
      // before the call.
      if (value == kKeepMarker)
        value = slot;
      else
        slot = value;
      if (e.nameFlag != 0 && !defineFromHead(head, n, value)) {
        status = 1;
        return;
      }
    }
    // For "P=1,2" the remaining length goes 5, 3, 1, -1, and the loop ends after the second value.
    remaining -= fieldLength + separatorWidth;
    if (remaining < 1) return;
    position += fieldLength + separatorWidth;
  }
}
