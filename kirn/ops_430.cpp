// Opcodes 430-439: the prompts whose text is a message of the program: the
// picks of a plane, a dimension, a curve and an entity of given kinds, yes
// or no, a typed text, a whole and a real number, the message box and the
// plain point input. The message number's cell is read, not popped, and
// receives the OK flag (438: it stays as it was).
#include <string>

#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/message_box_dialog.h"
#include "console/typed_input.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/message_prompts.h"
#include "kirn/opcode_groups.h"
#include "kirn/prompt_ops.h"
#include "kirn/prompted_picks.h"

namespace {

using yv::kirn::endPrompt;
using yv::kirn::getInt;
using yv::kirn::messagePrompt;
using yv::kirn::Pick_Start;
using yv::kirn::pickEntityInto;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;
using yv::kirn::topMessagePrompt;

// The yes/no question shows the message's whole prompt field.
constexpr int kQuestionWidth = yv::kirn::kAnswerTextWidth;
// The typed text keeps the answer as typed.
constexpr int kKeepAsTyped = -77;

// The OK flag into the message's cell without the end of a pick (the
// questions leave the echo and cursor as they are).
void putOk(bool ok) { putInt(Kirn_Machine.sp, ok ? 1 : 0); }

void pickEntityOfKinds() {
  const int address = popInt();
  const int mask = popInt();
  int ref = getInt(address), key = 0;
  Kirn_Pick_Entity(topMessagePrompt(), mask, ref, key);
  putInt(address, ref);
  endPrompt(key);
}

// 434: a cancelled question leaves the variable.
void yesNo() {
  const int address = popInt();
  const int defaultAnswer = popInt();
  const int answer =
      Ask_Yes_No_Text(messagePrompt(getInt(Kirn_Machine.sp), kQuestionWidth), defaultAnswer);
  if (answer >= 0) putInt(address, answer);
  putOk(answer >= 0);
}

// 435: the built-in works on the stack itself and leaves the flag.
void text() { Kirn_Ask_Text(kKeepAsTyped, 1); }

void integer() {
  const int address = popInt();
  const int high = popInt();
  const int low = popInt();
  const int defaultValue = popInt();
  int answer = defaultValue, status = 0;
  Ask_Int_Text(topMessagePrompt(), defaultValue, answer, low, high, status);
  putInt(address, answer);
  putOk(status != 1);
}

void real() {
  const int address = popInt();
  const double high = popReal();
  const double low = popReal();
  const double defaultValue = popReal();
  double answer = defaultValue;
  int status = 0;
  Ask_Real_Text(topMessagePrompt(), defaultValue, answer, low, high, status);
  putReal(address, answer);
  putOk(status != 1);
}

// 438: the title's message stays on the stack; the variable chooses the
// buttons and receives the answer. A one-button box cannot be cancelled.
void messageBox() {
  const int address = popInt();
  const std::string text = messagePrompt(popInt());
  const std::string title = yv::messageText(Kirn_Message_Number(getInt(Kirn_Machine.sp)));
  int mode = getInt(address);
  const bool oneButton = mode == 0;
  if (oneButton) Set_No_Cancel(1);
  Message_Box_Dialog(yv::usedText(title.substr(0, yv::kMessageLength)), yv::usedText(text), mode);
  if (oneButton) Set_No_Cancel(0);
  putInt(address, mode);
}

// 439: the position given and the point picked, 0 for none.
void plainPoint() {
  const int pointNumber = popInt();
  const int position = popInt();
  topMessagePrompt();
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Get_Point(n, x, y, key);
  putReal(position, x);
  putReal(static_cast<long long>(position) + 1, y);
  putInt(pointNumber, n > 0 ? n : 0);
  endPrompt(key);
}

}  // namespace

void Kirn_Ops_430() {
  switch (Kirn_Machine.opcode) {
    case 430: pickEntityInto(topMessagePrompt, Kirn_Pick_Plane, Pick_Start::kZero); break;
    case 431: pickEntityInto(topMessagePrompt, Kirn_Pick_Dimension, Pick_Start::kKeep); break;
    case 432: pickEntityInto(topMessagePrompt, Kirn_Pick_Curve, Pick_Start::kZero); break;
    case 433: pickEntityOfKinds(); break;
    case 434: yesNo(); break;
    case 435: text(); break;
    case 436: integer(); break;
    case 437: real(); break;
    case 438: messageBox(); break;
    default: plainPoint(); break;
  }
}
