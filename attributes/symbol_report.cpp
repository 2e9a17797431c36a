// The report of a symbol: a symbol string with its font, text, sizes,
// justification and angle; a reference symbol or a bitmap with its file,
// scales or image size.
#include <cmath>
#include <cstdint>
#include <string>

#include "attributes/entity_report_frame.h"
#include "attributes/report_lines.h"
#include "attributes/surface_symbol_reports.h"
#include "attributes/symbol_angle.h"
#include "attributes/symbol_report_names.h"
#include "attributes/truetype_mapping.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/text_shortening.h"
#include "links/pictures.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace {

namespace er = yv::entity_report;
namespace rp = yv::report;
namespace sr = yv::symbol_report;

// kJustificationNames is a base to which the justification number is added.
constexpr int kHeaderLabel = 2823, kWideCodeLabel = 1889, kFileLabel = 623, kFaceLabel = 2865;
constexpr int kPartLabel = 3024, kScaleLabel = 2750, kHeightLabel = 1871, kWidthLabel = 1899;
constexpr int kMeasuredHeightLabel = 1892, kRatioLabel = 1900, kJustificationNames = 3297;
constexpr int kAngleLabel = 2825, kInsertionLabel = 666, kSlantLabel = 1880;
constexpr int kFlagMessage = 1691;
constexpr int kWideCodes = 10000, kFaceChars = 80;
// Stored and measured heights closer than this count as equal.
constexpr double kHeightTolerance = 0.0001;
constexpr int kPlainButtons = 1, kOtherButtons = 0;

int layerOf(std::int32_t layerWord) { return layerWord & 0xFFF; }
int lineTypeField(std::int32_t layerWord) { return (layerWord >> 20) & 0x3FF; }

// The size of the code word holds two numbers: the character code in the low 16 bits and the
// symbol file above them. Code 141374 is file 2 with character code 10302, which is past
// kWideCodes and so gets the extra label.
void plainHead(int n, const Symbol_Record& r) {
  const int code = std::abs(r.w[yv::symbol::kCode]);
  const int c = code & 0xFFFF, f = code >> 16;
  if (c < kWideCodes)
    rp::put("(1x,a,i9)", {rp::label(kHeaderLabel), n});
  else
    rp::put("(1x,a,i9,1x,a)", {rp::label(kHeaderLabel), n, rp::label(kWideCodeLabel)});
  // A file number beyond the table gives an empty name instead of reading past its end.
  const std::string fileName =
      f >= 0 && f <= yv::names::kMaxSymbolFiles ? Symbol_File_Table.names[f] : std::string();
  rp::put("(1x,a,1x,a)", {rp::label(kFileLabel), sr::shortened(fileName)});
  // The range test must stand first, as it guards the index into the font table. A negative entry
  // there means no face line.
  if (f >= 0 && f <= yv::names::kMaxSymbolFiles && TrueType_Font_Table.font[f] >= 0) {
    std::string face;
    TrueType_Face_For_Menu(f, face);
    rp::put("(1x,a,1x,a)", {rp::label(kFaceLabel),
                            yv::trimmedRight(std::string_view(face).substr(0, kFaceChars))});
  }
  const std::string text = yv::symbolText(n);
  // Show_Symbol_Ascii is called only for a text of at least two characters.
  if (Len_Trim(text) >= 2) Show_Symbol_Ascii(text);
}

void otherHead(int n, bool bitmap) {
  const std::string name = sr::referenceFileName(n);
  rp::put("(1x,a,i9)", {rp::label(kHeaderLabel), n});
  const std::string shortName = sr::shortened(name);
  if (shortName.starts_with("??"))
    rp::put("(1x,a,1x,a)", {rp::label(kPartLabel), std::string_view(shortName).substr(2)});
  else
    rp::put("(1x,a,1x,a)", {rp::label(kFileLabel), shortName});
  if (bitmap) sr::imageSizeLine(name);
}

void plainSizes(const Symbol_Record& r, double w, double h) {
  const int code = std::abs(r.w[yv::symbol::kCode]);
  // The justification is the hundreds and thousands of the character code, with the wide-code
  // offset taken off first: 10302 gives 302 and then 3.
  const int j = (code & 0xFFFF) % 10000 / 100;
  const double height = r.dbl(yv::symbol::kHeight);
  rp::put("(1x,a,1x,f16.3,'; ',a,1x,f16.3)",
          {rp::label(kHeightLabel), height, rp::label(kWidthLabel), w});
  // The measured height gets a line of its own only when it differs from the stored one.
  if (std::abs(h - height) > kHeightTolerance)
    rp::put("(1x,a,1x,f16.3)", {rp::label(kMeasuredHeightLabel), h});
  rp::put("(1x,a,1x,f8.4)", {rp::label(kRatioLabel), r.dbl(yv::symbol::kWidthRatio)});
  rp::put("(1x,a)", {yv::messageText(kJustificationNames + j)});
  // The text's direction stays the current one after the report.
  Unpack_Scale_Pair(r.w[yv::symbol::kDirection], Text_Settings.cosine, Text_Settings.sine);
  rp::put("(1x,a,1x,f9.1)", {rp::label(kAngleLabel), sr::textAngle(r.w[yv::symbol::kDirection])});
}

// The two kinds store their scales the other way round: a bitmap has X in the height field and Y
// in the width ratio, a reference symbol the reverse. Z comes from the same field for both.
void otherScales(const Symbol_Record& r, bool bitmap) {
  const double x = bitmap ? r.dbl(yv::symbol::kHeight) : r.dbl(yv::symbol::kWidthRatio);
  const double y = bitmap ? r.dbl(yv::symbol::kWidthRatio) : r.dbl(yv::symbol::kHeight);
  const std::string s = rp::label(kScaleLabel);
  rp::put("(' X ',a,1x,f16.3,'; Y ',a,1x,f16.3,'; Z ',a,f16.3)",
          {s, x, s, y, s, r.dbl(yv::symbol::kDouble20)});
}

}  // namespace

// The kind is settled once, from the code, and steers the head, the sizes and the slant; layer,
// pen, position and vector are reported alike for all symbols.
void Report_Symbol(int& n) {
  Open_Message_Window();
  Load_Symbol(n);
  // Copied out of Current, so the values stay those of symbol n whatever the calls below load.
  const Symbol_Record r = Current.symbol.rec;
  const int code = r.w[yv::symbol::kCode];
  const bool plain = Is_Plain_Symbol_Code(code);
  // Asked only when the code is not a plain one, so a symbol is never treated as both.
  const bool bitmap = !plain && Is_Bitmap_Code(code);
  if (plain)
    plainHead(n, r);
  else
    otherHead(n, bitmap);
  const std::int32_t layerWord = r.w[yv::symbol::kLayer];
  // The top bit of the layer word is a flag and makes the word negative. layerOf masks it off, so
  // the layer number is the same with or without it.
  if (layerWord < 0) Show_Message_Indented(kFlagMessage);
  Layer_Line(layerOf(layerWord));
  // The sign of the style word is dropped before the pen is taken from it.
  Pen_And_Type_Lines(std::abs(r.w[yv::symbol::kStyle]), lineTypeField(layerWord));
  double w = 0, h = 0, x = 0, y = 0, z = 0;
  // Measures the symbol as it stands; plainSizes compares the height found with the stored one.
  Symbol_Text_Extent(n, -1, w, h, x, y, z);
  if (plain)
    plainSizes(r, w, h);
  else
    otherScales(r, bitmap);
  rp::put("(1x,a,1x,3f20.4)",
          {rp::label(kInsertionLabel), rp::shown(r.dbl(yv::symbol::kPosition), 0),
           rp::shown(r.dbl(yv::symbol::kPosition + 2), 1),
           rp::shown(r.dbl(yv::symbol::kPosition + 4), 2)});
  if (plain) {
    double slant = 0, spacing = 0;
    Unpack_Milli_Pair(r.w[yv::symbol::kSlantSpacing], slant, spacing);
    // Like the direction, the spacing stays the current text setting after the report. It is set
    // even when the slant is 0 and no line is printed.
    Text_Settings.spacing = spacing;
    if (slant != 0.0) rp::put("(1x,a,1x,f9.3)", {rp::label(kSlantLabel), slant});
  }
  Vector_Line(r.dbl(yv::symbol::kAngles), r.dbl(yv::symbol::kAngles + 2),
              r.dbl(yv::symbol::kAngles + 4));
  er::tagAndAttributes(er::kSymbol, n, layerWord);
  // The buttons follow Symbol_Kind, not the plain test above. No points are handed over for
  // marking, unlike in the report of a plane.
  const int buttons = Symbol_Kind(n) == 1 ? kPlainButtons : kOtherButtons;
  er::chooseAction(er::kSymbol, n, layerOf(layerWord), buttons, {});
}
