/*
 * Sorts symbols by the magnitude of their code word, so a negated code keeps its class.
 * Symbol_Kind and Is_Editor_Text take a symbol number; the other tests take a code the caller
 * already has.
 */
#include "symbols/symbol_classes.h"

#include <cstdlib>

#include "attributes/attribute_values.h"
#include "database/entity_class.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_services.h"

// Leaves symbol n in Current.symbol, replacing whatever the caller had loaded there.
int Symbol_Kind(int n) {
  Load_Symbol(n);
  return Symbol_Code_Kind(std::abs(Current.symbol.rec.w[yv::symbol::kCode]));
}

bool Is_Bitmap_Code(int code) { return std::abs(code) == yv::symbol::kBitmapCode; }
bool Is_Refsym_Code(int code) { return std::abs(code) == 998; }
bool Is_Code_999(int code) { return std::abs(code) == 999; }
bool Is_Plain_Symbol_Code(int code) { return std::abs(code) < 990 || std::abs(code) > 999; }

int Is_Editor_Text(int n) {
  return yv::attributeText(yv::kEditorTextAttribute, n, yv::kSymbolClass) == yv::kEditorTextValue
             ? 1
             : 0;
}
