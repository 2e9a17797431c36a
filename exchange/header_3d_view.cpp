// The header's 3D view handed to viewport 1: the eye 1000 units from the
// target along the view direction, the up vector turned by the twist.
#include <cmath>
#include <cstring>

#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "solids/facet_cache.h"

namespace {

// Words of the header's view values.
constexpr int kDirection = 4, kTarget = 7;
constexpr double kEyeDistance = 1000.0;
// Below these the view is a plan seen from above.
constexpr double kPlanOffset = 0.0001, kPlanUpY = 0.9999;
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr int kViewport = 1;

// The up vector of a view along direction d: in the xy plane for views
// from above or below, else in the yz plane.
void upVector(const double* d, double twist, double (&up)[3]) {
  const double s = std::sin(twist * kDegree), c = std::cos(twist * kDegree);
  const double flat[3] = {s, c, 0.0}, upright[3] = {0.0, s, c};
  const bool fromAbove = std::fabs(d[0]) <= std::fabs(d[2]) || std::fabs(d[1]) <= std::fabs(d[2]);
  std::memcpy(up, fromAbove ? flat : upright, sizeof up);
  // An up vector along the line of sight (a front or back view) leaves no
  // view: the other form is taken.
  const double cross[3] = {d[1] * up[2] - d[2] * up[1], d[2] * up[0] - d[0] * up[2],
                           d[0] * up[1] - d[1] * up[0]};
  if (std::fabs(cross[0]) + std::fabs(cross[1]) + std::fabs(cross[2]) < 1e-12)
    std::memcpy(up, fromAbove ? upright : flat, sizeof up);
}

}  // namespace

void Dxf_3D_View(double twist, int mode) {
  if (Dxf_Import_State.xrefTranslating != 0 || Dxf_Header_Step.xrefPass != 0) return;
  if (mode == 0 && Dxf_Import_State.paperSpaceFound == 1) return;
  Reset_3D_Facet_Cache();
  auto& v = View3D_State;
  v.viewportMode[kViewport] = yv::kViewPlain;

  const double* values = Dxf_Header_Step.activeView;
  double direction[3] = {values[kDirection], values[kDirection + 1], values[kDirection + 2]};
  // A drawing without a saved view is seen from above.
  if (direction[0] == 0.0 && direction[1] == 0.0 && direction[2] == 0.0) direction[2] = 1.0;
  const double* target = &values[kTarget];
  double eye[3], up[3];
  for (int i = 0; i < 3; ++i) eye[i] = target[i] + kEyeDistance * direction[i];
  upVector(direction, twist, up);

  const int i = kViewport - 1;
  auto& t = v.View3D_Eye_Table;
  for (int c = 0; c < 3; ++c) {
    t[yv::kEyeX + c][i] = eye[c];
    t[yv::kTargetX + c][i] = target[c];
    t[yv::kUpX + c][i] = up[c];
  }
  if (std::fabs(eye[0] - target[0]) > kPlanOffset || std::fabs(eye[1] - target[1]) > kPlanOffset ||
      up[1] < kPlanUpY || std::fabs(up[0]) > kPlanOffset)
    v.viewportMode[kViewport] = yv::kViewParallel;

  yv::rebuildViewportMatrices(kViewport);
  std::memcpy(Dxf_Header_Step.viewMatrix, v.viewportMatrix[i], sizeof Dxf_Header_Step.viewMatrix);
  // The view is loaded afresh even when viewport 1 was current.
  v.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(kViewport);
}
