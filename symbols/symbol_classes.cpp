#include "symbols/symbol_classes.h"

#include <cstdlib>

#include "attributes/attribute_values.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "symbols/symbol_services.h"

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

std::string yv::symbolText(int n) {
  Load_Symbol(n);
  const int ref = Current.symbol.rec.w[symbol::kText];
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  if (ref == 0 || length <= 0) return {};
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
}
