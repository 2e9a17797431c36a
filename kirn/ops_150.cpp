// Opcodes 150-159: the walk of a list, circle points, plane properties, the
// drawing unit, the view window, the last input and entity attributes.
#include <algorithm>
#include <string>

#include "database/entities.h"
#include "database/program_tables.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/string_pool.h"

namespace {

using namespace yv::kirn;

constexpr int kQuery = -999;

// 150, 156: the node's value and its successor; the found flag takes the
// node variable's place on the stack.
void nextNode() {
  const int x = popInt();
  const int n = getInt(Kirn_Machine.sp);
  int node = getInt(n), value = getInt(x), found = 0;
  Map_Window_Number_Range(node, value, found);
  putInt(x, value);
  putInt(n, node);
  putInt(Kirn_Machine.sp, found == 1 ? 1 : 0);
}

// 151, 152: centre, start and end of circle n, then the end point or the
// axis ratio (the variables' values go in).
void circlePoints(bool ratioLast) {
  const int last = popInt();
  const int s = popInt();
  const int c = popInt();
  const int n = popInt();
  int centre = getInt(c), start = getInt(s), end = ratioLast ? 0 : getInt(last), axis = 0,
      spare = 0;
  double ratio = 1.0;
  if (n > 0) Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  putInt(c, centre);
  putInt(s, start);
  if (ratioLast)
    putReal(last, ratio);
  else
    putInt(last, end);
}

// 153: the eight properties of plane n in their order.
void planeProperties() {
  int cells[6];
  for (int i = 5; i >= 0; --i) cells[i] = popInt();
  int n = popInt(), noList = -1;
  double r[8] = {};
  Kirn_Plane_Properties(n, noList, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
  // a, b, c, the three cells of p, d, e.
  putReal(cells[0], r[0]);
  putReal(cells[1], r[1]);
  putReal(cells[2], r[2]);
  for (int k = 0; k < 3; ++k) putReal(cells[3] + k, r[3 + k]);
  putReal(cells[4], r[6]);
  putReal(cells[5], r[7]);
}

// 154: the current drawing unit.
void drawingUnit() {
  const int u = popInt();
  int unit = getInt(u), kind = kQuery, subUnit = kQuery;
  Kirn_Drawing_Unit(unit, kind, subUnit);
  putInt(u, unit);
}

// 155: the world rectangle under the drawing window.
void viewWindow() {
  const int b = popInt();
  const int a = popInt();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int read = 0;
  View_Window_Rect(x1, y1, x2, y2, read);
  putReal(a, x1);
  putReal(a + 1, y1);
  putReal(b, x2);
  putReal(b + 1, y2);
}

// 157, 158: the position or the key of the last input.
void lastInput(bool key) {
  const int v = popInt();
  double x = 0, y = 0;
  int flag = 0;
  Kirn_Last_Position(x, y, flag);
  if (key) {
    putInt(v, flag);
    return;
  }
  putReal(v, x);
  putReal(v + 1, y);
}

// 159: the text of attribute k of entity e as a new string.
void attributeText() {
  const int v = popInt();
  int k = popInt();
  int e = popInt();
  if (k < 1) k = 1;
  std::string text(256, ' ');
  int length = 0;
  Kirn_Get_Attribute(e, k, text, length);
  text.resize(static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()))));
  text.push_back('\0');
  putInt(v, Kirn_Put_String(text));
}

}  // namespace

void Kirn_Ops_150() {
  switch (Kirn_Machine.opcode) {
    case 150:
    case 156: nextNode(); break;
    case 151: circlePoints(false); break;
    case 152: circlePoints(true); break;
    case 153: planeProperties(); break;
    case 154: drawingUnit(); break;
    case 155: viewWindow(); break;
    case 157: lastInput(false); break;
    case 158: lastInput(true); break;
    case 159: attributeText(); break;
    default: break;
  }
}
