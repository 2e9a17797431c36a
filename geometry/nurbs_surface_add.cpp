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
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/status_panes.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

constexpr int kButtonW = 40, kButtonH = 14, kRadioW = 53, kRadioH = 10, kEditH = 12, kLabelH = 8;
constexpr int kLabelAuto = -1;
constexpr int kMaxNetSize = 1000;
constexpr int kNewSurfaceSize = 100;  // n_u and n_w the dialog's order ranges use
// Tolerance of Store_Point that always makes a new point (and draws it).
constexpr double kNewPointTolerance = -0.01;

struct New_Direction {
  int group, open, periodic, order, closed, shift;
};
constexpr New_Direction kNew[2] = {{kNewKnotGroupU, kNewOpenU, kNewPeriodicU, kNewOrderU, kNewClosedU, 0},
                                   {kNewKnotGroupW, kNewOpenW, kNewPeriodicW, kNewOrderW, kNewClosedW, kWShift}};
constexpr int kTypeBits = kPeriodicU | kNonuniformU | kOpenU;

void drawGrid(const Nurbs_Surface& s, int u, int w, int mode) {
  Set_Nurbs_Draw_Mode(mode);
  Draw_Nurbs_Grid(s.grid, u, w);
  flush_output();
}

}  // namespace

namespace yv {

int newSurfaceDialog(Nurbs_Surface& s) {
  int working = s.flags;
  int densities[4] = {s.wire_u, s.wire_w, s.shade_u, s.shade_w};
  const int counts[2] = {s.n_u, s.n_w}, orders[2] = {s.order_u, s.order_w};
  const int row = dlgCreate(Nurbs_Text(19), kDlgCentred, kDlgCentred, 281, 104, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(9), 6, 6, 146, 58);
  dlgGroupBox(row, Nurbs_Text(13), 158, 6, 67, 44);
  dlgGroupBox(row, Nurbs_Text(15), 158, 52, 74, 22);
  for (int i = 0; i < 2; ++i) {
    const New_Direction& d = kNew[i];
    const char* axis = i == 0 ? "u" : "w";
    const int gx = i == 0 ? 12 : 82, oy = i == 0 ? 19 : 33;
    dlgGroupBox(row, axis, gx, 17, 64, 42);
    dlgRadioButton(row, Nurbs_Text(10), d.group, d.open, gx + 4, 30, kRadioW, kRadioH);
    dlgRadioButton(row, Nurbs_Text(11), d.group, d.periodic, gx + 4, 42, kRadioW, kRadioH);
    dlgLabel(row, axis, 1, 0, 164, oy + 2, kLabelAuto, kLabelH);
    dlgEditBox(row, std::to_string(orders[i]).c_str(), 1, d.order, 172, oy, 23, kEditH);
    char range[64];
    std::snprintf(range, sizeof range, "(2-%d)", counts[i]);
    dlgLabel(row, range, 1, 0, 198, oy + 2, kLabelAuto, kLabelH);
    dlgCheckBox(row, axis, d.closed, i == 0 ? 192 : 213, 60, 15, kRadioH);
    dlgSetRadio(row, d.group, (working & (kPeriodicU << d.shift)) ? d.periodic : d.open);
    dlgSetCheck(row, d.closed, (working & (kClosedU << d.shift)) ? 1 : 0);
  }
  dlgGroupBox(row, Nurbs_Text(31), 6, 64, 72, 30);
  dlgEditBox(row, std::to_string(s.order_w).c_str(), 1, kNewNetSize, 12, 76, 60, kEditH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kNewOk, 235, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kNewCancel, 235, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(48), 0, kNewOptions, 235, 40, kButtonW, kButtonH);
  dlgShow(row, 1);
  return runNurbsDialog(row, [&](int id, int value) -> int {
    for (int i = 0; i < 2; ++i) {
      const New_Direction& d = kNew[i];
      if (id == d.group) {
        const int type = value == d.periodic ? kPeriodicU : kOpenU;
        working = (working & ~(kTypeBits << d.shift)) | (type << d.shift);
        if ((working & (kClosedU << d.shift)) && !(working & (kPeriodicU << d.shift))) {
          working &= ~(kClosedU << d.shift);
          dlgSetCheck(row, d.closed, 0);
        }
        return kGoOn;
      }
      if (id == d.closed) {
        working ^= kClosedU << d.shift;
        dlgToggleCheck(row, d.closed);
        if ((working & (kClosedU << d.shift)) && !(working & (kPeriodicU << d.shift))) {
          working = (working & ~(kTypeBits << d.shift)) | (kPeriodicU << d.shift);
          dlgSetRadio(row, d.group, d.periodic);
        }
        return kGoOn;
      }
      if (id == d.order) {
        Read_Int_Field(row, d.order, kMinOrder, counts[i], 0);
        return kGoOn;
      }
    }
    switch (id) {
      case kNewNetSize: return kGoOn;
      case kNewOptions: applySurfaceDisplay(working, densities); return kGoOn;
      case kNewOk: {
        const int ku = Read_Int_Field(row, kNewOrderU, kMinOrder, counts[0], 1);
        if (ku < kMinOrder) return kGoOn;
        const int kw = Read_Int_Field(row, kNewOrderW, kMinOrder, counts[1], 1);
        if (kw < kMinOrder) return kGoOn;
        const int net = Read_Int_Field(row, kNewNetSize, kw, kMaxNetSize, 1);
        if (net < kw) return kGoOn;
        if (working & kOwnDensities) {
          s.wire_u = densities[0], s.wire_w = densities[1];
          s.shade_u = densities[2], s.shade_w = densities[3];
        }
        s.order_u = ku;
        s.order_w = kw;
        s.n_w = net;
        s.flags = working;
        return 1;
      }
      case kNewCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

}  // namespace yv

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
    keep = !inRow && rows >= s->order_u && s->n_u == rows &&
           Ensure_Point_List(rows * n_w) == 1;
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
