/*
 * Writes pen, style and fill changes for a symbol definition, leaving out values equal to the last
 * ones written. Those last values live in the shared Definition_Export, so what a call writes
 * depends on the calls before it.
 */
#include "database/style_words.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kForget = -999, kNoLines = 8, kCompoundMode = 2;
constexpr int kFillEnd = 6, kFill = 7, kStyle = 8, kPen = 21;
constexpr char kRoutine[] = "(In CKWRLS)";

// The next real value then differs from each last value and is written again.
void forget() {
  auto& e = Definition_Export;
  e.lastPen = e.lastStyle = e.lastFill = kForget;
}

void change(int mode, int code, int value) {
  if (mode == kCompoundMode) {
    const int words[2] = {code, value};
    Write_Compound_Record(2, words);
  } else {
    yv::writeDefinitionLine(code, value, 0, kRoutine);
  }
}
}  // namespace

void CKWRLS(int mode, int styleWord, int initialise, int fill) {
  auto& e = Definition_Export;
  if (styleWord == kForget) {
    forget();
    return;
  }
  if (initialise != 0) forget();
  int pen = 0, style = 0;
  Split_Style_Word(styleWord, pen, style);
  // Style 8 writes nothing and leaves the last values as they are, though an initialise has
  // already cleared them.
  if (style == kNoLines) return;
  // Compound-symbol records carry no pen changes.
  if (mode != kCompoundMode && e.penChanges && pen != e.lastPen) {
    change(mode, kPen, pen);
    e.lastPen = pen;
  }
  if (style != e.lastStyle) {
    change(mode, kStyle, style);
    e.lastStyle = style;
  }
  // Fill 0 goes out as code 6, any other as code 7 with its number.
  if (fill != e.lastFill) {
    change(mode, fill != 0 ? kFill : kFillEnd, fill);
    e.lastFill = fill;
  }
}
