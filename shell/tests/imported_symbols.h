#pragma once
// The symbol records (texts) of the drawing in memory as short lines of
// text, one a record, for the import's run tests to compare with what the
// file holds: the layer by name, the symbol file by name, the
// justification (the code's hundreds), the direction as degrees, height
// and width factor to three decimals, the insertion point, and the text
// with the characters a line of text cannot show written as <NN>.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "shell/tests/imported_records.h"
#include "symbols/symbol_files.h"

namespace frametest {

// The text with control characters and bytes above 126 as <NN> (decimal).
inline std::string shownText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      out += c;
      continue;
    }
    out += "<" + std::to_string(u) + ">";
  }
  return out;
}

// SYMBOL layer font=NAME just=J rot=DEG h=H w=W (x,y,z) "text"
inline std::string symbolLine(int n) {
  Load_Symbol(n);
  const Symbol_Record r = Current.symbol.rec;
  const int code = r.w[yv::symbol::kCode];
  if (code == 0) return "";
  std::string font;
  Symbol_File_Name(code >> 16, font);
  double c = 1, s = 0;
  if (r.w[yv::symbol::kDirection] != 0) Unpack_Scale_Pair(r.w[yv::symbol::kDirection], c, s);
  double degrees = std::atan2(s, c) * 57.29577951308232;
  if (std::fabs(degrees) < 0.05) degrees = 0;
  char values[160];
  std::snprintf(values, sizeof values, " just=%d rot=%.1f h=%.3f w=%.3f ",
                (code & 0xffff) / 100 % 10, degrees, r.dbl(yv::symbol::kHeight),
                r.dbl(yv::symbol::kWidthRatio));
  return "SYMBOL " + layerNameOfWord(r.w[yv::symbol::kLayer]) +
         " font=" + std::string(yv::trimmedRight(font)) + values +
         placeText(r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
                   r.dbl(yv::symbol::kPosition + 4)) +
         " \"" + shownText(yv::symbolText(n)) + "\"";
}

// Every live symbol record of the drawing, in the order they were made.
inline std::vector<std::string> importedSymbolLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    const std::string line = symbolLine(n);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace frametest
