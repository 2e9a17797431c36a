// The built-in fonts by name and their glyph metrics, by the face of the
// symbol file each is drawn in.
#include "exchange/stroke_font_metrics.h"

#include <array>

#include "base/file_names.h"
#include "base/text_case.h"

namespace {

namespace sm = yv::stroke_metrics;

constexpr std::array<const char*, sm::kFonts> kNames = {
    "SIMPLEX", "TXT",     "SCRIPTS", "SCRIPTC", "ROMANS",  "ROMANT", "ROMANC",
    "MONOTXT", "ITALICT", "ITALIC",  "ISOCP",   "COMPLEX", "GDT",    "AS_SYM"};

// The faces of the table, in its order.
enum Face { kRowmans, kRowmant, kRowmand, kFutural, kCursive, kScriptc };

// The face of each built-in font, as dxf.ini maps it to a symbol file:
// SIMPLEXQ, ASCIISYM and MONOTXT are drawn from rowmans, CENTURYS from
// rowmant, EUROSYM from rowmand, ISOCT from futural, VELMOFNT from cursive
// and HOLOFSYM from scriptc. ITALICT, GDT and AS_SYM are not mapped: they
// are drawn in ASCIISYM.
constexpr std::array<Face, sm::kFonts> kFaceOf = {kRowmans, kRowmans, kCursive, kScriptc, kRowmans,
                                                  kRowmant, kRowmant, kRowmans, kRowmans, kCursive,
                                                  kFutural, kRowmand, kRowmans, kRowmans};

// SIMPLEX keeps the spacing of the drawing programs' own font for the
// blank, "A" and "i", which frames written by them are laid out with.
struct Simplex_Entry {
  int code;
  sm::Glyph_Metrics metrics;
};
constexpr Simplex_Entry kSimplexSpacing[] = {{' ', {0.9048, 0.9048, 0.0, 0.0}},
                                             {'A', {0.7619, 1.0476, 0.0476, 1.0}},
                                             {'i', {0.0952, 0.381, 0.1429, 1.0476}}};
constexpr int kSimplex = 0;

// The file name without its folder and extension.
std::string baseName(const std::string& file) {
  char name[260] = {};
  if (!pathName(file.c_str(), name, static_cast<int>(sizeof name))) return file;
  return name;
}

}  // namespace

namespace yv::stroke_metrics {

bool glyphMetrics(int font, int code, Glyph_Metrics& metrics) {
  if (font < 0 || font >= kFonts || code < kFirstCode || code >= kFirstCode + kEntries)
    return false;
  if (font == kSimplex)
    for (const Simplex_Entry& e : kSimplexSpacing)
      if (e.code == code) {
        metrics = e.metrics;
        return true;
      }
  const int glyph = code - kFirstCode < kGlyphs ? code - kFirstCode : 0;
  metrics = kFaceMetrics[kFaceOf[static_cast<std::size_t>(font)]][glyph];
  return true;
}

}  // namespace yv::stroke_metrics

int rdwg_builtin_font(const std::string& font) {
  const std::string name = baseName(font);
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (yv::sameIgnoringCase(name, kNames[i])) return static_cast<int>(i);
  return -1;
}
