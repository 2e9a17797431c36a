// Opcodes 160-169: the prompts of programs for a point, an entity of one
// kind, yes or no, a text and a whole number. Each pops the address of its
// result variable and the arguments above the prompt's string, and leaves
// the OK flag in the string's cell.
#include <string>

#include "console/typed_input.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/prompt_ops.h"

namespace {

using yv::kirn::endPrompt;
using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::putInt;
using yv::kirn::topText;

// The picks that give an entity number: the built-in, and the value the
// variable holds before the pick (keep: the one it has).
enum class Start { kKeep, kZero };
void pickInto(void (*pick)(std::string_view, int&, int&), Start start) {
  const int address = popInt();
  if (start == Start::kZero) putInt(address, 0);
  int n = getInt(address), key = 0;
  pick(topText(), n, key);
  putInt(address, n);
  endPrompt(key);
}

void point() {
  const int address = popInt();
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Cursor_Point(topText(), n, x, y, key);
  putInt(address, n);
  endPrompt(key);
}

void circle() {
  const int address = popInt();
  putInt(address, 0);
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Pick_Circle(topText(), n, key, x, y);
  putInt(address, n);
  endPrompt(key);
}

void symbol() {
  const int address = popInt();
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Pick_Symbol(topText(), n, x, y, key, 3);
  putInt(address, n);
  endPrompt(key);
}

// 167: a cancelled question leaves the variable.
void yesNo() {
  const int address = popInt();
  const int defaultAnswer = popInt();
  const int answer = Ask_Yes_No_Text(topText(), defaultAnswer);
  if (answer >= 0) putInt(address, answer);
  endPrompt(answer >= 0 ? 1 : 3);
}

// 168: the built-in works on the stack itself.
void text() {
  Kirn_Ask_Text(Kirn_Machine.modeWord, 0);
  const int ok = getInt(Kirn_Machine.sp);
  endPrompt(ok == 1 ? 1 : 3);
}

void integer() {
  const int address = popInt();
  const int high = popInt();
  const int low = popInt();
  const int defaultValue = popInt();
  int answer = defaultValue, status = 0;
  Ask_Int_Text(topText(), defaultValue, answer, low, high, status);
  putInt(address, answer);
  endPrompt(status == 1 ? 3 : 1);
}

}  // namespace

void Kirn_Ops_160() {
  switch (Kirn_Machine.opcode) {
    case 160: point(); break;
    case 161: pickInto(Kirn_Pick_Line, Start::kKeep); break;
    case 162: circle(); break;
    case 163: pickInto(Kirn_Pick_Plane, Start::kZero); break;
    case 164: pickInto(Kirn_Pick_Curve, Start::kZero); break;
    case 165: symbol(); break;
    case 166: pickInto(Kirn_Pick_Dimension, Start::kKeep); break;
    case 167: yesNo(); break;
    case 168: text(); break;
    default: integer(); break;
  }
}
