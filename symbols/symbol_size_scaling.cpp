// Every shown symbol string of a code above 9999 scaled for an output at
// another scale: its height times the factor and its extents emptied, so
// that the next drawing measures it again. Nothing is journalled: the sizes
// belong to that output only.
#include <cstdlib>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_options.h"

namespace {
constexpr int kScaledCodesAbove = 9999;
}

void Scale_Symbol_Sizes(double factor) {
  const int first = Drawing_Counts.first(yv::kSymbolClass);
  const int last = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] <= kScaledCodesAbove) continue;
    r.setDbl(yv::symbol::kHeight, r.dbl(yv::symbol::kHeight) * factor);
    r.resetExtents(yv::symbol::kExtents);
    Put_Symbol(n);
  }
}
