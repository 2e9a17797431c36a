/*
 * Reads the text parameters held in symbol records and writes the current settings used for new
 * text. The readers share one rule for naming a symbol: a positive number loads it, a negative one
 * means the symbol already loaded. The setters change the current values, and some also the wanted
 * ones kept beside them.
 */
#include "symbols/text_settings.h"

#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_file_names.h"

YV_ENGINE_RECORD(Text_Settings_Record, Text_Settings);

namespace {
namespace sym = yv::symbol;

constexpr double kHorizontalTolerance = 0.0001;
constexpr double kTinyWidthRatio = 1e-20;
// The code word holds two halves, the font number above and the style code below.
constexpr int kHalf = 65536;

// Loads symbol n unless n is negative (the loaded one is meant); false when
// n names no symbol of the drawing.
bool loadNamed(int n) {
  if (n < 0) return true;
  if (n == 0 || n > Drawing_Counts.highest(yv::kSymbolClass)) return false;
  Load_Symbol(n);
  return true;
}

}  // namespace

void Symbol_Params(int n, double& height, double& widthRatio, double& spacing, double& slant,
                   double& cosine, double& sine) {
  // On this path only the direction is set; height, ratio, spacing and slant keep what the caller
  // put in them, so they need values beforehand.
  if (!loadNamed(n) || Current.symbol.rec.w[sym::kCode] == 0) {
    cosine = 1.0;
    sine = 0.0;
    return;
  }
  Symbol_Record& rec = Current.symbol.rec;
  height = rec.dbl(sym::kHeight);
  widthRatio = rec.dbl(sym::kWidthRatio);
  if (std::fabs(widthRatio) < kTinyWidthRatio) {
    widthRatio = 1.0;
    // The replaced ratio is also written to the loaded record, so later readers of it don't meet a
    // near-zero ratio.
    rec.setDbl(sym::kWidthRatio, widthRatio);
  }
  Unpack_Milli_Pair(rec.w[sym::kSlantSpacing], spacing, slant);
  Unpack_Scale_Pair(rec.w[sym::kDirection], cosine, sine);
}

void Set_Text_Scale(double cosine, double sine, int storeDefaults) {
  Text_Settings.cosine = cosine;
  Text_Settings.sine = sine;
  if (storeDefaults == 1) {
    Text_Settings.wanted.cosine = cosine;
    Text_Settings.wanted.sine = sine;
  }
  // Only the cosine is tested, and the tolerance lets directions within about 0.8 degrees of
  // horizontal pass.
  Text_Settings.horizontal = std::fabs(cosine - 1.0) < kHorizontalTolerance ? 1 : 0;
}

void Set_Text_Params(int font, int flag1, int flag2, int justification, double cosine, double sine,
                     double height, double widthRatio, double spacing, double slant) {
  Text_Settings.fontNumber = font;
  yv::setTextStyleFlags(flag1, flag2);
  Set_Text_Justification(justification);
  Set_Text_Width_Ratio(widthRatio);
  yv::setTextSpacingSlant(spacing, slant);
  yv::setCurrentTextHeight(height);
  // Passing 0 leaves the wanted direction alone.
  Set_Text_Scale(cosine, sine, 0);
}

void Set_Text_Style_Flag_2(int flag) {
  int flag1 = 0, flag2 = 0, justification = 0;
  double x = 0, y = 0, h = 0, w = 0, slant = 0, spacing = 0;
  // The style setter takes both flags, so the first is read back here to be passed on unchanged.
  Get_Text_Settings(flag1, flag2, justification, x, y, h, w, slant, spacing);
  yv::setTextStyleFlags(flag1, flag);
  Text_Settings.wanted.flag2 = flag;
}

void Reset_Current_Symbol_File() {
  Text_Settings.fontNumber = 0;
  Symbol_File_Names.current.set("");
}

void Symbol_Name(int n, std::string& text, int& notFound) {
  text.clear();
  notFound = 1;
  // A negative number uses the loaded symbol, yet its absolute value must still lie within the
  // drawing's symbol numbers.
  if (n < 0 && -n > Drawing_Counts.highest(yv::kSymbolClass)) return;
  if (!loadNamed(n) || Current.symbol.rec.w[sym::kCode] == 0) return;
  notFound = 0;
  // Uses the loaded number, since n may be negative here.
  text = yv::symbolText(Current.symbol.numberLoaded);
}

void Decode_Symbol_Code(int n, int& font, int& justification, int& flag1, int& flag2) {
  font = 1;
  justification = flag1 = flag2 = 0;
  if (!loadNamed(n)) return;
  // A marked symbol carries its code word negated.
  const long word = std::labs(static_cast<long>(Current.symbol.rec.w[sym::kCode]));
  // Example: 197120 is 3 * 65536 + 512, giving font 3, justification 5, flag1 1 and flag2 2.
  const int code = static_cast<int>(word % kHalf) % 10000;
  font = static_cast<int>(word / kHalf);
  if (font == 0) font = 1;
  justification = code / 100;
  flag1 = code / 10 % 10;
  flag2 = code % 10;
}
