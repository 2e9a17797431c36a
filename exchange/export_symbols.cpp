// The symbol step of the export walk: plain symbol strings as texts,
// reference symbols as INSERTs of their drawings' blocks, each followed by
// its attributes where it became an INSERT; pictures write nothing.
#include <cmath>

#include "database/entity_class.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "exchange/export_texts.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "exchange/reference_export.h"
#include "symbols/symbol_classes.h"

namespace {

constexpr double kSmallestHeight = 1e-20;
constexpr int kTextKind = 5, kInsertKind = -5;

bool hasText(const Symbol_Record& rec) {
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(rec.w[yv::symbol::kText], length, page, offset);
  return rec.w[yv::symbol::kText] != 0 && length > 0 &&
         std::fabs(rec.dbl(yv::symbol::kHeight)) >= kSmallestHeight;
}

void exportPlainString(int n) {
  const Symbol_Record& rec = Current.symbol.rec;
  if (!hasText(rec)) return;
  const double position[3] = {rec.dbl(yv::symbol::kPosition), rec.dbl(yv::symbol::kPosition + 2),
                              rec.dbl(yv::symbol::kPosition + 4)};
  Export_Font_State.symbol = n;
  double angle = 0;
  int status = 1;
  Export_Text(position, angle, status);
  if (status != 0) return;
  // Only character INSERTs carry attributes; a text that became no INSERT
  // has nothing to hang them on.
  Export_Attributes(Export_Font_State.inserts > 0 ? kInsertKind : kTextKind, n);
}

}  // namespace

void Export_Symbols() {
  const yv::Export_Range r = yv::exportRange(yv::kSymbolClass, yv::export_texts::kSymbolsMessage);
  for (int n = r.first; n <= r.last; ++n) {
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    if (code == 0 || Is_Bitmap_Code(code)) continue;
    if (Is_Plain_Symbol_Code(code)) {
      exportPlainString(n);
      continue;
    }
    int status = 1;
    Export_Reference_Symbol(n, status);
    if (status == 0) Export_Attributes(kInsertKind, n);
  }
}
