// The dimension settings a program sets one group at a time; the dimension
// defaults dialog shows the same settings.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "graphics/world_coordinates.h"
#include "kirn/kirn_setting_builtins.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kSymbolFileKind = 2;
constexpr int kFontNameChars = 80, kFileNameChars = 256;
constexpr int kLastArrowKind = 10, kDefaultArrowKind = 3;
// An extension value below this asks for fixed-length extension lines;
// the value kept is 1000 above it.
constexpr double kFixedLengthBelow = -1000.0;
constexpr int kPrecisionShift = 6;
constexpr int kLastSeparatorMode = 2;

// The extension lines: a value v >= 0 reaches v x 100 percent of the way,
// a negative one gives lines of fixed length (with the side flag raised
// below -1000) or a gap.
void setExtension(double h) {
  Dimension_Settings_Record& s = Dimension_Settings;
  Dimension_Defaults_Record& d = Dimension_Defaults;
  d.extensionValue = h;
  s.linearSideFlag = 0;
  if (h >= 0.0) {
    s.extensionCode = Nearest_Int(h * 100.0);
    return;
  }
  if (h < kFixedLengthBelow) {
    d.extensionValue += 1000.0;
    s.linearSideFlag = 1;
  }
  s.extensionCode = Nearest_Int(d.extensionValue * 2.0);
}

void setArrow(int k, double size) {
  Dimension_Settings_Record& s = Dimension_Settings;
  const int kind = k + 1 > kLastArrowKind || k < 1 ? kDefaultArrowKind : k + 1;
  Dimension_Defaults.terminatorSizes[kind] = size;
  s.terminatorKind = s.startTerminator = s.endTerminator = kind;
  s.terminatorSize = s.startSize = s.endSize = Terminator_Size_Code_Of_Kind(kind);
}

// The symbol file of the name with its extension and folder; 0 when it
// cannot be read.
int loadFont(std::string name) {
  int length = 0;
  Full_File_Name(name, length, kSymbolFileKind);
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(name, kFileNameChars), 0, status, number);
  if (status != 0) return 0;
  int entry = 0;
  Find_Or_Add_Symbol_File(entry, name);
  return entry;
}

void setFont(const std::string& given, double height) {
  std::string name = yv::usedText(given.substr(0, kFontNameChars));
  if (name == "asciisym") name = "ASCIISYM";
  int font = loadFont(name);
  if (font == 0 && name != "ASCIISYM") font = loadFont("ASCIISYM");
  if (font != 0) Text_Settings.fontNumber = Text_Settings.wanted.font = font;
  Dimension_Settings_Record& s = Dimension_Settings;
  s.heightCode = s.signedHeightCode = std::abs(Nearest_Int(height * 100.0));
}

void setSign(int e) {
  Dimension_Settings_Record& s = Dimension_Settings;
  const int h = std::abs(s.heightCode);
  s.heightCode = s.signedHeightCode = e == 1 ? -h : h;
}

}  // namespace

void Kirn_Dimension_Setting(int selector, double first, double second, double third,
                            const std::string& fontName) {
  Dimension_Settings_Record& s = Dimension_Settings;
  const int whole = Nearest_Int(first);
  switch (selector) {
    case 1: setExtension(first); break;
    case 2: setArrow(whole, second); break;
    case 3: setFont(fontName, second); break;
    case 4:
      s.measurementScale = Dimension_Defaults.measurementScale = first < 0.0 ? 1.0 : first;
      break;
    case 5: s.decimals = whole < 0 ? -whole + kPrecisionShift : whole; break;
    case 6:
      s.textOffsetFlag = whole;
      s.textOffset[0] = whole != 0 ? second : 0.0;
      s.textOffset[1] = whole != 0 ? third : 0.0;
      break;
    case 7: setSign(whole); break;
    case 8: s.angularSideFlag = whole == 1 ? 1 : 0; break;
    case 9: s.separator = whole >= 0 && whole <= kLastSeparatorMode ? whole : 0; break;
    default: break;
  }
}
