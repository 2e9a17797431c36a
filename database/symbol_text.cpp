/*
 * Moves characters between the text store and callers through the shared buffer Text_Buffers.text,
 * linked by a reference that packs length, page and offset. Reading leaves symbol n loaded in
 * Current.symbol; storing touches no symbol record, so the caller must keep the returned
 * reference.
 */
#include "database/symbol_text.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"

std::string yv::symbolText(int n) {
  Load_Symbol(n);
  const int ref = Current.symbol.rec.w[symbol::kText];
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  if (ref == 0 || length <= 0) return {};
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
}

int yv::storeSymbolText(const std::string& text) {
  const std::string used(trimmedRight(text));
  const int length = std::min(static_cast<int>(used.size()), kMaxSymbolText);
  if (length == 0) return 0;
  // Store_Text is given only a length, so the characters must be in the buffer first.
  Text_Buffers.text.set(used.substr(0, static_cast<std::size_t>(length)));
  int page = 0, offset = 0, ref = 0;
  Store_Text(length, page, offset);
  Pack_Text_Ref(ref, length, page, offset);
  return ref;
}
