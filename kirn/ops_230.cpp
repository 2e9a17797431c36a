// Opcodes 230-239: the last reference encodings, pens shown and hidden, the
// whole redraw, a symbol's layout data, the integer remainder, signs and
// absolute values, and a curve's data.
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "display/entity_drawing.h"
#include "files/pen_colours.h"
#include "graphics/entity_queries.h"
#include "kirn/cells.h"
#include "kirn/entity_ref_opcodes.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"

using namespace yv::kirn;

namespace {

// Programs older than this get no code class from 234.
constexpr int kCodeClassVersion = 620;
constexpr int kFontChars = 256;

void penVisible() {
  const int mode = popInt();
  Set_Pen_Display(popInt(), mode);
}

// 234: the symbol's file name, text and layout into twelve variables.
void symbolData() {
  int address[11];
  for (int i = 10; i >= 0; --i) address[i] = popInt();
  const int n = popInt();
  std::string font(kFontChars, ' ');
  std::string text(kStringLimit, ' ');
  double height = 0.0, angle = 0.0, width = 0.0, high = 0.0, low = 0.0;
  int justification = 0, flag1 = 0, flag2 = 0, codeClass = 0;
  Place_Symbol_Data(n, font, text, height, angle, width, high, low, justification, flag1, flag2,
                    codeClass);
  if (Kirn_Loader.programVersion < kCodeClassVersion) codeClass = 0;
  putInt(address[0], newPoolString(std::string(yv::trimmedRight(font))));
  putInt(address[1], newPoolString(std::string(yv::trimmedRight(text))));
  putReal(address[2], height);
  putReal(address[3], angle);
  putReal(address[4], width);
  putReal(address[5], high);
  putReal(address[6], low);
  putInt(address[7], justification);
  putInt(address[8], flag1);
  putInt(address[9], flag2);
  putInt(address[10], codeClass);
}

// 235: the remainder with the sign of a; a divisor of 0 faults as the
// integer division does.
void remainder() {
  const int b = getInt(Kirn_Machine.sp);
  moveSp(-1);
  const int a = getInt(Kirn_Machine.sp);
  if (b == 0) return runFault(kOverflowMessage, kIntegerDivideByZero);
  putInt(Kirn_Machine.sp, b == -1 ? 0 : a % b);  // INT_MIN % -1 traps
}

void sign() {
  const double x = getReal(Kirn_Machine.sp);
  putInt(Kirn_Machine.sp, x > 0.0 ? 1 : (x < 0.0 ? -1 : 0));
}

void toReal() { putReal(Kirn_Machine.sp, static_cast<double>(getInt(Kirn_Machine.sp))); }

void absolute() { putReal(Kirn_Machine.sp, std::fabs(getReal(Kirn_Machine.sp))); }

void curveInfo() {
  const int closedAddress = popInt();
  const int degreeAddress = popInt();
  const int kindAddress = popInt();
  const int lengthAddress = popInt();
  int n = popInt();
  double length = 0.0;
  int kind = 0, degree = 0, closed = 0;
  Kirn_Curve_Info(n, length, kind, degree, closed);
  putReal(lengthAddress, length);
  putInt(kindAddress, kind);
  putInt(degreeAddress, degree);
  putInt(closedAddress, closed);
}

}  // namespace

void Kirn_Ops_230() {
  switch (Kirn_Machine.opcode) {
    case 230: encodeReference(Ref_Kind::plane, false); break;
    case 231: encodeReference(Ref_Kind::dimension, false); break;
    case 232: penVisible(); break;
    case 233: Redraw_Picture(); break;
    case 234: symbolData(); break;
    case 235: remainder(); break;
    case 236: sign(); break;
    case 237: toReal(); break;
    case 238: absolute(); break;
    default: curveInfo(); break;
  }
}
