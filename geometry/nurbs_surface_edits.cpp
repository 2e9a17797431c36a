// Edits of a picked B-spline surface: its attributes, the weight of single controls (with
// the wireframe following every change) and all weights back to 1. Each
// edit that changes the surface is one undo step: its chain and points are
// journalled before and after.
#include <algorithm>
#include <vector>

#include "database/journal.h"
#include "database/journalled_puts.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_entities.h"
#include "geometry/nurbs_evaluation.h"
#include "graphics/device_primitives.h"
#include "gui/status_panes.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

// A picked surface, its drawing points and the wireframe steps of its grid.
struct Picked_Surface {
  int plane = 0, head = 0;
  Nurbs_Surface* surface = nullptr;
  std::vector<int> points;
  int steps_u = 0, steps_w = 0;
};

void wireSteps(const Nurbs_Surface& s, int& u, int& w) {
  Wire_Density(s, u, w);
  u = std::clamp(u, kMinOrder, kMaxOrder);
  w = std::clamp(w, kMinOrder, kMaxOrder);
}

void drawGrid(const Picked_Surface& p, int mode) {
  Set_Nurbs_Draw_Mode(mode);
  Draw_Nurbs_Grid(p.surface->grid, p.steps_u, p.steps_w);
  flush_output();
}

void evaluate(Picked_Surface& p) { Evaluate_Nurbs_Grid(*p.surface, p.steps_u, p.steps_w); }

// Picks and reads a surface with a grid evaluated at its wireframe density;
// surface null when the pick ended or the chain was refused.
Picked_Surface pickSurface() {
  Picked_Surface p;
  Pick_Nurbs_Entity(kSurfaceKind, p.plane, p.head);
  if (p.plane == 0) return p;
  int node = p.head;
  p.surface = Read_Nurbs_Surface(node);
  if (!p.surface) return p;
  p.points.assign(Nurbs_Point_List.numbers,
                  Nurbs_Point_List.numbers + p.surface->n_u * p.surface->n_w);
  wireSteps(*p.surface, p.steps_u, p.steps_w);
  Allocate_Nurbs_Grid(*p.surface, p.steps_u, p.steps_w);
  evaluate(p);
  return p;
}

// Writes the surface back over its chain in one undo step: the chain and
// points before, then after.
void writeBackJournalled(const Picked_Surface& p) {
  Journal_Step(0);
  Put_Plane_Chain_J(p.plane, 2, p.points);
  if (Ensure_Point_List(static_cast<int>(p.points.size())) == 1) {
    std::copy(p.points.begin(), p.points.end(), Nurbs_Point_List.numbers);
    Write_Nurbs_Surface(*p.surface, p.head);
  }
  Put_Plane_Chain_J(p.plane, 3, p.points, p.points);
}

// The surface drawn in its colour, written back when it changed, freed.
void finish(Picked_Surface& p, bool changed) {
  drawGrid(p, 2);
  if (changed) writeBackJournalled(p);
  Free_Nurbs_Surface(p.surface);
  p.surface = nullptr;
}

// The redraw toggle of the weight dialog: set, the next call takes the
// drawn grid away; clear, it evaluates the new weights and draws them.
bool redrawRemoves = true;

void weightRedraw(void* data) { Weight_Redraw_Callback(static_cast<Nurbs_Surface*>(data)); }

}  // namespace

void Weight_Redraw_Callback(Nurbs_Surface* surface) {
  if (surface == nullptr || surface->grid == nullptr) return;
  int steps_u = 0, steps_w = 0;
  wireSteps(*surface, steps_u, steps_w);
  if (steps_u * steps_w > surface->grid_points) return;  // not the grid of this density
  if (redrawRemoves) {
    redrawRemoves = false;
  } else {
    redrawRemoves = true;
    Evaluate_Nurbs_Grid(*surface, steps_u, steps_w);
  }
  Draw_Nurbs_Grid(surface->grid, steps_u, steps_w);
  flush_output();
}

void Nurbs_Reset_Weights_Command() {
  Picked_Surface p = pickSurface();
  if (!p.surface) return;
  drawGrid(p, 1);
  bool changed = false;
  for (int i = 0; i < p.surface->n_u * p.surface->n_w; ++i) {
    changed = changed || p.surface->controls[i].weight != 1.0;
    p.surface->controls[i].weight = 1.0;
  }
  evaluate(p);
  finish(p, changed);
}

void Nurbs_Vertex_Weight_Command() {
  Picked_Surface p = pickSurface();
  if (!p.surface) return;
  drawGrid(p, 1);
  drawGrid(p, 3);
  redrawRemoves = true;
  bool changed = false;
  for (;;) {
    double at[3];
    int number = 0;
    if (!askPoint(at, number)) break;
    if (number <= 0) continue;
    const auto it = std::find(p.points.begin(), p.points.end(), number);
    if (it == p.points.end()) continue;
    Nurbs_Control_Point& c = p.surface->controls[it - p.points.begin()];
    const double before = c.weight;
    Set_Nurbs_Draw_Mode(3);
    yv::curveWeightDialog(c.weight, weightRedraw, p.surface);
    changed = changed || c.weight != before;
  }
  // The highlight goes before the surface is drawn in its colour.
  drawGrid(p, 3);
  finish(p, changed);
  guiSetStatusMode(kInfoMode);
}

void Nurbs_Attributes_Command() {
  Picked_Surface p = pickSurface();
  if (!p.surface) return;
  drawGrid(p, 1);
  drawGrid(p, 3);
  const bool ok = yv::surfaceAttributesDialog(*p.surface) == 1;
  drawGrid(p, 3);       // the highlight goes
  if (ok) evaluate(p);  // the new settings at the density drawn before
  finish(p, ok);
}
