#pragma once
// The text styles of the drawing being read and the symbol files of the
// program their fonts map to.
#include <string>

// Maps a text style and its font file to a program symbol file: font comes
// back as the mapped symbol file's name; face is the TrueType face. 1 when
// the font's base name is "arial", else 0.
int rdwg_map_font(const std::string& style, std::string& font, int refresh, std::string& face);
