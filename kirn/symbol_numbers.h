#pragma once
// Symbol numbers that programs give: whether one names a symbol of the
// drawing (loaded into the current symbol record when it does).
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "kirn/reference_symbol_ops.h"

namespace yv::kirn {

// A number out of range or a free record is none.
inline bool symbolExists(int n) {
  if (n < 1 || n > highestSymbol()) return false;
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}

}  // namespace yv::kirn
