// Opcodes 100-109: points, lines, circles and arcs, planes and curves from
// lists, texts, dimensions and new lists. Arguments come off the stack last
// first; a result goes to the variable whose cell number was pushed.
#include <string>

#include "database/edit_permission.h"
#include "database/point_operations.h"
#include "database/program_tables.h"
#include "commands/circle_storing.h"
#include "graphics/attribute_words.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/string_pool.h"
#include "symbols/symbol_placement.h"

namespace {

using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr double kPointTolerance = -0.001;
constexpr int kListsExhaustedMessage = 1361;
// Programs before this version know no height-scaling flag.
constexpr int kScalingFlagVersion = 620;

void storePoint() {
  const int v = popInt();
  double z = popReal(), y = popReal(), x = popReal();
  int number = 0;
  Store_Point(x, y, z, number, kPointTolerance);
  putInt(v, number);
}

// A line between two points; the routine refuses a line from a point to
// itself and leaves 0.
void addLine() {
  const int v = popInt();
  const int b = popInt(), a = popInt();
  const int points[2] = {a, b};
  int style = 0, layer = 0, line = 0, status = 0;
  Current_Attribute_Word(style, layer);
  Add_Line_Between_Points(points, style, 0, 0, 1, line, status);
  putInt(v, status == 0 ? line : 0);
}

// A full circle has no end point: the circle service closes it on its start.
void addArc(bool full) {
  const int v = popInt();
  const int b = full ? 0 : popInt();
  const int a = popInt(), c = popInt();
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(c, a, b, a, 0, segments, 0, circle, 0);
  putInt(v, circle);
}

void addPlane() {
  const int v = popInt();
  int list = popInt();
  int plane = yv::kirn::getInt(v);
  Kirn_Add_Plane(plane, list);
  putInt(v, plane);
}

void addCurve() {
  const int v = popInt();
  int closed = popInt(), degree = popInt(), kind = popInt(), list = popInt();
  int curve = 0;
  Kirn_Add_Curve(list, kind, degree, closed, curve);
  putInt(v, curve);
}

void placeText() {
  const int v = popInt();
  double z = popReal(), y = popReal(), x = popReal();
  int scaled = popInt();
  const int flag2 = popInt(), flag1 = popInt(), justification = popInt();
  const double spacing = popReal(), slant = popReal(), widthRatio = popReal();
  const double angle = popReal(), height = popReal();
  std::string text = yv::kirn::poolText(popInt());
  const std::string file = yv::kirn::poolText(popInt());
  if (Kirn_Loader.programVersion < kScalingFlagVersion) scaled = 0;
  if (text.size() <= 1) text = " ";
  int n = 0;
  Place_Symbol_String(file, text, static_cast<int>(text.size()) + 1, height, angle, widthRatio,
                      slant, x, y, z, spacing, justification, flag1, flag2, scaled, n);
  putInt(v, n);
}

void addDimension() {
  const int v = popInt();
  int list = popInt(), directionMode = popInt();
  popReal();  // d: not used
  double y2 = popReal(), x2 = popReal();
  popReal();  // the z of c
  double y1 = popReal(), x1 = popReal();
  int kind = popInt();
  int dimension = yv::kirn::getInt(v);
  Kirn_Add_Dimension(kind, x1, y1, x2, y2, directionMode, list, dimension);
  putInt(v, dimension);
}

void newList() {
  const int v = popInt();
  int handle = 0, status = 0;
  New_Value_List(handle, status);
  if (status != 0) {
    Window_Message(kListsExhaustedMessage);
    Kirn_Halt();
    return;
  }
  putInt(v, handle);
}

}  // namespace

void Kirn_Ops_100() {
  switch (Kirn_Machine.opcode) {
    case 100: storePoint(); break;
    case 101: addLine(); break;
    case 102: addArc(true); break;
    case 103: addArc(false); break;
    case 105: addPlane(); break;
    case 106: addCurve(); break;
    case 107: placeText(); break;
    case 108: addDimension(); break;
    case 109: newList(); break;
    default: break;
  }
}
