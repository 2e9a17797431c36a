/*
 * Walks attribute numbers 1 to 120 of one entity and writes a header record and a packed text
 * record for each that holds text, ending early once a write has failed.
 */
#include <algorithm>
#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "symbols/compound_export_parts.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"

namespace {
constexpr int kAttributeMark = 20, kLastAttribute = 120;
// The longest attribute text the readers of attribute records take.
constexpr int kMostChars = 80;
}  // namespace

void Write_Compound_Attributes(int kind, int n) {
  for (int a = 1; a <= kLastAttribute && !Definition_Export.writeFailed; ++a) {
    std::string text;
    int length = 0;
    Get_NGA(kind, n, a, text, length);
    const std::string used = yv::usedText(text.substr(0, static_cast<std::size_t>(length)));
    if (used.empty()) continue;
    // A used text of 100 characters gives 80 here; the header and the packing share this count, so
    // 20 words follow.
    const int chars = std::min(static_cast<int>(used.size()), kMostChars);
    const int header[3] = {kAttributeMark, a, chars};
    Write_Compound_Record(3, header);
    Write_Compound_Text(chars, used);
  }
}
