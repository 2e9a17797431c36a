#pragma once
// Non-graphic attributes of entities.
#include <string>
#include <vector>

// Sets attribute `code` of entity n of the given kind to the text (1 to 15
// characters that are all digits are stored as a number).
void Put_NGA(int code, int n, int kind, const std::string& text, int& status);

namespace yv {
// One attribute of an entity: its number and its value as text (a number in
// decimal; "" for a value that was emptied).
struct Attribute_Value {
  int code = 0;
  std::string text;
};
// The attributes of entity n of the kind in chain order.
std::vector<Attribute_Value> attributeValues(int kind, int n);
// The last text given to attribute `code` of entity n of the kind, or "".
std::string attributeText(int code, int n, int kind);
}  // namespace yv

// The number attribute `code` of entity n of the class holds (its record
// code is code + 10000, or code itself from 10000 on); 0 when it has none,
// -1 when the entity is deleted or hidden.
void Get_NGA_Number(int cls, int n, int code, int& value);
// 1 when entity n of the class carries a record of the record code with
// that value, else 0.
int Entity_Has_NGA_Value(int cls, int n, int recordCode, int value);
