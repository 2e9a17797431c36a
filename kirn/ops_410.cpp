// Opcodes 410-419: the running program's name, and the controls of a
// program's dialog captioned with its own messages: labels, check boxes,
// edit boxes, group boxes, push and radio buttons, the dialog itself, and
// combo and list boxes filled with a run of messages.
#include <algorithm>
#include <array>
#include <string>

#include "base/fixed_text.h"
#include "gui/dlg_engine.h"
#include "graphics/text_bridges.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"

namespace {

using yv::kirn::newPoolString;
using yv::kirn::popInt;
using yv::kirn::putInt;

constexpr int kLastProgramMessage = 25000;

// N integers off the stack, in push order.
template <std::size_t N>
std::array<int, N> popped() {
  std::array<int, N> v{};
  for (std::size_t k = N; k-- > 0;) v[k] = popInt();
  return v;
}

void programName() {
  std::string name = yv::usedText(Kirn_Loader.programName);
  putInt(popInt(), newPoolString(name));
}

// The controls of a dialog row, a message and six integers (labels, edit
// boxes, push and radio buttons).
template <void (*Add)(int, int, int, int, int, int, int, int)>
void messageControl() {
  const auto v = popped<8>();
  Add(v[0], Kirn_Message_Number(v[1]), v[2], v[3], v[4], v[5], v[6], v[7]);
}

void checkBox() {
  const auto v = popped<7>();
  yvDlgCheckBoxMsg(v[0], Kirn_Message_Number(v[1]), v[2], v[3], v[4], v[5], v[6]);
}

void groupBox() {
  const auto v = popped<6>();
  yvDlgGroupBoxMsg(v[0], Kirn_Message_Number(v[1]), v[2], v[3], v[4], v[5]);
}

void createDialog() {
  const auto v = popped<6>();
  int row = -1;
  yvDlgCreateMsg(row, Kirn_Message_Number(v[1]), v[2], v[3], v[4], v[5]);
  putInt(v[0], row);
}

// 418 and 419: the run of messages stops at the last program message, so
// that an absurd count cannot keep the program filling for ever.
template <void (*Fill)(int, int, int, int)>
void fillWithMessages() {
  const auto v = popped<4>();
  const int first = Kirn_Message_Number(v[2]);
  const int count = std::clamp(v[3], 0, kLastProgramMessage - first + 1);
  Fill(v[0], v[1], first, count);
}

}  // namespace

void Kirn_Ops_410() {
  switch (Kirn_Machine.opcode) {
    case 410: programName(); break;
    case 411: messageControl<yvDlgLabelMsg>(); break;
    case 412: checkBox(); break;
    case 413: messageControl<yvDlgEditBoxMsg>(); break;
    case 414: groupBox(); break;
    case 415: messageControl<yvDlgPushButtonMsg>(); break;
    case 416: messageControl<yvDlgRadioButtonMsg>(); break;
    case 417: createDialog(); break;
    case 418: fillWithMessages<yvDlgComboFillMsg>(); break;
    default: fillWithMessages<yvDlgListFillMsg>(); break;
  }
}
