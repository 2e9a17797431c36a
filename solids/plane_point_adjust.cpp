// Surface > Adjust > Adjust Planar Polygons: a plane's outline points are
// marked, and each point picked on it is dragged to a new position with the
// plane's edges following the cursor.
#include <vector>

#include "commands/point_commands.h"
#include "commands/point_placement.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/nearest_point.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "graphics/highlight_state.h"
#include "graphics/redraw_timing.h"
#include "solids/plane_modify.h"
#include "solids/plane_order.h"

namespace {

constexpr int kNotOnOutlineMessage = 997;
constexpr int kPlanePrompt = 9, kCancelled = 3;
// The point input's echo of a point dragged freely with its entities.
constexpr int kFreeDragEcho = 11;
constexpr double kMoveTolerance = 0.01;

struct Outline {
  std::vector<int> words, points;
};

Outline outlineOf(int plane) {
  int wordCount = 0, pointCount = 0;
  Get_Plane_Points(plane, wordCount, pointCount, 0);
  Outline o;
  o.words.assign(Plane_Word_Lists.words.begin() + 1,
                 Plane_Word_Lists.words.begin() + 1 + wordCount);
  o.points.assign(Plane_Word_Lists.points.begin() + 1,
                  Plane_Word_Lists.points.begin() + 1 + pointCount);
  return o;
}

bool holds(const std::vector<int>& points, int p) {
  for (const int q : points)
    if (q == p) return true;
  return false;
}

void markOutline(const Outline& o) {
  Mark_Outline_Points(o.words.data(), static_cast<int>(o.words.size()));
}

// Drags point p to a position the user gives; a cancel puts it back.
void dragPoint(int p) {
  double x0 = 0, y0 = 0, z0 = 0;
  Get_Point_Xyz(p, x0, y0, z0);
  Point_Entities_Operation(p, yv::entity_mode::kErase);
  int echo = kFreeDragEcho;
  Set_Highlight(echo);
  Point_Drag.point = p;
  Drag_Origin = {x0, y0, z0};
  for (int k = 0; k < 3; ++k) Highlight_State.axisLockPoint[k] = (&Drag_Origin.x)[k];
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  int off = 0;
  Set_Highlight(off);
  if (status >= kCancelled) {
    Restore_Drag_Point(x0, y0, z0);
    Point_Drag.point = 0;
    return;
  }
  Point_Drag.point = 0;
  // Back where it stood first, so that the journalled move records the
  // whole displacement.
  Put_Point_Xyz(p, x0, y0, z0);
  int moved = p;
  Set_Point_Position(x, y, z, moved, kMoveTolerance);
  if (redraw_is_fast() != 0) Redraw_Picture();
}

}  // namespace

void Adjust_Plane_Points() {
  int plane = 0, status = kPlanePrompt;
  double x = 0, y = 0, z = 0;
  Pick_Plane(plane, x, y, z, status);
  if (status >= kCancelled || plane <= 0) return;
  Journal_Step(0);
  for (;;) {
    const Outline outline = outlineOf(plane);
    markOutline(outline);
    int p = 0;
    status = 0;
    Pick_Point(p, x, y, z, status);
    markOutline(outline);
    if (status >= kCancelled) return;
    if (p <= 0 || !holds(outline.points, p)) {
      Show_Message(kNotOnOutlineMessage);
      continue;
    }
    dragPoint(p);
  }
}
