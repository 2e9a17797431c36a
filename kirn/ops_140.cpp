// Opcodes 140-149: what programs ask of entities (point coordinates, line
// and circle points, plane outlines, curve words, placements), the current
// pen and line-style code, and the first node of a list.
#include "database/entities.h"
#include "database/point_store.h"
#include "database/program_tables.h"
#include "graphics/entity_queries.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

namespace {

using namespace yv::kirn;

void putPoint(int cell, double x, double y, double z) {
  putReal(cell, x);
  putReal(cell + 1, y);
  putReal(cell + 2, z);
}

// 140: point n's world coordinates.
void pointCoordinates() {
  const int p = popInt();
  const int n = popInt();
  double x = 0, y = 0, z = 0;
  if (n > 0) Get_Point_Xyz(n, x, y, z);
  putPoint(p, x, y, z);
}

// 141: the current pen and line-style code.
void currentPenAndStyle() {
  const int b = popInt();
  const int a = popInt();
  putInt(a, Pen_State.chosenPen);
  putInt(b, Map_Code12_Forward(Pen_State.chosenStyleCode));
}

// 142: the second value is dropped; the pen goes into the first's cell.
void penOverTop() {
  moveSp(-1);
  putInt(Kirn_Machine.sp, Pen_State.chosenPen);
}

// 143: the two points of line n.
void linePoints() {
  const int b = popInt();
  const int a = popInt();
  const int n = popInt();
  int p1 = 0, p2 = 0;
  if (n > 0) Get_Line_Points(n, p1, p2);
  putInt(a, p1);
  putInt(b, p2);
}

// 144: centre and start of circle n (the variables' values go in).
void circleCentreAndStart() {
  const int s = popInt();
  const int c = popInt();
  const int n = popInt();
  int centre = getInt(c), start = getInt(s), end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  if (n > 0) Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  putInt(c, centre);
  putInt(s, start);
}

// 145: a new list of plane n's outline words.
void planeOutline() {
  const int l = popInt();
  int n = popInt(), list = 0;
  double perimeter, area, volume, cx, cy, cz, ixx, iyy;
  Kirn_Plane_Properties(n, list, perimeter, area, volume, cx, cy, cz, ixx, iyy);
  putInt(l, list);
}

// 146: a new list of curve n's point words.
void curvePoints() {
  const int l = popInt();
  int n = popInt(), list = 0, code = 0;
  Kirn_Curve_Points(n, list, code);
  putInt(l, list);
}

// 147: where an entity is placed: a symbol's position, a point's
// coordinates; other kinds leave the variable.
void placement() {
  const int p = popInt();
  const Entity_Ref e = decodeEntityRef(popInt());
  double x = 0, y = 0, z = 0;
  if (e.kind == kSymbolBit)
    Get_Entity_Placement(e.number, x, y, z);
  else if (e.kind == kPointBit)
    Get_Point_Xyz(e.number, x, y, z);
  else
    return;
  putPoint(p, x, y, z);
}

// 149: the list stays; its first node into the variable.
void firstNode() {
  const int n = popInt();
  int head = 0;
  Map_Window_Number(getInt(Kirn_Machine.sp), head);
  putInt(n, head);
}

}  // namespace

void Kirn_Ops_140() {
  switch (Kirn_Machine.opcode) {
    case 140: pointCoordinates(); break;
    case 141: currentPenAndStyle(); break;
    case 142: penOverTop(); break;
    case 143: linePoints(); break;
    case 144: circleCentreAndStart(); break;
    case 145: planeOutline(); break;
    case 146: curvePoints(); break;
    case 147: placement(); break;
    case 149: firstNode(); break;
    default: break;
  }
}
