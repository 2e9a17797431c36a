#pragma once
// The symbol-file names of a drawing chain as the readers take them: each
// name is looked for on this computer, reported, and entered in the
// drawing's symbol-file table; the text fonts of the line types read are
// loaded when this run has not read them yet.
#include <string>

#include "files/line_type_section.h"

namespace yv::drawing {

inline constexpr int kSymbolFileReadMessage = 1024;    // "Symbol file:" and the name
inline constexpr int kSymbolFileFolderMessage = 2385;  // found after its folder was dropped
inline constexpr int kFileNotFoundMessage = 728;

// Enters the name read (trimmed) into the symbol-file table and gives its
// entry. A missing file keeps its entry, so that its texts keep their font
// and a later save writes the same name; with replaceMissing (explode mode)
// it is replaced by the default symbol file instead.
int takeReadSymbolFile(const std::string& name, bool replaceMissing);

// The element fonts of the line types the read added that this run has not
// loaded yet are loaded now.
void loadReadLineTypeFonts(const Line_Types_Read& read);

}  // namespace yv::drawing
