// Drawing, facets and picking of B-spline entities.
#include "base/memory.h"
#include "database/entity_picking.h"
#include "database/model_entities.h"
#include "display/view_transforms.h"
#include "geometry/nurbs_entities.h"
#include "geometry/surface_pen.h"
#include "graphics/drawing_mode.h"

namespace {

using namespace yv::nurbs;

// Drawing modes of Set_Nurbs_Draw_Mode and the device modes they set.
struct Draw_Mode {
  // mode is the number callers pass, device the one handed to Set_Drawing_Mode.
  int mode, device;
};
// The two numberings differ: mode 2 sets device mode 0 and mode 3 sets device mode 2.
constexpr Draw_Mode kDrawModes[] = {{1, 1}, {2, 0}, {3, 2}};

// A surface evaluated on a grid of the given density; null when it cannot be read.
Nurbs_Surface* evaluated(int head, bool shading, int& steps_u, int& steps_w) {
  // The reader takes the head by reference, so it gets a copy.
  int node = head;
  Nurbs_Surface* s = Read_Nurbs_Surface(node);
  if (s == nullptr) return nullptr;
  if (shading)
    Shade_Density(*s, steps_u, steps_w);
  else
    Wire_Density(*s, steps_u, steps_w);
  // Densities are kept in 2 to 100 by the dialogs; a stored pair outside
  // that is brought back in rather than evaluated as it stands.
  steps_u = steps_u < 2 ? 2 : (steps_u > 100 ? 100 : steps_u);
  steps_w = steps_w < 2 ? 2 : (steps_w > 100 ? 100 : steps_w);
  // The grid has to exist at this size before it is evaluated. It belongs to the surface, so the
  // caller's Free_Nurbs_Surface releases both.
  Allocate_Nurbs_Grid(*s, steps_u, steps_w);
  Evaluate_Nurbs_Grid(*s, steps_u, steps_w);
  return s;
}

}  // namespace

// Draws one polyline for each step in u and then one for each step in w: a grid of 10 by 8 gives
// 18 lines. Each starts with a pen move, so the lines are not joined.
void Draw_Nurbs_Grid(const double* grid, int steps_u, int steps_w) {
  const auto& pen = yv::surfacePen();
  // Points lie row by row with w running fastest, three doubles each: with 10 steps in w, point
  // (2, 3) starts at 3 * 23 = 69.
  auto point = [grid, steps_w](int i, int j) {
    return grid + 3L * (static_cast<long>(i) * steps_w + j);
  };
  for (int i = 0; i < steps_u; ++i) {
    for (int j = 0; j < steps_w; ++j) {
      const double* p = point(i, j);
      (j == 0 ? pen.move : pen.draw)(p[0], p[1], p[2]);
    }
  }
  for (int j = 0; j < steps_w; ++j) {
    for (int i = 0; i < steps_u; ++i) {
      const double* p = point(i, j);
      (i == 0 ? pen.move : pen.draw)(p[0], p[1], p[2]);
    }
  }
}

void Draw_Nurbs_Surface(int head) {
  int steps_u = 0, steps_w = 0;
  Nurbs_Surface* s = evaluated(head, false, steps_u, steps_w);
  if (s == nullptr) return;
  Draw_Nurbs_Grid(s->grid, steps_u, steps_w);
  Free_Nurbs_Surface(s);
}

void Draw_Nurbs_Curve(int head) {
  int node = head;
  Nurbs_Curve* c = Read_Nurbs_Curve(node);
  if (c == nullptr) return;
  const auto& pen = yv::surfacePen();
  Walk_Nurbs_Curve(*c, 0, c->n - 1, pen.move, pen.draw);
  Free_Nurbs_Curve(c);
}

void Facet_Nurbs_Surface(int head) {
  int steps_u = 0, steps_w = 0;
  Nurbs_Surface* s = evaluated(head, true, steps_u, steps_w);
  if (s == nullptr) return;
  const double* g = s->grid;
  // Steps count points, not cells, so each direction has one cell less: 2 by 2 points make a
  // single facet.
  for (int i = 0; i + 1 < steps_u; ++i) {
    for (int j = 0; j + 1 < steps_w; ++j) {
      // The corners run round the edge of the cell, so the polygon does not cross itself, and in
      // the same sense for each cell, so all facets turn the same way.
      const int corners[4][2] = {{i + 1, j}, {i + 1, j + 1}, {i, j + 1}, {i, j}};
      double x[4], y[4], z[4];
      for (int k = 0; k < 4; ++k) {
        const double* p = g + 3L * (static_cast<long>(corners[k][0]) * steps_w + corners[k][1]);
        x[k] = p[0];
        y[k] = p[1];
        z[k] = p[2];
      }
      Tessellate_Point_Polygon(x, y, z, 4);
    }
  }
  Free_Nurbs_Surface(s);
}

// Asks again until a plane of the wanted kind is picked. When the pick ends with a status above 2,
// plane and head are both 0, which callers can test.
void Pick_Nurbs_Entity(int kind, int& plane, int& head) {
  plane = 0;
  head = 0;
  for (;;) {
    int found = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, status);
    if (status > 2) return;
    if (found > 0 && Plane_Kind(found) == kind) {
      plane = found;
      // The chain head follows from the plane number by a fixed offset.
      head = found + kPlaneChainBase;
      return;
    }
  }
}

// A mode that is not in the table changes nothing.
void Set_Nurbs_Draw_Mode(int mode) {
  for (const auto& m : kDrawModes)
    if (m.mode == mode) Set_Drawing_Mode(m.device);
}
