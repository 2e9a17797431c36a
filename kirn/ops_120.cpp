// Opcodes 120-129: deleting entities with their undo records, released
// lists, the hatch set by angle and today's date.
#include "database/entity_operations.h"
#include "database/program_tables.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

using Entity_Routine = void (*)(int, int);

// The entity of the variable shown once in colour 1 (planes drawn in it),
// then deleted with its undo record.
void deleteEntity(Entity_Routine operation, int showMode) {
  const int n = getInt(popInt());
  operation(n, showMode);
  operation(n, yv::entity_mode::kDeleteJournalled);
}

void releaseList() {
  const int address = popInt();
  Free_Value_List(getInt(address));
  putInt(address, 0);
}

// The pattern group stays on the stack.
void hatchByAngle() {
  double crossingAngle = popReal();
  int crossing = popInt();
  double angle = popReal(), z = popReal(), y = popReal(), x = popReal();
  int group = getInt(Kirn_Machine.sp);
  Kirn_Set_Hatch_By_Angle(group, x, y, z, angle, crossing, crossingAngle);
}

void today() {
  const int y = popInt(), m = popInt(), d = popInt();
  int day = 0, month = 0, year = 0;
  Kirn_Today(day, month, year);
  putInt(d, day);
  putInt(m, month);
  putInt(y, year);
}

}  // namespace

void Kirn_Ops_120() {
  using namespace yv::entity_mode;
  switch (Kirn_Machine.opcode) {
    case 120: deleteEntity(Point_Entities_Operation, kMark); break;
    case 121: deleteEntity(Line_Operation, kMark); break;
    case 122: deleteEntity(Circle_Operation, kMark); break;
    case 123: deleteEntity(Curve_Operation, kMark); break;
    case 124: deleteEntity(Plane_Operation, kErase); break;
    case 125: deleteEntity(Symbol_Operation, kMark); break;
    case 126: deleteEntity(Dimension_Operation, kMark); break;
    case 127: releaseList(); break;
    case 128: hatchByAngle(); break;
    case 129: today(); break;
    default: break;
  }
}
