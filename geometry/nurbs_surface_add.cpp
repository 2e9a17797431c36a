// A new B-spline surface: its knot types, orders, closure and net width from
// the New Surface dialog, then its control net entered row by row. Every
// complete row from the u order on shows the surface so far. One undo step
// holds the plane and the points entered.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_entities.h"
#include "geometry/nurbs_evaluation.h"
#include "graphics/device_primitives.h"
#include "gui/status_panes.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

constexpr int kNewSurfaceSize = 100;  // n_u and n_w the dialog's order ranges use
// Tolerance of Store_Point that always makes a new point (and draws it).
constexpr double kNewPointTolerance = -0.01;

void drawGrid(const Nurbs_Surface& s, int u, int w, int mode) {
  Set_Nurbs_Draw_Mode(mode);
  Draw_Nurbs_Grid(s.grid, u, w);
  flush_output();
}

}  // namespace

int Add_Nurbs_Surface_Command() {
  guiSetStatusMode(kPromptMode);
  int plane = 0, chain = 0;
  Journal_Step(0);
  Begin_Mesh_Plane(plane, chain, kSurfaceKind);
  Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 4, 4, kNewSurfaceSize, kNewSurfaceSize);
  prompt(Nurbs_Text(29));
  bool keep = false;
  if (s && yv::newSurfaceDialog(*s) == 1) {
    const int n_w = s->n_w;
    int u = 0, w = 0;
    Wire_Density(*s, u, w);
    u = std::clamp(u, kMinOrder, kMaxOrder);
    w = std::clamp(w, kMinOrder, kMaxOrder);
    Allocate_Nurbs_Grid(*s, u, w);
    Free_Nurbs_Controls(s->controls, 0);
    s->controls = nullptr;
    s->n_u = 0;
    std::vector<Nurbs_Control_Point> controls;
    std::vector<int> points;
    bool shown = false, ended = false, inRow = false;
    for (int i = 0; !ended; ++i) {
      for (int j = 0; j < n_w; ++j) {
        char text[kLineRoom];
        std::snprintf(text, sizeof text, Nurbs_Text(30), i + 1, j + 1, n_w);
        prompt(text);
        double p[3];
        int number = 0, stored = 0;
        if (!askPoint(p, number)) {
          ended = true;
          inRow = j > 0;
          break;
        }
        double x = p[0], y = p[1];
        Store_Point(x, y, p[2], stored, kNewPointTolerance);
        if (stored == 0) {  // no number free: the surface cannot be had
          ended = true;
          inRow = true;
          break;
        }
        Show_Message_Int(kPointStoredMessage, stored);
        controls.push_back({x, y, p[2], 1.0});
        points.push_back(stored);
      }
      if (ended) break;
      // A complete row: the old preview goes, the surface so far is shown.
      if (shown) drawGrid(*s, u, w, 3);
      shown = false;
      const int rows = i + 1;
      if (rows >= s->order_u) {
        Free_Nurbs_Controls(s->controls, s->n_u * n_w);
        s->n_u = rows;
        s->controls = New_Nurbs_Controls(rows * n_w);
        std::copy(controls.begin(), controls.end(), s->controls);
        Evaluate_Nurbs_Grid(*s, u, w);
        drawGrid(*s, u, w, 3);
        shown = true;
      }
    }
    if (shown) drawGrid(*s, u, w, 3);
    const int rows = static_cast<int>(controls.size()) / n_w;
    keep = !inRow && rows >= s->order_u && s->n_u == rows && Ensure_Point_List(rows * n_w) == 1;
    if (keep) {
      std::copy(points.begin(), points.end(), Nurbs_Point_List.numbers);
      for (std::size_t k = 0; k < points.size(); ++k) {
        Add_Plane_Ref_To_Point(points[k], plane);
        Extend_Plane_And_Model_Extents(controls[k].x, controls[k].y, controls[k].z);
      }
      Write_Nurbs_Surface(*s, chain);
      drawGrid(*s, u, w, 2);
    }
  }
  guiSetStatusMode(kInfoMode);
  End_Mesh_Plane(keep ? 0 : 1, plane, kSurfaceKind);
  Free_Nurbs_Surface(s);
  return keep ? 1 : 0;
}
