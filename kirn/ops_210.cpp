// Opcodes 210-219: the displayed window, the tests of entity references by
// kind and the first reference encodings.
#include "graphics/entity_queries.h"
#include "kirn/cells.h"
#include "kirn/entity_ref_opcodes.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

using namespace yv::kirn;

namespace {

// 210: the world rectangle between the corners (z not used) is displayed.
void viewWindow() {
  popReal();
  double y2 = popReal();
  double x2 = popReal();
  popReal();
  double y1 = popReal();
  double x1 = popReal();
  int set = 1;
  View_Window_Rect(x1, y1, x2, y2, set);
}

// The flag replaces the reference: 1 when it names an entity of the kind.
void testReference(Ref_Kind kind) {
  const Kind_Flags k = kindFlags(kind);
  int valid = 0;
  Entity_Ref_In_Range(getInt(Kirn_Machine.sp), k.flags, valid);
  putInt(Kirn_Machine.sp, valid);
}

// Opcodes 211-217 in order; 217 is the point test again.
constexpr Ref_Kind kTested[] = {Ref_Kind::point, Ref_Kind::line,   Ref_Kind::circle,
                                Ref_Kind::curve, Ref_Kind::symbol, Ref_Kind::plane,
                                Ref_Kind::point};

}  // namespace

namespace yv::kirn {
void encodeReference(Ref_Kind kind, bool alternate) {
  const int address = popInt();
  const int n = popInt();
  const Kind_Flags k = kindFlags(kind);
  int result = getInt(address);
  if (alternate)
    Encode_Entity_Ref_Alt(n, k.flags, result);
  else
    Encode_Entity_Ref(n, k.flags, result);
  putInt(address, result);
}
}  // namespace yv::kirn

void Kirn_Ops_210() {
  const int op = Kirn_Machine.opcode;
  switch (op) {
    case 210: viewWindow(); break;
    case 218: encodeReference(Ref_Kind::point, false); break;
    case 219: encodeReference(Ref_Kind::line, false); break;
    default: testReference(kTested[op - 211]); break;
  }
}
