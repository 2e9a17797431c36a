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
#include "kirn/prompted_picks.h"

namespace {

using yv::kirn::endPrompt;
using yv::kirn::getInt;
using yv::kirn::Pick_Start;
using yv::kirn::pickEntityInto;
using yv::kirn::popInt;
using yv::kirn::putInt;
using yv::kirn::topText;

// The symbol category the symbol prompt picks from.
constexpr int kSymbolCategory = 3;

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
    case 160: yv::kirn::pickPointInto(topText); break;
    case 161: pickEntityInto(topText, Kirn_Pick_Line, Pick_Start::kKeep); break;
    case 162: yv::kirn::pickCircleInto(topText); break;
    case 163: pickEntityInto(topText, Kirn_Pick_Plane, Pick_Start::kZero); break;
    case 164: pickEntityInto(topText, Kirn_Pick_Curve, Pick_Start::kZero); break;
    case 165: yv::kirn::pickSymbolInto(topText, kSymbolCategory); break;
    case 166: pickEntityInto(topText, Kirn_Pick_Dimension, Pick_Start::kKeep); break;
    case 167: yesNo(); break;
    case 168: text(); break;
    default: integer(); break;
  }
}
