// Moving a B-spline surface or curve by a vector of two picked points. The
// preview of the control net (or polygon) follows the pointer; when the
// second point is picked every control point moves, in one undo step.
#include <algorithm>
#include <set>
#include <vector>

#include "database/entities.h"
#include "database/journal.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "geometry/surface_pen.h"
#include "graphics/device_primitives.h"
#include "graphics/entity_pens.h"
#include "gui/status_panes.h"
#include "gui/translation_pick.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

// The shift of the preview's pen while it draws.
double shift[3] = {0, 0, 0};
// The pen routines take only coordinates, so the offset reaches them through the file-level shift,
// which setShift must have set before the net or polygon is drawn.
void shiftedMove(double x, double y, double z) {
  yv::surfacePen().move(x + shift[0], y + shift[1], z + shift[2]);
}
void shiftedDraw(double x, double y, double z) {
  yv::surfacePen().draw(x + shift[0], y + shift[1], z + shift[2]);
}
void setShift(const double* from, const double* current) {
  for (int k = 0; k < 3; ++k) shift[k] = current[k] - from[k];
}

// data is the surface handed to Pick_Translation. Its controls stay unchanged during the preview;
// only the pen is offset.
int previewNet(const double* from, const double* current, void* data) {
  setShift(from, current);
  Draw_Control_Net(*static_cast<const Nurbs_Surface*>(data), shiftedMove, shiftedDraw);
  flush_output();
  return 0;
}

int previewPolygon(const double* from, const double* current, void* data) {
  setShift(from, current);
  const auto& c = *static_cast<const Nurbs_Curve*>(data);
  for (int i = 0; i < c.n; ++i)
    (i == 0 ? shiftedMove : shiftedDraw)(c.controls[i].x, c.controls[i].y, c.controls[i].z);
  flush_output();
  return 0;
}

// Moves each drawing point of the controls once (a point a net uses twice
// moves once), marking it before and after, and widens the plane's extents.
void movePoints(int plane, const std::vector<int>& points, const double* d) {
  std::set<int> moved;
  Load_Plane(plane);
  for (int number : points) {
    // insert reports false for a number already seen. For points 7, 8, 7 the second 7 is skipped;
    // otherwise that point would move by twice the vector.
    if (number <= 0 || !moved.insert(number).second) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(number, x, y, z);
    Mark_Point(x, y, z, yv::colour::kBackground, 0);
    Move_Point_Record(x + d[0], y + d[1], z + d[2], number);
    // Read back so that the new mark and the extents use the coordinates the store now holds.
    Get_Point_Xyz(number, x, y, z);
    Mark_Point(x, y, z, yv::colour::kOwn, 0);
    Extend_Plane_And_Model_Extents(x, y, z);
  }
  Put_Plane(plane);
}

// The record keeps its own coordinates for each control, so every entry is shifted, including
// those that share a drawing point.
void shiftControls(Nurbs_Control_Point* c, int count, const double* d) {
  for (int i = 0; i < count; ++i) {
    c[i].x += d[0];
    c[i].y += d[1];
    c[i].z += d[2];
  }
}

void drawGrid(const Nurbs_Surface& s, int steps_u, int steps_w, int mode) {
  Set_Nurbs_Draw_Mode(mode);
  Draw_Nurbs_Grid(s.grid, steps_u, steps_w);
  flush_output();
}

}  // namespace

void Move_Nurbs_Surface_Command() {
  int plane = 0, head = 0;
  Pick_Nurbs_Entity(kSurfaceKind, plane, head);
  if (plane == 0) return;
  // Read_Nurbs_Surface advances the head it is given, and the original is needed again for
  // writing.
  int node = head;
  Nurbs_Surface* s = Read_Nurbs_Surface(node);
  if (s == nullptr) return;
  const int count = s->n_u * s->n_w;
  // Copied at once, because the point list is shared and may be refilled before the command ends.
  const std::vector<int> points(Nurbs_Point_List.numbers, Nurbs_Point_List.numbers + count);
  int steps_u = 0, steps_w = 0;
  Wire_Density(*s, steps_u, steps_w);
  // Clamped before allocation, as the grid size and later loops depend on these counts, and
  // Evaluate_Nurbs_Grid does nothing below 2 steps.
  steps_u = std::clamp(steps_u, kMinOrder, kMaxOrder);
  steps_w = std::clamp(steps_w, kMinOrder, kMaxOrder);
  Allocate_Nurbs_Grid(*s, steps_u, steps_w);
  Evaluate_Nurbs_Grid(*s, steps_u, steps_w);
  drawGrid(*s, steps_u, steps_w, 1);
  // Inverting highlights the surface; the same drawing repeated after the pick removes it, so the
  // grid must not change in between.
  drawGrid(*s, steps_u, steps_w, 3);
  double from[3], to[3];
  const int picked = Pick_Translation(previewNet, s, from, to);
  drawGrid(*s, steps_u, steps_w, 3);  // the highlight goes
  if (picked == 1) {
    const double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    // Opened before the first change, so that the whole move falls into one undo step.
    Journal_Step(0);
    movePoints(plane, points, d);
    shiftControls(s->controls, count, d);
    // The grid is shifted, not evaluated again: the weighted means have coefficients adding up to
    // 1, so moving the controls moves each point by the same vector.
    for (long i = 0; i < 3L * steps_u * steps_w; i += 3) {
      s->grid[i] += d[0];
      s->grid[i + 1] += d[1];
      s->grid[i + 2] += d[2];
    }
  }
  drawGrid(*s, steps_u, steps_w, 2);
  // Write_Nurbs_Surface is not passed the point numbers, so the saved ones go back into the shared
  // list first. This also runs when no vector was picked, with the controls unchanged.
  if (Ensure_Point_List(count) == 1) {
    std::copy(points.begin(), points.end(), Nurbs_Point_List.numbers);
    Write_Nurbs_Surface(*s, head);
  }
  Free_Nurbs_Surface(s);
  guiSetStatusMode(kInfoMode);
}

void Move_Nurbs_Curve_Command() {
  Picked_Curve p = locateCurveToEdit();
  if (!p.curve) return;
  double from[3], to[3];
  const int picked = Pick_Translation(previewPolygon, p.curve, from, to);
  drawCurve(*p.curve, 3);  // the highlight goes
  // Without a picked vector nothing is moved, but endCommand still runs to finish the command.
  if (picked == 1) {
    const double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    Journal_Step(0);
    movePoints(p.plane, p.points, d);
    shiftControls(p.curve->controls, p.curve->n, d);
  }
  endCommand(p, true);
}
