// Reading number attributes off an entity's chain of attribute records.
#include "attributes/attribute_values.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/visibility.h"
#include "database/entity_class.h"

namespace {

// Records a chain may hold at most; a longer one is taken as a loop.
constexpr int kLongestChain = 100000;
// The presence code that admits every kind of symbol and text.
constexpr int kAnySymbol = 75;

// Walks the entity's chain up to its terminator; false from the visitor
// stops the walk.
template <typename Visit>
void walkChain(int cls, int n, Visit visit) {
  int record = Nga_Head_Record(cls, n);
  for (int steps = 0; record != 0 && steps < kLongestChain; ++steps) {
    int code = 0, value = 0, next = 0;
    Get_Nga_Record(record, code, value, next);
    if (next == 0 || !visit(code, value)) return;
    record = next;
  }
}

}  // namespace

void Get_NGA_Number(int cls, int n, int code, int& value) {
  // A deleted or hidden entity yields nothing; an absent attribute 0.
  value = -1;
  if (Is_Entity_Hidden(cls == yv::kSymbolClass ? kAnySymbol : cls, n) != 0) return;
  value = 0;
  const int wanted = code >= yv::nga::kNumericCode ? code : code + yv::nga::kNumericCode;
  walkChain(cls, n, [&](int c, int v) {
    if (c != wanted) return true;
    value = v;
    return false;
  });
}

int Entity_Has_NGA_Value(int cls, int n, int recordCode, int value) {
  int found = 0;
  walkChain(cls, n, [&](int c, int v) {
    if (c != recordCode || v != value) return true;
    found = 1;
    return false;
  });
  return found;
}
