#include "attributes/expression_evaluator.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Expression_State_Record, Expression_State);

void Evaluate_Line(int& n, Macro_Value_List&, std::string& head, std::string& label, int& status) {
  YV_PENDING();
  n = 0;
  head.clear();
  label.clear();
  status = 1;
}
void Normalise_Line(std::string_view text, int length, std::string& normalised,
                    int& normalisedLength, int& status) {
  YV_PENDING();
  // The clamp turns a negative length into 0 instead of a huge unsigned count, and substr stops at
  // the end of the text, so length 80 on five characters gives five.
  normalised = std::string(text.substr(0, static_cast<std::size_t>(std::max(length, 0))));
  normalisedLength = static_cast<int>(normalised.size());
  status = 0;
}
void Next_Field(std::string_view, int, std::string& field, int& fieldLength) {
  YV_PENDING();
  field.clear();
  fieldLength = 0;
}
void Find_Parentheses(std::string_view, int, int& opens, int& closes, int& openPosition,
                      int& closePosition) {
  YV_PENDING();
  opens = closes = openPosition = closePosition = 0;
}
void Evaluate_Expression(std::string_view, int, double& value, int& status) {
  YV_PENDING();
  value = 0.0;
  status = 1;
}
void Scan_Expression(std::string_view, int, int, int& status) {
  YV_PENDING();
  status = 1;
}
void Read_Number(std::string_view, int, int, double& value, int& degrees, int& status) {
  YV_PENDING();
  value = 0.0;
  degrees = 0;
  status = 1;
}
void Find_Function(std::string_view, int& number, int& status) {
  YV_PENDING();
  number = 0;
  status = 1;
}
void Apply_Function(int, double&, int& status) {
  YV_PENDING();
  status = 1;
}
