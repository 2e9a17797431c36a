// Opcodes 470-479: the entity flag that highlighting shows, the attribute
// definitions of the control file, the call of another program that comes
// back, and the exchange of two planes.
#include <string>

#include "attributes/attribute_control_file.h"
#include "console/prompt_line.h"
#include "database/entity_refs.h"
#include "database/nga_store.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "solids/plane_order.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::pushInt;
using yv::kirn::putInt;

constexpr int kAllKinds = 127;
constexpr int kFirstDefinition = 1, kLastDefinition = 120;
constexpr int kDefinitionOutOfRange = 2353;
constexpr int kQuitChain = 3;
constexpr std::size_t kArgumentLength = 512;

void highlightFlag() { putInt(Kirn_Machine.sp, Get_Entity_Flag(getInt(Kirn_Machine.sp))); }

void setHighlight() {
  const int f = popInt();
  Set_Entity_Flag(popInt(), f == 1 ? 1 : 0);
}

void highlightMode() { Set_Entity_Flags_By_Kind(kAllKinds, getInt(Kirn_Machine.sp)); }

// 473 and 475: a number outside the definitions is named on the message
// line; the query is still made (it answers as for a missing definition).
template <int (*Query)(int)>
void definitionQuery() {
  const int k = getInt(Kirn_Machine.sp);
  if (k < kFirstDefinition || k > kLastDefinition) Show_Message_Int(kDefinitionOutOfRange, k);
  putInt(Kirn_Machine.sp, Query(k));
}

void enableDefinition() {
  const int f = popInt();
  Set_NGA_Attribute_Enabled(popInt(), f == 1 ? 1 : 0);
}

// 478: the running program is pushed to come back to; the called one is
// pushed after it with the run suspended at the next instruction, and the
// run ends so that the program driver runs the callee and then resumes.
// Mode 3 instead ends the chain.
void callProgram() {
  const bool callerKept = Kirn_Push_Program();
  const int m = popInt();
  const int arguments = popInt();
  const int name = popInt();
  if (m == kQuitChain) {
    Kirn_Chain.programStack.clear();
    Kirn_Chain.quitChain = 1;
  } else if (callerKept) {
    std::string text = poolText(arguments);
    if (text.size() > kArgumentLength) text.resize(kArgumentLength);
    Kirn_Loader.argumentText = text;
    Kirn_Loader.programName = poolText(name);
    if (Kirn_Push_Program()) Kirn_Push_Run();
  }
  Kirn_Halt();
}

void exchangePlanes() {
  const int b = popInt();
  Exchange_Plane_Records(popInt(), b);
}

}  // namespace

void Kirn_Ops_470() {
  switch (Kirn_Machine.opcode) {
    case 470: highlightFlag(); break;
    case 471: setHighlight(); break;
    case 472: highlightMode(); break;
    case 473: definitionQuery<NGA_Field_Flag>(); break;
    case 474: Write_NGACONT(); break;
    case 475: definitionQuery<NGA_Attribute_Enabled>(); break;
    case 476: enableDefinition(); break;
    case 477: pushInt(NGA_Index.definitionCount); break;
    case 478: callProgram(); break;
    default: exchangePlanes(); break;
  }
}
