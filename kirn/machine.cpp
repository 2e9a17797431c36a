#include "kirn/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/engine_trace.h"
#include "base/trace_ring.h"
#include "console/prompt_line.h"
#include "graphics/interrupt_polling.h"
#include "kirn/cells.h"
#include "kirn/kirn_messages.h"
#include "kirn/opcode_groups.h"
#include "kirn/program_chain.h"

using namespace yv;
using namespace yv::kirn;

YV_ENGINE_RECORD(Kirn_Machine_Record, Kirn_Machine);

namespace {

// The machine polls the user's interrupt once per this many instructions.
constexpr long long kPollInterval = 1LL << 20;

constexpr int kFaultTextLimit = 256;

// The point of three reals from cell c on, pushed x first.
void pushPoint(long long c) {
  for (int k = 0; k < 3; ++k) pushReal(getReal(c + k));
}

// An index i on top replaced by the point at i + base: x where the index
// was, y and z pushed.
void indexedPoint(long long base) {
  const long long c = base + getInt(Kirn_Machine.sp);
  putReal(Kirn_Machine.sp, getReal(c));
  pushReal(getReal(c + 1));
  pushReal(getReal(c + 2));
}

// Opcodes 0-29: loads and pushes.
void loadOp(int opcode, int o) {
  Kirn_Machine_Record& m = Kirn_Machine;
  if (opcode >= 14 && opcode <= 19) opcode -= 14;
  if (opcode == 20) opcode = 6;
  switch (opcode) {
    case 0:
    case 29: pushInt(o); break;
    case 1: pushInt(getInt(local(o))); break;
    case 2: pushInt(getInt(o)); break;
    case 3: pushInt(getInt(getInt(local(o)))); break;
    case 4: putInt(m.sp, getInt(local(o) + getInt(m.sp))); break;
    case 5: putInt(m.sp, getInt(static_cast<long long>(o) + getInt(m.sp))); break;
    case 6: putInt(m.sp, getInt(static_cast<long long>(getInt(local(o))) + getInt(m.sp))); break;
    case 7: {
      float f;
      std::memcpy(&f, &o, sizeof f);
      pushReal(static_cast<double>(f));
      break;
    }
    case 8: pushReal(getReal(local(o))); break;
    case 9: pushReal(getReal(o)); break;
    case 10: pushReal(getReal(getInt(local(o)))); break;
    case 11: putReal(m.sp, getReal(local(o) + getInt(m.sp))); break;
    case 12: putReal(m.sp, getReal(static_cast<long long>(o) + getInt(m.sp))); break;
    case 13: putReal(m.sp, getReal(static_cast<long long>(getInt(local(o))) + getInt(m.sp))); break;
    case 21:
      Show_Message_Int(kStoppedMessage, m.pc - 1);
      Kirn_Halt();
      break;
    case 22: pushPoint(local(o)); break;
    case 23: pushPoint(o); break;
    case 24: pushPoint(getInt(local(o))); break;
    case 25: indexedPoint(local(o)); break;
    case 26: indexedPoint(o); break;
    case 27: indexedPoint(getInt(local(o))); break;
    case 28: pushInt(wrap(local(o))); break;
    default: break;
  }
}

// Opcodes 100-699 by the handler of their group of ten; a group whose
// handler is not built ends the run rather than go on with a wrong stack.
void groupOp(int opcode) {
  if (opcode == 104 || opcode >= 700) {
    static const char text[] = "invalid opcode";
    Trace_Text(text, static_cast<int>(sizeof text - 1));
    return;
  }
  const Kirn_Group_Handler handler = Kirn_Group_Handlers[opcode / 10 - kFirstHandledGroup];
  if (handler != nullptr) {
    handler();
    return;
  }
  Show_Message_Two_Ints(kUnbuiltOpcodeMessage, opcode, Kirn_Machine.fetchIndex);
  Kirn_Halt();
}

void execute(int opcode) {
  if (opcode < 30)
    loadOp(opcode < 0 ? 0 : opcode, Kirn_Machine.operand);
  else if (opcode < 60)
    Kirn_Ops_30();
  else if (opcode < 90)
    Kirn_Ops_60();
  else if (opcode < 100)
    Kirn_Ops_90();
  else
    groupOp(opcode);
}

// The run starts at the entry address, or resumes the suspended run on top
// of the run stack.
void startRegisters(const Program_Slot& slot) {
  Kirn_Machine_Record& m = Kirn_Machine;
  m.pc = slot.entryAddress;
  m.sp = -1;
  m.fp = 0;
  m.modeWord = 0;
  m.faulted = 0;
  auto& runs = Kirn_Chain.runStack;
  if (!runs.empty() && runs.back().state == kRunToResume) {
    const Kirn_Suspended_Run& run = runs.back();
    m.modeWord = run.modeWord;
    m.sp = run.sp;
    m.pc = run.resumePc;
    m.fp = run.fp;
    runs.pop_back();
  }
}

// The code of the slot, read once per run: the loader does not change a
// slot's code while it runs.
std::vector<std::int32_t> loadedCode(int count) {
  std::vector<std::int32_t> code(static_cast<std::size_t>(count) * 2);
  for (int n = 0; n < count; ++n) code[2 * n + 1] = Get_Code(n + 1, code[2 * n]);
  return code;
}

bool interrupted() {
  int word = 0;
  Check_Interrupt(word);
  return word == 1;
}

}  // namespace

namespace yv::kirn {

void runFault(int message, const char* text) {
  if (Kirn_Machine.faulted) return;
  Show_Message_Int(message, Kirn_Machine.fetchIndex);
  Kirn_Fault(text, static_cast<int>(std::strlen(text)), Kirn_Machine.fetchIndex);
}

void cellOutOfRange() { runFault(kCellRangeMessage, "Cell Number Out Of Range;"); }

void stackOutOfRange() { runFault(kStackRangeMessage, "Stack Out Of Range;"); }

}  // namespace yv::kirn

void Kirn_Fault(const char* text, int length, int fetchIndex) {
  Kirn_Machine.faulted = 1;
  Trace_Ring_Push(fetchIndex);
  Trace_Ring_Report();
  std::string shown(text != nullptr ? text : "",
                    text != nullptr ? static_cast<std::size_t>(length < 0 ? 0 : length) : 0);
  shown += " indpc=" + std::to_string(fetchIndex) + " (report number to support)";
  if (shown.size() > kFaultTextLimit) shown.resize(kFaultTextLimit);
  Prompt_Text(shown, static_cast<int>(shown.size()));
  Kirn_Halt();
}

void Run_Kirn_Code() {
  const int s = Program_Slot_Tables.currentSlot;
  if (s < 1 || s > program::kSlots || Program_Slot_Tables.slots[s].cells == nullptr) return;
  const Program_Slot& slot = Program_Slot_Tables.slots[s];
  const int count = std::min(std::max(slot.nextRecord - 1, 0), kCodeLimit);
  const std::vector<std::int32_t> code = loadedCode(count);
  startRegisters(slot);
  Kirn_Machine_Record& m = Kirn_Machine;
  long long steps = 0;
  while (m.pc >= 0) {
    if (m.pc >= count) {
      Show_Message_Int(kRanPastEndMessage, m.pc + 1);
      Kirn_Halt();
      break;
    }
    if (++steps % kPollInterval == 0 && interrupted()) {
      Show_Message_Int(kInterruptedMessage, m.pc + 1);
      Kirn_Halt();
      break;
    }
    if (m.budget > 0 && steps > m.budget) break;
    m.jumped = 0;
    m.fetchIndex = m.pc + 1;
    m.operand = code[2 * static_cast<std::size_t>(m.pc)];
    m.opcode = code[2 * static_cast<std::size_t>(m.pc) + 1];
    execute(m.opcode);
    if (m.faulted) Kirn_Halt();
    if (m.pc == -1) break;
    if (!m.jumped) m.pc = pcFrom(static_cast<long long>(m.pc) + 1);
  }
}
