#pragma once
// The editor bridge's TrueType mappings (TTF.ini, section
// [TrueTypeMappings]: "symbol file name=face" lines) and the two lookups
// between the symbol files of the drawing and the TrueType faces the editor
// shows.
#include <string>
#include <vector>

struct TrueType_Mapping_Entry {
  std::string face;        // at most 31 characters
  std::string symbolFile;  // at most 259 characters
};

// The table filled at start-up; empty until then and after freeing.
const std::vector<TrueType_Mapping_Entry>& TrueType_Mappings();

// Fills the table from the mapping file at the host path (the table is
// emptied first); a missing file or one without the section leaves it
// empty.
void Read_TrueType_Mappings(const std::string& path);
void Free_TrueType_Mappings();

// The face the editor shows for a symbol file name: its mapping, else the
// name up to its first "." and its first "_TTF" when that face is
// installed, else "Arial".
std::string Symbol_File_To_Face(const char* symbol_file);
// Loads the symbol file that stands for the face (its mapping, else the face
// followed by "_TTF") and gives the font number it is loaded under.
void Load_Face_Symbol_File(const char* face, int* font);
// 1 when an outline face of that name (case does not count) is installed.
int TrueType_Face_Exists(const char* face);
