/*
 * Finds the full path of a font file from its name, comparing leaf names without regard to ASCII
 * case. A lookup drops any folder part of the request, searches the extra folder and then falls
 * back on the fontconfig list, so a file in the extra folder wins over an installed one of the
 * same name. The extra folder is read again at each lookup, while the installed list is kept after
 * its first use. An empty string means not found.
 */
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/fonts/font.h"

namespace pl {

namespace {

std::string extraFolder;

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    const auto lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
    if (lx != ly) return false;
  }
  return true;
}

std::string_view leafOf(std::string_view path) {
  // Both kinds of separator count: "fonts\a.ttf" gives "a.ttf", and a path ending in a separator
  // gives an empty leaf, which fontFileNamed rejects.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string inExtraFolder(std::string_view leaf) {
  if (extraFolder.empty()) return "";
  std::error_code ec;
  // With the error_code forms a missing or unreadable folder ends the loop instead of throwing.
  for (std::filesystem::directory_iterator it(extraFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (sameName(it->path().filename().string(), leaf)) return it->path().string();
  }
  return "";
}

// The font files fontconfig knows, listed once: the installed fonts do not
// change while the program runs, and a drawing may name many.
const std::vector<std::string>& installedFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    FcPattern* pat = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pat, os)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        // The string belongs to the font set, so it is copied before the set is destroyed.
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
          out.emplace_back(reinterpret_cast<const char*>(file));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return out;
  }();
  return files;
}

std::string installed(std::string_view leaf) {
  for (const std::string& path : installedFiles())
    if (sameName(leafOf(path), leaf)) return path;
  return "";
}

}  // namespace

std::string fontFileNamed(std::string_view fileName) {
  const std::string_view leaf = leafOf(fileName);
  if (leaf.empty()) return "";
  std::string path = inExtraFolder(leaf);
  return path.empty() ? installed(leaf) : path;
}

void setExtraFontFolder(const std::string& folder) { extraFolder = folder; }

}  // namespace pl
