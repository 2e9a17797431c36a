// Line > Delete by drawing a line segment: lines crossed by the fence are
// deleted, one undo step per segment.
#include <cmath>

#include "console/drawing_counts.h"
#include "console/point_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"
#include "graphics/redraw_timing.h"

using namespace yv;

namespace {

struct Xy {
  double x, y;
};

// The transform overwrites the local copies and z is dropped, so crossings are judged as seen in
// the view, whatever the depth.
Xy inView(double x, double y, double z) {
  View_Transform_Point(x, y, z);
  return {x, y};
}

bool inside(double t) { return t > -fence_delete::kSlack && t < 1.0 + fence_delete::kSlack; }

// Whether the fence f1-f2 and the line l1-l2 meet on x and y; parallel
// segments never do.
bool crosses(Xy f1, Xy f2, Xy l1, Xy l2) {
  // Solves f1 + t*f = l1 + s*(l2 - l1) by Cramer's rule; l runs backwards to bring s to the left
  // side. Fence (0,0)-(4,0) and line (1,-1)-(1,3) give d = -16 and t = s = 0.25, meeting at (1,0).
  const double fx = f2.x - f1.x, fy = f2.y - f1.y;
  const double lx = l1.x - l2.x, ly = l1.y - l2.y;
  const double d = fx * ly - fy * lx;
  if (std::fabs(d) < fence_delete::kParallel) return false;
  const double rx = l1.x - f1.x, ry = l1.y - f1.y;
  const double alongFence = (rx * ly - ry * lx) / d;
  const double alongLine = (fx * ry - fy * rx) / d;
  return inside(alongFence) && inside(alongLine);
}

void deleteCrossedLines(Xy f1, Xy f2) {
  int first = 0, last = 0;
  Kind_Number_Range(kLineClass, first, last);
  // Numbers start at 1 even if the range reports less; unused slots and hidden lines are passed
  // over.
  for (int n = first < 1 ? 1 : first; n <= last; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 <= 0 || Is_Entity_Hidden(kLineClass, n) != 0) continue;
    double e1[3], e2[3];
    Get_Line_Ends(n, p1, p2, e1[0], e1[1], e1[2], e2[0], e2[1], e2[2]);
    if (!crosses(f1, f2, inView(e1[0], e1[1], e1[2]), inView(e2[0], e2[1], e2[2]))) continue;
    Line_Operation(n, entity_mode::kMark);
    Line_Operation(n, entity_mode::kDeleteJournalled);
  }
}

}  // namespace

void Delete_Lines_Crossing_Fence() {
  for (;;) {
    Window_Message(fence_delete::kPrompt);
    int number = 0, status = 0;
    double a[3] = {}, b[3] = {};
    Get_Point(number, a[0], a[1], a[2], status);
    if (status > pick_loop::kMiddleButton) return;
    Set_Pick_Mode(1);
    Get_Point(number, b[0], b[1], b[2], status);
    // Switched off before the status is tested, so an abandoned second point does not leave the
    // mode on. That case starts a new segment; only the first point can end the command.
    Set_Pick_Mode(0);
    if (status > pick_loop::kMiddleButton) continue;
    // Opened once before the loop over the lines, so one undo restores all that this segment
    // deletes.
    Journal_Step(0);
    deleteCrossedLines(inView(a[0], a[1], a[2]), inView(b[0], b[1], b[2]));
    if (redraw_is_fast()) Redraw_Picture();
  }
}
