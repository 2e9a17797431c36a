#include "base/pending.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "graphics/device_output.h"
#include "gui/text_window_state.h"

// Pending: the point and line prompts are not built; these read the points
// through the point input one after the other.
void Get_N_Points(int n, double* x, double* y, double* z, int& rc) {
  YV_PENDING();
  for (int i = 0; i < n; ++i) {
    int number = 0;
    Get_Point(number, x[i], y[i], z[i], rc);
    if (rc >= 3) return;
  }
}

void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& rc) {
  YV_PENDING();
  int number = 0;
  Get_Point(number, x1, y1, z1, rc);
  if (rc >= 3) return;
  Get_Point(number, x2, y2, z2, rc);
}

void Beep_If_Enabled() {
  YV_PENDING();
  if (guiTextWindowVisible() != 0) beep();
}

namespace {
void noLine(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2, double& dx,
            double& dy, double& dz) {
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  dx = 1.0;
  dy = dz = 0.0;
}
}  // namespace

void Line_Direction_By_Ref(int, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz) {
  YV_PENDING();
  noLine(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}

void Line_In_View_Plane(int, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                        double& dx, double& dy, double& dz) {
  YV_PENDING();
  noLine(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}

int Pack_Entity_Ref(int kind, int n) {
  switch (kind) {
    case 1:
    case 2: return n;
    case 3: return 40000000 + n;
    case 4: return 50000000 + n;
    case 5: return 60000000 + n;
    case 6: return 70000000 + n;
    default: return 80000000 + n;
  }
}

void Set_Pick_Prompt(int) { YV_PENDING(); }

void Symbol_Snap_Point(int, double&, double&, double&, int& number) {
  YV_PENDING();
  number = 0;
}

void Line_Curve_Intersection(int, double& x1, double& y1, double& z1, double& x2, double& y2,
                             double& z2, int, double&, double&, double&, int& failed) {
  YV_PENDING();
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  failed = 1;
}

void Circle_Curve_Intersection(double, double, double, double, int, double&, double&, double&,
                               int& failed) {
  YV_PENDING();
  failed = 1;
}

void Set_Pick_Layer_Mode(int) { YV_PENDING(); }
