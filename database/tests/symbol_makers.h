#pragma once
// Symbols of every kind for the symbol pick tests: their drawing is not what
// is tested, so each is given the extents its drawing would leave.
#include <string>

#include "attributes/nga.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/tests/entity_makers.h"
#include "symbols/symbol_classes.h"

namespace yv::test {

inline constexpr int kTextCode = 1, kBitmapCode = 994, kReferenceCode = 998;

// A symbol of the code whose stored extents span (x0, y0) - (x1, y1) at z 0.
inline int symbolOver(double x0, double y0, double x1, double y1, int code = kTextCode) {
  const int n = makeSymbol(0, 0, code);
  Load_Symbol(n);
  Current.symbol.rec.setExtents(symbol::kExtents, Extents_Block{{x1, x0, y1, y0, 0.0, 0.0}});
  Put_Symbol(n);
  return n;
}

// A symbol without stored extents inserted at (x, y).
inline int symbolAt(double x, double y, int code = kTextCode) {
  const int n = makeSymbol(0, 0, code);
  Load_Symbol(n);
  Current.symbol.rec.setDbl(symbol::kPosition, x);
  Current.symbol.rec.setDbl(symbol::kPosition + 2, y);
  Current.symbol.rec.setDbl(symbol::kPosition + 4, 0.0);
  Put_Symbol(n);
  return n;
}

inline void makeEditorText(int n) {
  const std::string value = kEditorTextValue;
  Put_NGA(kSymbolClass, n, kEditorTextAttribute, value, static_cast<int>(value.size()));
}

// Gives symbol n the text (a reference symbol's drawing, a bitmap's file).
inline void giveSymbolText(int n, const std::string& text) {
  Text_Buffers.text.set(text);
  int page = 0, offset = 0, ref = 0;
  Store_Text(static_cast<int>(text.size()), page, offset);
  Pack_Text_Ref(ref, static_cast<int>(text.size()), page, offset);
  Load_Symbol(n);
  Current.symbol.rec.w[symbol::kText] = ref;
  Put_Symbol(n);
}

// The code word of symbol n (0 deleted, negative marked).
inline int symbolCode(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[symbol::kCode];
}

}  // namespace yv::test
