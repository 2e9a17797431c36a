// The pen directives of a macro symbol file: pen index, line-style code,
// colour and terminators, each written only when it differs from the one
// written before.
#include <string>

#include "commands/macro_symbol_file.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/terminators.h"

using namespace yv::macro_symbol;

namespace {

// The size of a terminator's size code; 0.0 for no terminator.
double terminatorSize(int kind, int sizeCode) {
  if (kind == 0) return 0.0;
  double size = 0.0, scale = 0.0;
  Marker_Size_From_Code(sizeCode, 0, size, scale);
  return size;
}

}  // namespace

void Write_Macro_Pen(int style, int colour) {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  if (style == kResetPenMemory) {
    m.pen = m.styleCode = m.colour = m.terminators = kPenReset;
    return;
  }
  int low = 0, high = 0;
  Split_Halves_Unsigned(style, low, high);
  int pen = 0, styleCode = 0;
  Split_Style_Word(low, pen, styleCode);
  int status = 0;
  if (pen != m.pen) {
    Unit_Write_Formatted(kUnit, "('%PEN=',i2)", {pen}, status);
    m.pen = pen;
  }
  if (styleCode != m.styleCode) {
    Unit_Write_Formatted(kUnit, "('%THICKNESS=',i2)", {styleCode + 1}, status);
    m.styleCode = styleCode;
  }
  if (colour != m.colour) {
    Unit_Write_Formatted(kUnit, "('%STYLE=',i2)", {colour + 1}, status);
    m.colour = colour;
  }
  if (high != m.terminators) {
    int kinds[2] = {0, 0}, sizes[2] = {0, 0};
    Split_Code_Nibbles(high, kinds, sizes);
    const double size1 = terminatorSize(kinds[0], sizes[0]);
    const double size2 = terminatorSize(kinds[1], sizes[1]);
    Unit_Write_Formatted(kUnit, "('%TERMINATORS=',i2,',',f5.2,',',i2,',',f5.2)",
                         {kinds[0], size1, kinds[1], size2}, status);
    m.terminators = high;
  }
}
