#include "database/new_symbol_record.h"

#include "base/pending.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/attribute_words.h"

namespace {
constexpr int kCurrent = -1;
}  // namespace

void New_Symbol_With_Attrs(int layer, int pen, int colour, int style) {
  // Attributes other than the current ones come with the import of
  // drawings, which is not built yet.
  if (layer != kCurrent || pen != kCurrent || colour != kCurrent || style != kCurrent) YV_PENDING();
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  Current.symbol.numberLoaded = 0;
  if (failed != 0 || n <= 0) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.zero(0, yv::symbol::kWords);
  Current_Attribute_Word(r.w[yv::symbol::kStyle], r.w[yv::symbol::kLayer]);
  Set_Layer_Field(r.w[yv::symbol::kLayer], Current_Layer());
  Put_Symbol(n);
  Current.symbol.numberLoaded = n;
}
