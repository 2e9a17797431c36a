#pragma once
// What the layer-entry opcode (468) remembers between its calls: the index
// its last lookup left, which it pushes also when it makes no lookup.

struct Kirn_Layer_Lookup_Record {
  int lastIndex = 0;  // 0 before the first lookup
};
extern Kirn_Layer_Lookup_Record Kirn_Layer_Lookup;
