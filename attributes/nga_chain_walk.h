#pragma once
// Walking an entity's chain of attribute records.
#include "attributes/attribute_values.h"
#include "database/nga_store.h"

namespace yv {

// Hands each attribute record of the entity's chain (its code and value) to
// `visit` in chain order until it answers false; the terminator, which holds
// no attribute, is not handed over. A damaged chain that runs in a circle
// ends after as many records as a sound chain can hold.
template <class Visit>
void walkAttributeChain(int kind, int n, Visit visit) {
  const int longest = longestSoundChain();
  int record = Nga_Head_Record(kind, n);
  for (int steps = 0; record != 0 && steps < longest; ++steps) {
    int c = 0, v = 0, next = 0;
    Get_Nga_Record(record, c, v, next);
    if (next == 0 || !visit(c, v)) return;
    record = next;
  }
}

// The attribute number of a record code: number records are 10000 above it.
inline int attributeNumberOf(int code) {
  return code >= nga::kNumericCode ? code - nga::kNumericCode : code;
}

}  // namespace yv
