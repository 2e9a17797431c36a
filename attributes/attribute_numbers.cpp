// Reading number attributes off an entity's chain of attribute records.
#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "attributes/nga_chain_walk.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/visibility.h"
#include "database/entity_class.h"

namespace {

// The presence code that admits every kind of symbol and text.
constexpr int kAnySymbol = 75;

}  // namespace

void Get_NGA_Number(int cls, int n, int code, int& value) {
  // A deleted or hidden entity yields nothing; an absent attribute 0.
  value = -1;
  if (Is_Entity_Hidden(cls == yv::kSymbolClass ? kAnySymbol : cls, n) != 0) return;
  value = 0;
  const int wanted = code >= yv::nga::kNumericCode ? code : code + yv::nga::kNumericCode;
  yv::walkAttributeChain(cls, n, [&](int c, int v) {
    if (c != wanted) return true;
    value = v;
    return false;
  });
}

int Entity_Has_NGA_Value(int cls, int n, int recordCode, int value) {
  Has_NGA_Record(cls, n, recordCode, value);
  return value;
}
