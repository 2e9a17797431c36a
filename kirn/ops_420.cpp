// Opcodes 420-429: combo and list boxes emptied, texts and captions of a
// program's dialog, the wait for a click, and the prompted picks of a
// point, a symbol, a line and a circle that leave an OK flag.
#include <string>

#include "console/click_waits.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/input_state.h"
#include "graphics/rubber_band.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/message_prompts.h"
#include "kirn/opcode_groups.h"
#include "kirn/prompt_ops.h"
#include "kirn/prompted_picks.h"

namespace {

using yv::kirn::dialogText;
using yv::kirn::endPrompt;
using yv::kirn::messagePrompt;
using yv::kirn::popInt;
using yv::kirn::putInt;
using yv::kirn::topMessagePrompt;

constexpr int kSymbolCategory = 3;

template <void (*Clear)(int, int)>
void clearBox() {
  const int id = popInt();
  Clear(popInt(), id);
}

// 422 and 424: a control's text from a string of the program.
template <void (*Set)(int, int, const char*)>
void setText() {
  const std::string text = dialogText(popInt());
  const int id = popInt();
  Set(popInt(), id, text.c_str());
}

void setTextFromMessage() {
  const int m = popInt();
  const int id = popInt();
  yvDlgSetTextMsg(popInt(), id, Kirn_Message_Number(m));
}

// 425: the first locator event's code; those after it are dropped.
void waitForClick() {
  const int address = popInt();
  const std::string prompt = messagePrompt(popInt());
  Put_Message_Line(prompt, yv::kMessageLength);
  int code = 0;
  Wait_For_Button(0, code);
  flush_locator_events();
  putInt(address, code);
  Rubber_Band_Off();
  int normal = 1;
  set_cursor_mode(normal);
}

}  // namespace

void Kirn_Ops_420() {
  switch (Kirn_Machine.opcode) {
    case 420: clearBox<yvDlgComboReset>(); break;
    case 421: clearBox<yvDlgListReset>(); break;
    case 422: setText<yvDlgSetText>(); break;
    case 423: setTextFromMessage(); break;
    case 424: setText<yvDlgSetCaption>(); break;
    case 425: waitForClick(); break;
    case 426: yv::kirn::pickPointInto(topMessagePrompt); break;
    case 427: yv::kirn::pickSymbolInto(topMessagePrompt, kSymbolCategory); break;
    case 428:
      yv::kirn::pickEntityInto(topMessagePrompt, Kirn_Pick_Line, yv::kirn::Pick_Start::kKeep);
      break;
    default: yv::kirn::pickCircleInto(topMessagePrompt); break;
  }
}
