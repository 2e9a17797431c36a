#pragma once
// The TrueType font match table of the text output.
#include <string>

// The mapping file (TTF.INI) the table is read from; blank when none.
void Set_TrueType_Map_File(const std::string& name);
// Frees the font match table.
void Free_Font_Match_Table();

namespace yv {
const std::string& trueTypeMapFile();
}  // namespace yv
