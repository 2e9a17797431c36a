#include <algorithm>
#include <cctype>

#include "base/pending.h"
#include "exchange/import_text_styles.h"

namespace {

// The file name without its folder and extension.
std::string baseName(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// Pending: the text-style table and the font maps of dxf.ini come with the
// text kinds. Until then a font maps to the symbol file of its base name.
int rdwg_map_font(const std::string& style, std::string& font, int, std::string& face) {
  YV_PENDING();
  face.clear();
  font = baseName(font.empty() ? style : font);
  std::string lower = font;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "arial" ? 1 : 0;
}
