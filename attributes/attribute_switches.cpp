// The flag and the switch of each attribute definition, read from and set in
// its field.
#include "attributes/attribute_control_file.h"
#include "database/nga_store.h"

using namespace yv::attribute_file;

namespace {

constexpr int kFlagChar = 1;

// Fetches definition n into the current definition; false when the table
// has no such definition.
bool fetched(int n) {
  NGA_Attribute_Name(1, n);
  return n >= 1 && n <= NGA_Index.definitionCount;
}

char fieldChar(int position) { return Attribute_Definition_State.field.chars[position - 1]; }

}  // namespace

int NGA_Field_Flag(int n) {
  if (!fetched(n)) return 0;
  const char c = fieldChar(kFlagChar);
  return c == 'F' || c == 'f' ? 1 : 0;
}

int NGA_Attribute_Enabled(int n) {
  if (!fetched(n)) return 1;
  return fieldChar(kSwitchChar) == '0' ? 0 : 1;
}

void Set_NGA_Attribute_Enabled(int n, int on) {
  if (!fetched(n)) return;
  Attribute_Definition_State.field.chars[kSwitchChar - 1] = on != 0 ? '1' : '0';
  NGA_Attribute_Name(2, n);
}
