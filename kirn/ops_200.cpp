// Opcodes 200-209: number texts read back, substrings, lengths and joins,
// the tangent, the line width, symbols attached to points and the drawing
// unit.
#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/pen_attributes.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/string_pool.h"

using namespace yv::kirn;

namespace {

constexpr int kUnchanged = -999;

bool numberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'E' || c == 'e';
}

// 200: the number after the leading blanks, where its characters end, and
// whether one was read; the flag replaces the value's address.
void textToReal() {
  std::string text = poolText(popInt());
  const int stringLength = static_cast<int>(text.size());
  const int endAddress = popInt();
  const int valueAddress = getInt(Kirn_Machine.sp);
  text.resize(kStringLimit, ' ');
  int blanks = 0;
  Kirn_Leading_Blanks(text, blanks);
  int end = stringLength;
  for (int i = blanks; i < stringLength; ++i)
    if (!numberCharacter(text[static_cast<std::size_t>(i)])) {
      end = i + 1;
      break;
    }
  double value = 0.0;
  int status = 0;
  Kirn_Text_To_Real(text.substr(0, static_cast<std::size_t>(stringLength)), blanks, value, status);
  if (status != 1) value = 0.0;
  putReal(valueAddress, value);
  putInt(endAddress, end < 1 ? 0 : end);
  putInt(Kirn_Machine.sp, status == 1 ? 1 : 0);
}

// 201: n characters from character k; a start past the end takes the last
// character, and a start before the first counts as the first (the pool
// holds nothing before a string).
void substring() {
  int n = popInt();
  int k = popInt();
  const std::string text = poolText(popInt());
  const int address = popInt();
  const int length = static_cast<int>(text.size());
  std::string part;
  if (length >= 1 && n >= 1) {
    k = std::clamp(k, 1, length);
    n = std::min({n, length - k + 1, kLongestPoolText});
    part = text.substr(static_cast<std::size_t>(k - 1), static_cast<std::size_t>(n));
  }
  putInt(address, newPoolString(part));
}

void textLength() {
  const std::string text = poolText(popInt());
  putInt(popInt(), static_cast<int>(text.size()));
}

void join() {
  const std::string b = poolText(popInt());
  const std::string a = poolText(popInt());
  putInt(popInt(), newPoolString(joinedText(a, b)));
}

void symbolAsHatch() {
  int n = popInt();
  int done = 0;
  Kirn_Symbol_As_Hatch(n, done);
  putInt(Kirn_Machine.sp, done);
}

void tangent() { putReal(Kirn_Machine.sp, std::tan(getReal(Kirn_Machine.sp))); }

void lineWidth() {
  const int slot = popInt();
  const double width = popReal();
  const int kind = popInt();
  Set_KIRN_Attributes(kUnchanged, kUnchanged, kUnchanged, kind, kUnchanged, width, slot);
}

// 207: the symbol on one point, offset by (a, b).
void attachToPoint() {
  const int flag = popInt();
  popReal();  // not used
  double dy = popReal();
  double dx = popReal();
  int point = popInt();
  int symbol = popInt();
  int second = 0, mode = 0, keep = flag == 1 ? 1 : 0;
  double offset = 0.0;
  Kirn_Attach_Symbol(symbol, point, second, offset, dx, dy, mode, keep);
}

// 208: the symbol between two points at the offset a.
void attachToTwoPoints() {
  int mode = popInt();
  double offset = popReal();
  int second = popInt();
  int point = popInt();
  int symbol = popInt();
  double dx = 0.0, dy = 0.0;
  int keep = 0;
  Kirn_Attach_Symbol(symbol, point, second, offset, dx, dy, mode, keep);
}

void drawingUnit() {
  int subUnit = popInt();
  int kind = popInt();
  int unit = popInt();
  Kirn_Drawing_Unit(unit, kind, subUnit);
}

}  // namespace

void Kirn_Ops_200() {
  switch (Kirn_Machine.opcode) {
    case 200: textToReal(); break;
    case 201: substring(); break;
    case 202: textLength(); break;
    case 203: join(); break;
    case 204: symbolAsHatch(); break;
    case 205: tangent(); break;
    case 206: lineWidth(); break;
    case 207: attachToPoint(); break;
    case 208: attachToTwoPoints(); break;
    default: drawingUnit(); break;
  }
}
