// Heights of the texts that follow the drawing scale.
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"

namespace {
// The low half of a symbol's code word: texts whose heights follow the scale
// have 10000 added to it.
constexpr int kScaledHeightCode = 9999;
constexpr int kLowHalf = 0xFFFF;
}  // namespace

void Rescale_Texts(double factor) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    // Texts on hidden layers or in switched-off pens follow the scale too, so
    // that they have the right height when they are shown again.
    if (code < 1) continue;
    if ((code & kLowHalf) <= kScaledHeightCode) continue;
    Symbol_Record& r = Current.symbol.rec;
    r.setDbl(yv::symbol::kHeight, r.dbl(yv::symbol::kHeight) * factor);
    r.resetExtents(yv::symbol::kExtents);
    Put_Symbol(n);
  }
}
