#pragma once
// The text styles of the drawing being read, the special fonts among them,
// and the symbol files of the program their fonts map to.
#include <map>
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"

namespace yv::text_styles {
inline constexpr int kMaxStyles = 100;       // styles past the 100th are not read
inline constexpr int kNameField = 31;        // style, font and big-font names
inline constexpr int kFaceField = 47;        // face text with its suffix
inline constexpr int kMaxSymbolFiles = 100;  // names in the symbol-file list
inline constexpr double kDefaultHeight = 0.2;
// Special kinds of a style's big font.
enum Special : int { kNone = 0, kBigFont = 1, kAsSym = 2, kExtfont = 3, kSpec = 4 };
}  // namespace yv::text_styles

// One entry of the text-style table.
struct Rdwg_Text_Style {
  std::string name;     // at most 31 characters
  std::string font;     // font file without folder, at most 31
  std::string bigFont;  // at most 31
  int special = 0;      // yv::text_styles::Special
  double height = yv::text_styles::kDefaultHeight;
  double widthFactor = 1.0;
  double oblique = 0;
  adHandle handle = 0;
  std::string face;  // TrueType face with its "|b..|i..|p..|" suffix, at most 47
};

// The text-style table, the symbol-file list handed to the engine and the
// mapping cache of one import.
struct Rdwg_Text_Styles_Record {
  std::vector<Rdwg_Text_Style> styles;  // at most kMaxStyles
  int asSymExists = 0, specExists = 0, extfontExists = 0;
  std::string defaultFont = "txt";  // the STANDARD style's font
  std::string defaultFace;
  // Symbol files by number (entry 0 unused, 1..100).
  std::vector<std::string> files = std::vector<std::string>(yv::text_styles::kMaxSymbolFiles + 1);
  int handedOver = 0;  // names the engine has been given
  int current = 0;     // current symbol file number
  std::string lastRegistered;
  int lastNumber = 0;
  // The last style mapped and its result.
  std::string cachedStyle;
  int cachedNumber = 0, cachedRightToLeft = 0, cachedArial = 0;
  std::string cachedFace;
  std::string currentFontName;  // base name of the font last mapped
  int overflowReported = 0;     // styles whose cut name or face was named
  // The [MapFontsIn] and [MapSymbolsIn] values read during this import, by
  // section and key ("" for a key dxf.ini lacks): dxf.ini is read once for
  // each, not for every piece of every text.
  std::map<std::string, std::string> mapValues;
};
extern Rdwg_Text_Styles_Record Rdwg_Text_Styles;
// Back to the state of a new import: empty table, the list's first name
// "ASTAND", nothing handed over.
void rdwg_reset_text_styles();

// The table itself is read by rdwg_read_text_styles (import_layers_table.h).
// Index of the style of that name (any case), -1 when none; the second
// gives 0 instead.
int rdwg_find_text_style(const std::string& name);
int rdwg_text_style_index(const std::string& name);
// The entry of that handle (the first for a null or unknown handle): its
// name, font file and face; its index (-1 when the table is empty).
int rdwg_style_by_handle(adHandle handle, std::string& name, std::string& font, std::string& face);
// The style's width factor into the current text state.
void rdwg_style_width(const std::string& name);
// Oblique angle and width factor (0 and 1.0 for a style not in the table).
void rdwg_style_shape(const std::string& name, double& oblique, double& width);
double rdwg_style_oblique(const std::string& name);
// With an empty face and a ".ttf" font file: the face read from that file.
void rdwg_style_ttf_face(const std::string& font, std::string& face);
// Maps a text style and its font file to a program symbol file: font comes
// back as the mapped symbol file's name; face is the TrueType face. 1 when
// the font's base name is "arial", else 0.
int rdwg_map_font(const std::string& style, std::string& font, int refresh, std::string& face);
// Enters a symbol file name in the list and makes it current; its number.
int rdwg_register_symbol_file(const std::string& name);
// The current symbol file: its name and length when the engine has not
// been given it yet, else "" and 0.
void rdwg_next_symbol_file(std::string& name, int& length, int& number);
// The style's font file, and its face with DirectTTF on.
void rdwg_style_font(const std::string& style, std::string& font, std::string& face);
// The value of a "\U+XXXX" escape at the start of text, else 0.
int rdwg_unicode_escape(const char* text);
// The first Cyrillic code (1024..1119) of the text's escapes, else 0.
int rdwg_cyrillic_code(const std::string& text);
// Special-font names (any case).
int rdwg_is_as_sym(const std::string& name);
int rdwg_is_spec(const std::string& name);
int rdwg_is_extfont(const std::string& name);
int rdwg_is_greek(const std::string& style, const std::string& font);
int rdwg_style_is_as_sym(const std::string& style);
int rdwg_style_is_spec(const std::string& style);
int rdwg_style_is_extfont(const std::string& style);
// 1 when the text is empty or white space only.
int rdwg_text_blank(const std::string& text);
namespace yv {
// The face of a TrueType file's name table (platform 1, name 4, the last
// one); "" for a file that cannot be read or is damaged.
std::string truetypeFullName(const std::string& path);
}  // namespace yv
