#pragma once
// Compacting the words of a symbol file: every symbol's definition words
// placed one after another from word 97 on, the dead words of deleted or
// redefined symbols left out.
#include <vector>

#include "symbols/symbol_file_format.h"

namespace yv {
// Fills `to` with `from` compacted: the same header, labels, sizes, metrics
// and offsets; each directory word and attribute-prompt index pointing at
// the symbol's words in their new place; count one past the last word used.
// Symbols that shared one run of words still share it.
void compactSymbolImage(const Symbol_File_Image_Record& from, Symbol_File_Image_Record& to);

// The definition words of symbol `index` (1-96) by its directory word, its
// whole range; empty when it has none.
std::vector<int> symbolDefinitionWords(const Symbol_File_Image_Record& image, int index);
}  // namespace yv
