/*
 * Describes a symbol string as a TrueType font in two steps: stringFont gathers the values of
 * symbol n, and stringFontDescription turns them into a description without reading the drawing
 * again.
 */
#include "symbols/symbol_string_font.h"

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/entity_queries.h"
#include "graphics/pen_attributes.h"
#include "symbols/truetype_mappings.h"

namespace {
constexpr int kFirstBoldWeight = 3, kThinWeight = 11;
constexpr int kBold = 700, kNormal = 400;
constexpr int kStyleBits = 0xFFFF;
constexpr std::size_t kFontField = 256;
}  // namespace

namespace yv {

// Codes 2 and 11 are not bold; 3, 10 and 12 are.
bool isBoldWeight(int weightCode) {
  return weightCode >= kFirstBoldWeight && weightCode != kThinWeight;
}

String_Font stringFont(int n) {
  String_Font s;
  std::string font(kFontField, ' '), unused(1, ' ');
  double angle = 0, spacing = 0;
  int flag1 = 0, classDigit = 0;
  Place_Symbol_Data(n, font, unused, s.height, angle, s.widthRatio, s.slant, spacing,
                    s.justification, flag1, s.underline, classDigit);
  s.face = Symbol_File_To_Face(usedText(font).c_str());
  s.text = symbolText(n);
  // The style is read from the shared working record, so symbol n is loaded right before it,
  // whatever the calls above left there.
  Load_Symbol(n);
  const int style = Current.symbol.rec.w[symbol::kStyle];
  // The sign is dropped before the mask, so -5 and 5 split alike; the upper 16 bits take no part.
  Split_Style_Word((style < 0 ? -style : style) & kStyleBits, s.pen, s.lineCode);
  return s;
}

ttf::Font_Description stringFontDescription(const String_Font& s) {
  ttf::Font_Description d;
  d.face = s.face;
  d.height = 1;
  d.weight = isBoldWeight(Map_Code12_Forward(s.lineCode)) ? kBold : kNormal;
  d.italic = s.slant != 0;
  return d;
}

}  // namespace yv
