/*
 * Answers the text-style and font queries without a style table: names and handles are not found,
 * fonts belong to no special kind, and shapes are neutral. Two functions work on their input
 * instead: rdwg_map_font reduces a font to its base name, and rdwg_text_blank tests the
 * characters. The query functions call YV_PENDING before they answer.
 */
#include <algorithm>
#include <cctype>

#include "base/pending.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_styles.h"

namespace {

// The file name without its folder and extension.
std::string baseName(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // Only the last extension goes, and a name that merely starts with a dot keeps it.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// Pending: the text-style table and the font maps of dxf.ini come with the
// text kinds. Until then a font maps to the symbol file of its base name.
int rdwg_map_font(const std::string& style, std::string& font, int, std::string& face) {
  YV_PENDING();
  face.clear();
  // An empty font takes its name from the style. "fonts/Arial.ttf" becomes "Arial", which keeps
  // its case here and returns 1 below.
  font = baseName(font.empty() ? style : font);
  std::string lower = font;
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The TEXT reader sets its own lineweight for the entity when this is 1.
  return lower == "arial" ? 1 : 0;
}

// Pending: the text-style table is not read yet; it stays empty.
int rdwg_find_text_style(const std::string&) {
  YV_PENDING();
  // With -1, dxfStyleName reports 0 in values.
  return -1;
}
int rdwg_text_style_index(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_style_by_handle(adHandle, std::string&, std::string&, std::string&) {
  YV_PENDING();
  // The three outputs stay as the caller had them.
  return -1;
}
void rdwg_style_width(const std::string&) { YV_PENDING(); }
void rdwg_style_shape(const std::string&, double& oblique, double& width) {
  YV_PENDING();
  // Upright and unstretched, the same values a name missing from a table would give.
  oblique = 0;
  width = 1.0;
}
double rdwg_style_oblique(const std::string&) {
  YV_PENDING();
  return 0;
}
void rdwg_style_ttf_face(const std::string&, std::string&) { YV_PENDING(); }
int rdwg_register_symbol_file(const std::string&) {
  YV_PENDING();
  return 1;
}
void rdwg_next_symbol_file(std::string& name, int& length, int& number) {
  YV_PENDING();
  // The empty name and its length 0 agree; the number is still set, to 1.
  name.clear();
  length = 0;
  number = 1;
}
void rdwg_style_font(const std::string&, std::string&, std::string&) { YV_PENDING(); }
int rdwg_unicode_escape(const char*) {
  YV_PENDING();
  return 0;
}
int rdwg_cyrillic_code(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_is_as_sym(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_is_spec(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_is_extfont(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_is_greek(const std::string&, const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_style_is_as_sym(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_style_is_spec(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_style_is_extfont(const std::string&) {
  YV_PENDING();
  return 0;
}
int rdwg_text_blank(const std::string& text) {
  YV_PENDING();
  // An empty text counts as blank too, since nothing is found in it; other control characters do
  // not.
  return text.find_first_not_of(" \t\r\n") == std::string::npos ? 1 : 0;
}
std::string yv::truetypeFullName(const std::string&) {
  YV_PENDING();
  return "";
}
int Dxf_Symbol_File(int, int& fontNumber) {
  YV_PENDING();
  // Number and result are both 1, whatever is asked.
  fontNumber = 1;
  return 1;
}
