/*
 * Sorts the selected plain symbols into one list per font, then writes each filled list as a
 * group: mark, tag, symbol file name and the symbols. The lists hold entity numbers only, so each
 * symbol is loaded again when its records are written.
 */
#include <cstring>
#include <string>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "database/selection.h"
#include "symbols/compound_export_parts.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_file_format.h"

namespace {
constexpr int kGroupMark = 13, kPlainSymbol = 1;
constexpr int kGroupTagChars = 32, kFileNameChars = 256;
constexpr char kGroupTag[] = "64";

// The font of a symbol's code word (its high half), 0 outside 1-120.
int fontOf(int code) {
  // The sign is dropped first, so a negated code gives the same font as the positive one.
  const int font = yv::highHalf(code < 0 ? -code : code);
  return font >= 1 && font <= yv::names::kMaxSymbolFiles ? font : 0;
}

// The selected symbols and texts of each font, in the order of their numbers.
std::vector<std::vector<int>> symbolsByFont() {
  // One slot more than there are fonts, so the font number is the index; slot 0 stays empty.
  std::vector<std::vector<int>> byFont(yv::names::kMaxSymbolFiles + 1);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    if (Entity_Passes_Filter(yv::kSymbolClass, n) != 0) continue;
    if (Symbol_Kind(n) != kPlainSymbol) continue;
    // The code is read from Current, so symbol n must be the loaded record at this point.
    if (const int font = fontOf(Current.symbol.rec.w[yv::symbol::kCode]); font != 0)
      byFont[static_cast<std::size_t>(font)].push_back(n);
  }
  return byFont;
}

void writeSymbol(int n) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  const std::string text = yv::symbolText(n);
  const int length = static_cast<int>(text.size());
  const int code[2] = {length, r.w[yv::symbol::kCode]};
  Write_Compound_Record(2, code);
  int sizes[4] = {};
  // Each double fills two of the four words, copied bytewise because the record holds plain
  // integers.
  std::memcpy(&sizes[0], &r.w[yv::symbol::kHeight], sizeof(double));
  std::memcpy(&sizes[2], &r.w[yv::symbol::kWidthRatio], sizeof(double));
  Write_Compound_Record(4, sizes);
  Write_Compound_Text(length, text);
}
}  // namespace

void Write_Compound_Symbol_Groups() {
  const auto byFont = symbolsByFont();
  for (std::size_t font = 1; font < byFont.size(); ++font) {
    // Fonts without selected symbols leave no trace in the file, not even a mark.
    if (byFont[font].empty() || Definition_Export.writeFailed) continue;
    const int mark[3] = {kGroupMark, kGroupMark, kGroupMark};
    Write_Compound_Record(3, mark);
    Write_Compound_Text(kGroupTagChars, kGroupTag);
    Write_Compound_Text(kFileNameChars, Symbol_File_Table.names[font]);
    for (int n : byFont[font]) writeSymbol(n);
  }
}
