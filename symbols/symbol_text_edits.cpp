/*
 * Replaces a symbol's text from the text work buffer, and shifts characters of a string between
 * the two code ranges held in Character_Ranges.
 */
#include "symbols/symbol_text_edits.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"

YV_ENGINE_RECORD(Character_Range_Record, Character_Ranges);

namespace {
constexpr int kLongestText = 511;
}  // namespace

void Set_Symbol_Text(int n, int length) {
  // A length of 0 or less still stores an empty text, whose reference replaces the old one.
  const int used = std::clamp(length, 0, kLongestText);
  int page = 0, offset = 0, ref = 0;
  Store_Text(used, page, offset);
  Pack_Text_Ref(ref, used, page, offset);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kText] = ref;
  Put_Symbol(n);
}

void Map_Character_Range(std::string& text, int length, int& count, int direction) {
  const Character_Range_Record& r = Character_Ranges;
  const int low = direction == 1 ? r.targetLow : r.sourceLow;
  const int high = direction == 1 ? r.targetHigh : r.sourceHigh;
  // With source low 65 and target low 97 the shift is 32, or -32 for direction 1.
  const int shift = direction == 1 ? r.sourceLow - r.targetLow : r.targetLow - r.sourceLow;
  count = 0;
  const int used = std::clamp(length, 0, static_cast<int>(text.size()));
  for (int i = 0; i < used; ++i) {
    // Read as unsigned, codes from 128 up compare as positive numbers with the range limits.
    const int c = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if (c < low || c > high) continue;
    text[static_cast<std::size_t>(i)] = static_cast<char>(c + shift);
    ++count;
  }
}
