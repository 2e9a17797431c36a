#include "symbols/stroke_entities.h"

#include <cmath>

#include "base/engine_reset.h"
#include "database/point_operations.h"
#include "display/display_state.h"

// The pen's last point while a symbol is unpacked, and the lines made.
struct Stroke_Entity_State {
  double x = 0, y = 0, z = 0;
  int havePoint = 0;
  int lines = 0;
};

YV_ENGINE_RECORD(Stroke_Entity_State, Stroke_Entities);

namespace {

bool unpacking() { return Display_State.symbolDrawMode != 0; }

void remember(double x, double y, double z) {
  Stroke_Entities.x = x;
  Stroke_Entities.y = y;
  Stroke_Entities.z = z;
  Stroke_Entities.havePoint = 1;
}

}  // namespace

bool Stroke_Entity_Move(double x, double y, double z) {
  if (!unpacking()) return false;
  remember(x, y, z);
  return true;
}

bool Stroke_Entity_Draw(double x, double y, double z) {
  if (!unpacking()) return false;
  const Stroke_Entity_State& s = Stroke_Entities;
  // A stroke of no length leaves nothing; a draw before any move only
  // places the pen.
  if (s.havePoint != 0 && (x != s.x || y != s.y || z != s.z)) {
    int line = 0, status = 0;
    Add_Line_By_Coordinates(s.x, s.y, s.z, x, y, z, line, status);
    if (status == 0 && line > 0) ++Stroke_Entities.lines;
  }
  remember(x, y, z);
  return true;
}

int Stroke_Entity_Lines() { return Stroke_Entities.lines; }

void Clear_Stroke_Entity_Lines() { Stroke_Entities = Stroke_Entity_State{}; }
