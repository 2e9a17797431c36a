#pragma once
// The glyph metrics of the 14 built-in stroke fonts that tolerance frames
// size their cells by: per character (codes 32 and up) the glyph's width,
// its advance, its left bearing and its top above the base line, in units
// of the text height. They are those of the shipped symbol files each font
// is drawn in (dxf.ini [MapFontsIn]; a font that is not mapped there is
// drawn in ASCIISYM).
#include <string>

namespace yv::stroke_metrics {

inline constexpr int kFonts = 14;
inline constexpr int kFirstCode = 32, kEntries = 227;  // codes 32 to 258
inline constexpr int kFaces = 6, kGlyphs = 96;         // the faces' glyphs: codes 32 to 127

struct Glyph_Metrics {
  double width = 0, advance = 0, left = 0, top = 0;
};
extern const Glyph_Metrics kFaceMetrics[kFaces][kGlyphs];

// The metrics of code in built-in font font (0..13); false for a code
// below 32, above the table or a font that is not built in. A code the
// symbol files have no glyph for (above 127) takes the room of a blank.
bool glyphMetrics(int font, int code, Glyph_Metrics& metrics);

}  // namespace yv::stroke_metrics

// The built-in font of a font name (without folder and extension, any
// case): 0 "SIMPLEX", 1 "TXT", 2 "SCRIPTS", 3 "SCRIPTC", 4 "ROMANS",
// 5 "ROMANT", 6 "ROMANC", 7 "MONOTXT", 8 "ITALICT", 9 "ITALIC", 10 "ISOCP",
// 11 "COMPLEX", 12 "GDT", 13 "AS_SYM"; -1 for any other.
int rdwg_builtin_font(const std::string& font);
