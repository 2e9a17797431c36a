/*
 * Sets up the 3D view of one viewport, or resets the 3D state when the viewport number is 0. A
 * request either goes to a dialog or is answered here from tables of ready-made views, which put
 * eye, target and up into the shared View3D_State. Those values do not reach the viewport's
 * matrices until finishViewSetup runs: it rebuilds matrix and inverse, settles the viewport's mode
 * and selects the view. Code that changes the eye table therefore writes eye, target, up and a
 * starting mode first and calls finishViewSetup last.
 */
#include "geometry/view_setup.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "geometry/local_axes.h"
#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/view_direction_setup.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "solids/facet_cache.h"

YV_ENGINE_RECORD(View_Setup_Memory_Record, View_Setup_Memory);

namespace {
// A plan look-at has these diagonal elements within this of 1.
constexpr double kPlanDiagonal = 1e-6;
// Absolute tolerance for a line of sight along z, on the x and y offsets between eye and target
// and on the z part of up.
constexpr double kAlongZ = 1e-4;

constexpr int kTitle = 2131;
constexpr int kFirstStandardView = 2219, kStandardViews = 18;
constexpr int kFirstLocalAxisView = 2361, kLocalAxisViews = 3;
constexpr int kLastChosenKind = 2;  // kinds above: the list was cancelled
enum Choice { kEyeTargetUp = 1, kViewDirection = 2, kPerspectiveSettings = 3, kLocalAxes = 18 };

// The standard views 4 to 17: eye in units of the default eye distance, up
// and mode (the target is the origin).
struct Standard_View {
  double eye[3];
  double up[3];
  int mode;
};
constexpr Standard_View kViews[] = {
    {{0, 0, 1}, {0, 1, 0}, yv::kViewPlain},       {{0, 0, -1}, {0, -1, 0}, yv::kViewParallel},
    {{-1, 0, 0}, {0, 0, 1}, yv::kViewParallel},   {{1, 0, 0}, {0, 0, 1}, yv::kViewParallel},
    {{0, -1, 0}, {0, 0, 1}, yv::kViewParallel},   {{0, 1, 0}, {0, 0, 1}, yv::kViewParallel},
    {{-1, -1, 1}, {0, 0, 1}, yv::kViewParallel},  {{1, -1, 1}, {0, 0, 1}, yv::kViewParallel},
    {{1, 1, 1}, {0, 0, 1}, yv::kViewParallel},    {{-1, 1, 1}, {0, 0, 1}, yv::kViewParallel},
    {{-1, -1, -1}, {0, 0, 1}, yv::kViewParallel}, {{1, -1, -1}, {0, 0, 1}, yv::kViewParallel},
    {{1, 1, -1}, {0, 0, 1}, yv::kViewParallel},   {{-1, 1, -1}, {0, 0, 1}, yv::kViewParallel},
};
// Entry 4 is kViews[0] and entry 17 is kViews[13]; adding or removing a row also moves kLocalAxes
// and kStandardViews.
constexpr int kFirstTableView = 4;

// The local-axis views 1 to 3: local eye (units of D) and local up point.
constexpr Standard_View kLocalViews[] = {
    {{0, 0, 1}, {0, 1, 0}, yv::kViewParallel},
    {{1, 0, 0}, {0, 0, 1}, yv::kViewParallel},
    {{0, 1, 0}, {0, 0, 1}, yv::kViewParallel},
};

// Viewports count from 1, the table's second index from 0.
double* column(int c, int n) { return &View3D_State.View3D_Eye_Table[c][n - 1]; }

void setLook(int n, const double* eye, const double* target, const double* up) {
  for (int c = 0; c < 3; ++c) {
    *column(yv::kEyeX + c, n) = eye[c];
    *column(yv::kTargetX + c, n) = target[c];
    *column(yv::kUpX + c, n) = up[c];
  }
}

// Entry 18: the view along a local axis; false when the list was cancelled.
bool localAxisView(int n, double d) {
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstLocalAxisView, kLocalAxisViews, kind, kTitle);
  if (kind > kLastChosenKind || choice < 1 || choice > kLocalAxisViews) return false;
  const Standard_View& l = kLocalViews[choice - 1];
  double t[3] = {0, 0, 0}, e[3], p[3], u[3], length = 0;
  for (int c = 0; c < 3; ++c) {
    e[c] = l.eye[c] * d;
    p[c] = l.up[c];
  }
  Local_To_World(t[0], t[1], t[2]);
  Local_To_World(e[0], e[1], e[2]);
  Local_To_World(p[0], p[1], p[2]);
  // Up was carried over as a point, so the moved origin has to come off again. With local axes
  // parallel to the world's at (5, 0, 0), choice 2 gives t = (5, 0, 0) and p = (5, 0, 1), hence up
  // (0, 0, 1).
  Direction_And_Length_3D(t[0], t[1], t[2], p[0], p[1], p[2], u[0], u[1], u[2], length);
  setLook(n, e, t, u);
  return true;
}

// Entries 4 to 18; false when the local-axis list was cancelled.
bool standardView(int n, int entry) {
  auto& v = View3D_State;
  const double d = v.defaultEyeDistance;
  const double origin[3] = {0, 0, 0}, zUp[3] = {0, 0, 1};
  v.viewportMode[n] = yv::kViewParallel;
  setLook(n, origin, origin, zUp);
  if (entry == kLocalAxes) return localAxisView(n, d);
  const Standard_View& s = kViews[entry - kFirstTableView];
  const double eye[3] = {s.eye[0] * d, s.eye[1] * d, s.eye[2] * d};
  setLook(n, eye, origin, s.up);
  v.viewportMode[n] = s.mode;
  return true;
}

}  // namespace

namespace yv {

void rebuildViewportMatrices(int n) {
  auto& v = View3D_State;
  const int i = n - 1;
  const auto& t = v.View3D_Eye_Table;
  double* m = v.viewportMatrix[i];
  Build_View_Matrix(t[kEyeX][i], t[kEyeY][i], t[kEyeZ][i], t[kTargetX][i], t[kTargetY][i],
                    t[kTargetZ][i], t[kUpX][i], t[kUpY][i], t[kUpZ][i], m,
                    v.viewportEyeDistance[i]);
  double inverse[kMatrixWords];
  // The inversion overwrites its input, so it works on a copy; when it reports an error the
  // viewport keeps its earlier inverse.
  std::memcpy(inverse, m, sizeof inverse);
  double determinant = 0;
  int error = 0;
  Invert_Matrix(4, inverse, 4, determinant, error);
  if (error == 0) std::memcpy(v.viewportInverse[i], inverse, sizeof inverse);
}

void finishViewSetup(int n) {
  auto& v = View3D_State;
  const int i = n - 1;
  const auto& t = v.View3D_Eye_Table;
  rebuildViewportMatrices(n);
  const double* m = v.viewportMatrix[i];
  bool plan = true;
  for (int k : {0, 5, 10, 15}) plan = plan && std::fabs(m[k] - 1.0) <= kPlanDiagonal;
  // viewportMode is indexed by n itself, unlike the eye table and matrices, which use n - 1; its
  // slot 0 belongs to no viewport.
  if (plan) v.viewportMode[n] = kViewPlain;
  v.viewportMode[0] = kNoCurrentViewport;
  // Perspective overrides the plain mode found above, and the last test touches only a mode that
  // is still parallel. List entry 5 has eye (0, 0, -D), target at the origin and up (0, -1, 0):
  // both offsets and up z are 0, so it becomes kViewAlongZ.
  if (v.perspective != 0) v.viewportMode[n] = kViewPerspective;
  if (v.viewportMode[n] == kViewParallel && std::fabs(t[kEyeX][i] - t[kTargetX][i]) < kAlongZ &&
      std::fabs(t[kEyeY][i] - t[kTargetY][i]) < kAlongZ && std::fabs(t[kUpZ][i]) < kAlongZ)
    v.viewportMode[n] = kViewAlongZ;
  Select_View(n);
}

}  // namespace yv

void View_3D_Setup(int n, int& status, int code) {
  status = 0;
  Reset_3D_Facet_Cache();
  auto& v = View3D_State;
  v.defaultEyeDistance = Default_Eye_Distance();
  const bool validViewport = n >= 1 && n <= yv::kViewportCount;
  // With n = 0 these codes fail the test and end in the reset below.
  if ((code == yv::kPerspectiveOn || code == yv::kPerspectiveOff) && validViewport) {
    v.perspective = code == yv::kPerspectiveOn ? 1 : 0;
    v.viewportEyeDistance[n - 1] = v.defaultEyeDistance;
    v.viewportMode[n] = yv::kViewParallel;
    yv::finishViewSetup(n);
    return;
  }
  if (n == 0) {
    yv::resetView3D();
    Select_View(0);
    return;
  }
  if (!validViewport) {
    status = 1;
    return;
  }
  int choice = code == yv::kViewDirectionCode ? kViewDirection
               : code == 1                    ? kPerspectiveSettings
                                              : 0;
  if (choice == 0) {
    int kind = 0;
    Choose_Option(choice, kFirstStandardView, kStandardViews, kind, kTitle);
    if (kind > kLastChosenKind || choice < 1 || choice > kStandardViews) {
      status = 1;
      return;
    }
  }
  // The ready-made views are not perspective; a flag left at 1 would make finishViewSetup turn
  // their mode into kViewPerspective.
  if (choice > kPerspectiveSettings) v.perspective = 0;
  switch (choice) {
    case kEyeTargetUp: yv::eyeTargetUpDialog(n, status); return;
    case kViewDirection: yv::viewDirectionSetup(n, status); return;
    case kPerspectiveSettings: yv::perspectiveSettings(n, status); return;
    default: break;
  }
  if (!standardView(n, choice)) {
    status = 1;
    return;
  }
  yv::finishViewSetup(n);
}
