#pragma once
// Non-graphic attributes of entities, read back as texts.
#include <string>
#include <vector>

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
// The value of an attribute record as text: a number (record code from
// 10000 on) in decimal, a text fetched from the text store (through the
// text work buffer), "" for an emptied text.
std::string recordValueText(int code, int value);
// The most records a sound chain can hold: the head and every record the
// next-free counter has handed out. A walk that goes further runs in a
// circle.
int longestSoundChain();
}  // namespace yv

// The number attribute `code` of entity n of the class holds (its record
// code is code + 10000, or code itself from 10000 on); 0 when it has none,
// -1 when the entity is deleted or hidden.
void Get_NGA_Number(int cls, int n, int code, int& value);
// 1 when entity n of the class carries a record of the record code with
// that value, else 0.
int Entity_Has_NGA_Value(int cls, int n, int recordCode, int value);
