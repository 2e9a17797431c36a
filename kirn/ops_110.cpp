// Opcodes 110-119: list appends, moved points, attributes, the 3D model and
// hidden-line outputs, mesh planes and the date texts.
#include <string>

#include "database/chains.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/program_tables.h"
#include "display/text_fields.h"
#include "graphics/device_output.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/string_pool.h"
#include "solids/hidden_line.h"
#include "solids/model_output_3d.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr double kMoveTolerance = -0.01;
constexpr int kDefaultOutputMode = 2;
// No opcode asks for kind 12 directly; meshPlane switches to it from kind 11.
constexpr int kMeshTriangle = 31, kMeshQuadrilateral = 11, kMeshHexagon = 12, kMeshEdge = 21;

// The popped address names the variable that holds the list, so the handle is read through it and
// the variable is not written.
void appendToList() {
  const int address = popInt();
  const int x = popInt();
  Append_List_Value(x, getInt(address));
}

// Point n moves with its undo record; n = 0 stores a new point.
void movePoint() {
  double z = popReal(), y = popReal(), x = popReal();
  int n = popInt();
  Set_Point_Position(x, y, z, n, kMoveTolerance);
}

void putAttribute() {
  int entity = popInt(), code = popInt();
  std::string text = yv::kirn::poolText(popInt());
  int status = 0;
  Kirn_Put_Attribute(entity, code, text, status);
}

void modelOutput(bool hiddenLines) {
  const int v = popInt();
  int mode = popInt();
  if (mode == 0) mode = kDefaultOutputMode;
  int status = 0;
  if (hiddenLines)
    Hidden_Line_Removal(mode, 0, std::string(256, ' '), status);
  else
    Model_Output_3D(mode, 0, status);
  flushg();
  putInt(v, 0);
}

// A mesh plane of the kind through the points, in their order.
void meshPlane(int kind, int count) {
  const int v = popInt();
  int points[6] = {};
  // The last point is on top of the stack, so filling from the end puts the first pushed point in
  // points[0].
  for (int i = count - 1; i >= 0; --i) points[i] = popInt();
  // Opcode 117 pops six points whatever the shape. With 1, 2, 3, 4, 0, 0 the kind stays 11 and
  // four points are used; with 1, 2, 3, 4, 5, 6 it becomes 12 and all six are.
  if (kind == kMeshQuadrilateral && (points[4] != 0 || points[5] != 0)) kind = kMeshHexagon;
  const int used = kind == kMeshHexagon ? 6 : (kind == kMeshQuadrilateral ? 4 : count);
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, kind);
  // The arguments are already popped here, so this early return leaves the stack as a successful
  // call does.
  if (plane <= 0) {
    putInt(v, 0);
    return;
  }
  // Runs over the used points only, so the zeros that pad a quadrilateral never reach the point
  // store or the chain.
  for (int i = 0; i < used; ++i) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(points[i], x, y, z);
    Extend_Plane_And_Model_Extents(x, y, z);
    Add_Plane_Ref_To_Point(points[i], plane);
    Append_Chain_Word(points[i], chain);
  }
  End_Mesh_Plane(0, plane, kind);
  putInt(v, plane);
}

void dateTexts() {
  // The time's variable was pushed last and comes off first; both variables receive string
  // numbers, not characters.
  const int u = popInt(), t = popInt();
  std::string date, time;
  Backup_Date_Text(date, time);
  putInt(t, Kirn_Put_String(date));
  putInt(u, Kirn_Put_String(time));
}

}  // namespace

void Kirn_Ops_110() {
  switch (Kirn_Machine.opcode) {
    case 110:
    case 112: appendToList(); break;
    case 111: movePoint(); break;
    case 113: putAttribute(); break;
    case 114: modelOutput(false); break;
    case 115: modelOutput(true); break;
    case 116: meshPlane(kMeshTriangle, 3); break;
    // The count is the number of cells to pop, not of corners; passing 4 would leave two arguments
    // on the stack.
    case 117: meshPlane(kMeshQuadrilateral, 6); break;
    case 118: meshPlane(kMeshEdge, 2); break;
    case 119: dateTexts(); break;
    default: break;
  }
}
