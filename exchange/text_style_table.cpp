/*
 * Refills the style table from the drawing's records, after emptying it and setting the default
 * font. Each record becomes one entry: its big font is classified, its face taken from extended
 * data or from the TrueType file, and its texts cut to their fields. The entry's kind then raises
 * the matching flag of the table. Last, the style STANDARD, if present, supplies the default font
 * and face.
 */
#include <cstdint>
#include <string>

#include "base/font_files.h"
#include "base/text_case.h"
#include "base/text_window.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_text_styles.h"
#include "exchange/import_units.h"
#include "exchange/text_style_names.h"

// The drawing's text-style table read into the import's table: at most 100
// styles, their special big fonts and their TrueType faces.
namespace {

namespace ts = yv::text_styles;
constexpr int kFieldCutMessage = 4012;
constexpr int kFaceGroup = 1000, kFaceFlagsGroup = 1071;
constexpr double kSmallestHeight = 1e-10;

// Cuts the text to its field; true when it was longer.
bool cutToField(std::string& text, std::size_t field) {
  if (text.size() <= field) return false;
  text.resize(field);
  return true;
}

// Called once per style, however many of its fields were cut, so the counter counts styles; the
// name shown is the one already cut.
void reportCut(const std::string& style) {
  ++Rdwg_Text_Styles.overflowReported;
  const std::string line = yv::formatCatalogue(dwg_msg_text(kFieldCutMessage), {style.c_str()});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
}

// The order decides: a font that answers to several of these tests gets the first kind that
// matches.
int bigFontKind(const std::string& bigFont) {
  if (bigFont.empty()) return ts::kNone;
  if (rdwg_is_as_sym(bigFont)) return ts::kAsSym;
  if (rdwg_is_spec(bigFont)) return ts::kSpec;
  if (rdwg_is_extfont(bigFont)) return ts::kExtfont;
  return ts::kBigFont;
}

void noteKind(int kind) {
  if (kind == ts::kAsSym) Rdwg_Text_Styles.asSymExists = 1;
  if (kind == ts::kSpec) Rdwg_Text_Styles.specExists = 1;
  if (kind == ts::kExtfont) Rdwg_Text_Styles.extfontExists = 1;
}

// "|b%1d|i%1d|p%d|": bold bit 25, italic bit 24, the low 24 bits (pitch,
// family and character set).
std::string faceSuffix(std::int64_t value) {
  // Narrowing to 32 unsigned bits keeps the shifts well defined for negative values. For example
  // 33554466 (bit 25 plus 34) gives "|b1|i0|p34|".
  const auto bits = static_cast<std::uint32_t>(value);
  return "|b" + std::to_string(bits >> 25 & 1) + "|i" + std::to_string(bits >> 24 & 1) + "|p" +
         std::to_string(bits & 0xffffff) + "|";
}

// The face text of the record's extended data: its first 1000 group and
// the suffix of its first 1071 group.
std::string extendedFace(adDrawing* dwg, const adTstyle& record) {
  if (!record.xdata) return "";
  const adBlob blob = adBlobOpenReadTable(dwg, &record);
  if (blob == 0) return "";
  std::string face, suffix;
  bool haveFace = false, haveSuffix = false;
  adGroup item;
  while (adBlobGetXdataItem(blob, &item)) {
    if (item.code == kFaceGroup && !haveFace) {
      face = item.text;
      haveFace = true;
    } else if (item.code == kFaceFlagsGroup && !haveSuffix) {
      suffix = faceSuffix(item.integer);
      haveSuffix = true;
    }
  }
  // The blob is released on the one path where it was opened; both early returns come before that.
  adBlobFree(blob);
  // Either part may be missing; without both groups the face is empty.
  return face + suffix;
}

bool endsWithTtf(const std::string& font) {
  return font.size() >= 4 &&
         yv::sameIgnoringCase(std::string_view(font).substr(font.size() - 4), ".ttf");
}

Rdwg_Text_Style styleOf(adDrawing* dwg, const adTstyle& record) {
  Rdwg_Text_Style s;
  s.name = record.name;
  s.font = ts::withoutFolder(record.primaryfontname);
  s.bigFont = record.bigfontname;
  s.special = bigFontKind(s.bigFont);
  // Zero, negative and vanishing heights all take the default.
  s.height = record.height > kSmallestHeight ? record.height : ts::kDefaultHeight;
  s.widthFactor = record.widthfactor;
  s.oblique = record.obliqueangle;
  s.handle = record.handle;
  s.face = extendedFace(dwg, record);
  // Cutting starts after the big font was classified, so the kind comes from its full name.
  bool cut = cutToField(s.name, ts::kNameField);
  // The call stands left of the "||" so that it runs even when an earlier field was cut; the other
  // way round, short-circuiting would leave this field too long.
  cut = cutToField(s.font, ts::kNameField) || cut;
  cut = cutToField(s.bigFont, ts::kNameField) || cut;
  // Between the cuts on purpose: the lookup may fill the face, which must still be cut to its own
  // field.
  rdwg_style_ttf_face(s.font, s.face);
  cut = cutToField(s.face, ts::kFaceField) || cut;
  if (cut) reportCut(s.name);
  return s;
}

}  // namespace

void rdwg_read_text_styles() {
  Rdwg_Text_Styles_Record& t = Rdwg_Text_Styles;
  // Cleared before the drawing is checked, so an import without a drawing does not see the styles
  // of the one before.
  t.styles.clear();
  t.asSymExists = t.specExists = t.extfontExists = 0;
  t.defaultFont = "txt";
  t.defaultFace.clear();
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  if (!dwg) return;
  adTstyleRewind(dwg);
  adTstyle record;
  // The size is tested first, so no further record is fetched once the table is full.
  while (static_cast<int>(t.styles.size()) < ts::kMaxStyles && adTstyleNext(dwg, &record)) {
    t.styles.push_back(styleOf(dwg, record));
    noteKind(t.styles.back().special);
  }
  const int standard = rdwg_find_text_style("STANDARD");
  if (standard >= 0) {
    t.defaultFont = t.styles[static_cast<std::size_t>(standard)].font;
    t.defaultFace = t.styles[static_cast<std::size_t>(standard)].face;
  }
}

void rdwg_style_ttf_face(const std::string& font, std::string& face) {
  // A face from the extended data wins; otherwise only fonts ending in ".ttf", in either case, are
  // looked up, and a file not found leaves the face empty.
  if (!face.empty() || !endsWithTtf(font)) return;
  const std::string path = yv::systemFontFile(font);
  if (!path.empty()) face = yv::truetypeFullName(path);
}
