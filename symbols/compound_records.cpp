/*
 * Sends integer words to the compound unit as records of 4 * count bytes, and packs text into such
 * words first. The shared writeFailed flag turns later calls into no-ops.
 */
#include "symbols/compound_records.h"

#include <algorithm>
#include <vector>

#include "base/units.h"
#include "symbols/definition_export_state.h"

void Write_Compound_Record(int count, const int* words) {
  if (count <= 0 || Definition_Export.writeFailed) return;
  int status = 0;
  Unit_Write_Record(yv::kCompoundUnit, words, 4 * count, status);
  if (status != 0) yv::reportExportWriteError("(In YVUnpk)");
}

void Write_Compound_Text(int length, std::string_view text) {
  length = std::max(length, 0);
  // Rounds up to whole words: length 5 gives (5 + 3) / 4 = 2 words, the last three bytes blank.
  // Length 0 gives no words, and so no record.
  std::vector<int> words(static_cast<std::size_t>((length + 3) / 4), 0);
  for (std::size_t w = 0; w < words.size(); ++w) {
    unsigned packed = 0;
    for (std::size_t c = 0; c < 4; ++c) {
      const std::size_t at = w * 4 + c;
      const bool inside = at < static_cast<std::size_t>(length) && at < text.size();
      const unsigned char ch = inside ? static_cast<unsigned char>(text[at]) : ' ';
      packed |= static_cast<unsigned>(ch) << (8 * c);
    }
    words[w] = static_cast<int>(packed);
  }
  Write_Compound_Record(static_cast<int>(words.size()), words.data());
}
