/*
 * Turns model points into view coordinates and back, using whichever view is in force in
 * View3D_State. Select_View copies a viewport's stored matrix, inverse, mode and eye into the
 * current fields, and the transform and projection functions then read those, so a view must be
 * loaded before points are carried through it. A mode of kViewPlain bypasses the matrices. In a
 * perspective view the factor is applied after the matrix, so going back divides by it before the
 * inverse is used. Force_View_Mode changes the mode temporarily without touching the loaded
 * matrices, and resetView3D puts all viewports back to plain views.
 */
#include "geometry/view_projection.h"

#include <cmath>
#include <cstring>

#include "database/int_stacks.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "geometry/local_axes.h"
#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "geometry/view_points.h"
#include "geometry/view_records.h"
#include "graphics/alignment_guides.h"

namespace {

constexpr double kDegenerateLength = 1e-20;
constexpr double kDepthAtEye = 1e-10;
constexpr double kDefaultEyeDistance = 1000000.0;
// Extents whose x max lies below this (the single-precision -1e13) are unset.
constexpr double kExtentsUnset = static_cast<double>(-1e13f);
constexpr int kGuideMaskView = 3;

View3D_State_Record& vs() { return View3D_State; }

// Rows 1 to 3 of m applied to (x, y, z).
void applyRows(const double* m, double& x, double& y, double& z) {
  Transform_Point_4x4(m, x, y, z);
}

// Survives Set_Guide_Mask(0), so clearing with 0 and then passing -1 hides the guides and brings
// the same mask back.
int guideMaskRemembered = kGuideMaskView;

}  // namespace

namespace yv {

bool viewIs3D() { return View3D_State.currentMode != kViewPlain; }

// The perspective word alone is not enough: it can stay 1 while a forced plain mode is in effect,
// so the mode is tested as well.
bool viewIsPerspective() { return viewIs3D() && View3D_State.perspective != 0; }

}  // namespace yv

void Identity_Matrix_4x4(double* matrix) {
  // Indices 0, 5, 10 and 15 are the diagonal of a 4x4 matrix stored row after row.
  for (int i = 0; i < yv::kMatrixWords; ++i) matrix[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

// The rows are the screen's x axis, its y axis and the reversed line of sight. With eye (0, 0,
// 10), target at the origin and up (0, 1, 0), n is (0, 0, -1), the third row is (0, 0, 1, -10),
// and the target gets depth -10 while the eye gets 0.
void Build_View_Matrix(double ex, double ey, double ez, double tx, double ty, double tz, double ux,
                       double uy, double uz, double* matrix, double& eyeDistance) {
  const double dx = ex - tx, dy = ey - ty, dz = ez - tz;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Written first so that both degenerate cases simply leave it in place, and so that the last row
  // is already 0, 0, 0, 1 when the upper three are copied in.
  Identity_Matrix_4x4(matrix);
  if (length > kDegenerateLength) {
    // n: unit line of sight from the eye to the target.
    const double nx = -dx / length, ny = -dy / length, nz = -dz / length;
    // u = n x up: the screen's x axis.
    double sx = 0, sy = 0, sz = 0;
    Cross_Product_3D(nx, ny, nz, ux, uy, uz, sx, sy, sz);
    const double sLength = std::sqrt(sx * sx + sy * sy + sz * sz);
    if (sLength > kDegenerateLength) {
      sx /= sLength;
      sy /= sLength;
      sz /= sLength;
      // v = u x n: the screen's y axis.
      double vx = 0, vy = 0, vz = 0;
      Cross_Product_3D(sx, sy, sz, nx, ny, nz, vx, vy, vz);
      // The vector l runs along n, so su and sv are zero apart from rounding and the first two
      // rows are in effect the two screen axes.
      const double lx = tx - ex, ly = ty - ey, lz = tz - ez;
      const double nl = Dot_Product_3D(nx, ny, nz, lx, ly, lz);
      const double su = -Dot_Product_3D(sx, sy, sz, lx, ly, lz) / nl;
      const double sv = -Dot_Product_3D(vx, vy, vz, lx, ly, lz) / nl;
      const double ne = Dot_Product_3D(nx, ny, nz, ex, ey, ez);
      const double ue = Dot_Product_3D(sx, sy, sz, ex, ey, ez);
      const double ve = Dot_Product_3D(vx, vy, vz, ex, ey, ez);
      const double rows[12] = {sx - nx * su, sy - ny * su, sz - nz * su, ne * su - ue,
                               vx - nx * sv, vy - ny * sv, vz - nz * sv, ne * sv - ve,
                               -nx,          -ny,          -nz,          ne};
      std::memcpy(matrix, rows, sizeof rows);
    }
  }
  eyeDistance = Distance_3D(ex, ey, ez, tx, ty, tz);
  // An eye distance of 0 would make the perspective factor 0 for negative depths, and the
  // unprojecting functions divide by that factor.
  if (eyeDistance <= kDegenerateLength) eyeDistance = 1.0;
}

void Set_Guide_Mask(int k) {
  if (k == 0) {
    set_guide_flags(0);
  } else if (k == -1) {
    set_guide_flags(guideMaskRemembered);
  } else {
    guideMaskRemembered = k;
    set_guide_flags(k);
  }
}

void Refresh_View_Guides() {
  // Going through Set_Guide_Mask also makes this the remembered mask, so a later -1 restores it
  // and not one set before the refresh.
  Set_Guide_Mask(kGuideMaskView);
  Matrix_Multiply_4x4(Local_Axes_State.localToView, Local_Axes_State.localToWorld,
                      View3D_State.currentMatrix);
  const int flag3D =
      (View3D_State.currentMode != yv::kViewPlain || Local_Axes_State.on != 0) ? 1 : 0;
  set_guide_transform(Local_Axes_State.localToView, flag3D);
}

void Select_View(int n) {
  auto& v = vs();
  if (n != 0) {
    // The view already current, or no such viewport (-99 among them): the
    // view in force stays.
    if (v.viewportMode[0] == n || n < 1 || n > yv::kViewportCount) {
      Refresh_View_Guides();
      return;
    }
    const int i = n - 1;
    v.viewportMode[0] = n;
    std::memcpy(v.currentMatrix, v.viewportMatrix[i], sizeof v.currentMatrix);
    std::memcpy(v.currentInverse, v.viewportInverse[i], sizeof v.currentInverse);
    v.currentEyeDistance = v.viewportEyeDistance[i];
    v.currentMode = v.viewportMode[n];
    v.perspective = v.currentMode >= yv::kViewPerspective ? 1 : 0;
    // A saved nonzero mode means Force_View_Mode is in effect, so the newly loaded view is kept
    // plain too. The perspective word was taken from the viewport's own mode just before and keeps
    // that value.
    if (v.forcedMode != 0) v.currentMode = yv::kViewPlain;
    const auto& t = v.View3D_Eye_Table;
    double length = 0;
    Direction_And_Length_3D(t[yv::kTargetX][i], t[yv::kTargetY][i], t[yv::kTargetZ][i],
                            t[yv::kEyeX][i], t[yv::kEyeY][i], t[yv::kEyeZ][i], v.viewDirection[0],
                            v.viewDirection[1], v.viewDirection[2], length);
  }
  // Both n = 0 and n = 1 read table row 0, the first viewport.
  const int k = (n > 1 ? n : 1) - 1;
  for (int c = 0; c < 3; ++c) {
    v.currentEye[c] = v.View3D_Eye_Table[yv::kEyeX + c][k];
    v.currentTarget[c] = v.View3D_Eye_Table[yv::kTargetX + c][k];
    v.currentUp[c] = v.View3D_Eye_Table[yv::kUpX + c][k];
  }
  Refresh_View_Guides();
}

// With an eye distance of 100 and scale 1, depth -100 (the target) gives 100 / 200 = 0.5, depth 0
// gives 1 and depth 98 gives 50. From depth 99 on the depth itself is the factor, which avoids
// dividing by zero at 100.
double Perspective_Factor(double depth) {
  const double e = View3D_State.currentEyeDistance;
  double factor = 1.0;
  if (std::fabs(depth) < kDepthAtEye) {
    factor = 1.0;
  } else if (depth < 0.0) {
    factor = e / (e - depth);
  } else if (depth >= e - 1.0) {
    factor = depth;  // grows linearly instead of passing through the pole at E
  } else {
    factor = e / (e - depth);
  }
  return factor * View3D_State.perspectiveScale;
}

double Perspective_Factor_Normalised(double t) {
  // t counts eye distances in front of the eye: t = 0 gives the bare scale and t = 1, the target's
  // depth, half of it.
  return Perspective_Factor(-t * View3D_State.currentEyeDistance);
}

// Inverts Perspective_Factor branch by branch, so the scale comes off first. With an eye distance
// of 100 and scale 1, factor 0.5 gives 100 - 200 = -100, while factor 120 belongs to the linear
// branch and is returned as the depth. The factor must not be zero.
double Depth_From_Perspective_Factor(double factor) {
  const double e = View3D_State.currentEyeDistance;
  const double f = factor / View3D_State.perspectiveScale;
  if (f >= 1.0 && f >= e - 1.0) return f;
  return e - e / f;
}

void View_Transform_Point(double& x, double& y, double& z) {
  if (yv::viewIs3D()) {
    applyRows(View3D_State.currentMatrix, x, y, z);
    // Only x and y are scaled; z keeps the unscaled depth, which View_Unproject_Point needs to
    // compute the same factor again.
    if (View3D_State.perspective != 0) Apply_Perspective(x, y, z);
  } else {
    z = yv::flatViewDepth(z);
  }
}

void View_Transform_Point_Flat(double& x, double& y, double& z) {
  if (yv::viewIs3D()) {
    applyRows(View3D_State.currentMatrix, x, y, z);
  } else {
    z = yv::flatViewDepth(z);
  }
}

void View_Project_Point(double x, double y, double z, double& u, double& v) {
  double depth = 0;
  View_Project_Point_Depth(x, y, z, u, v, depth);
}

void View_Project_Point_Depth(double x, double y, double z, double& u, double& v, double& depth) {
  if (!yv::viewIs3D()) {
    u = x;
    v = y;
    // Unlike View_Transform_Point, this ignores keepDepth and moves the depth back in every plain
    // view.
    depth = z - View3D_State.defaultEyeDistance;
    return;
  }
  double px = x, py = y, pz = z;
  applyRows(View3D_State.currentMatrix, px, py, pz);
  if (View3D_State.perspective != 0) Apply_Perspective(px, py, pz);
  u = px;
  v = py;
  depth = pz;
}

void Apply_Perspective(double& x, double& y, double depth) {
  const double f = Perspective_Factor(depth);
  x *= f;
  y *= f;
}

// Stops at view coordinates without perspective; the inverse matrix is not applied here.
void Remove_Perspective(const double* record, double& x, double& y, double& depth) {
  depth = record[2];
  if (yv::viewIsPerspective()) {
    const double f = Perspective_Factor(depth);
    x = record[0] / f;
    y = record[1] / f;
  } else {
    x = record[0];
    y = record[1];
  }
}

// On entry depth is a view depth and on return it holds the model z. The factor has to be removed
// first, while depth still is the value it was computed from. In a plain view nothing changes, the
// depth included.
void View_Unproject_Point(double& x, double& y, double& depth) {
  if (!yv::viewIs3D()) return;
  if (View3D_State.perspective != 0) {
    const double f = Perspective_Factor(depth);
    x /= f;
    y /= f;
  }
  applyRows(View3D_State.currentInverse, x, y, depth);
}

void Get_Point_In_View(int n, double& x, double& y) {
  double z = 0;
  Get_Point_Xyz(n, x, y, z);
  if (yv::viewIs3D()) View_Transform_Point(x, y, z);
}

void Get_View_Direction_And_Eye(double* direction, double* eye) {
  for (int c = 0; c < 3; ++c) {
    direction[c] = View3D_State.viewDirection[c];
    eye[c] = View3D_State.currentEye[c];
  }
}

void Get_Eye_And_Target(double* eye, double* target) {
  for (int c = 0; c < 3; ++c) {
    eye[c] = View3D_State.currentEye[c];
    target[c] = View3D_State.currentTarget[c];
  }
}

int Is_3D_Active() {
  // The test is for a positive mode, so kViewAlongZ (-1) does not count by itself, although
  // viewIs3D accepts it.
  return (View3D_State.currentMode > 0 || View3D_State.drawing3D != 0 || Local_Axes_State.on != 0)
             ? 1
             : 0;
}

int Any_View_Is_3D(int k) {
  // Here the caller gets the mode itself, which may be -1 or 11, and not a 0 or 1 flag.
  if (k != 1) return View3D_State.currentMode;
  const int count = Viewport_Layout.count;
  if (count >= 2) {
    for (int n = 1; n <= count && n <= yv::kViewportCount; ++n) {
      if (View3D_State.viewportMode[n] != 0) return 1;
    }
    return 0;
  }
  return View3D_State.currentMode != 0 ? 1 : 0;
}

void Mark_Drawing_3D() { View3D_State.drawing3D = 1; }

// Calls must be paired and nested properly with other uses of the integer stack, since a negative
// m takes whatever word is on top.
void Force_View_Mode(int m) {
  if (m >= 0) {
    Push_Int(View3D_State.currentMode);
    View3D_State.forcedMode = View3D_State.currentMode;
    View3D_State.currentMode = m;
  } else {
    Pop_Int(View3D_State.currentMode);
    View3D_State.forcedMode = 0;
  }
}

void Push_View_Mode(int mode) { Force_View_Mode(mode); }

double Default_Eye_Distance() {
  double d = kDefaultEyeDistance;
  double e[6];
  for (int i = 0; i < 6; ++i) e[i] = Drawing_Counts.real(yv::counts::kRealModelExtents + i);
  if (e[0] > kExtentsUnset) {
    double span = e[0] - e[1];
    if (e[2] - e[3] > span) span = e[2] - e[3];
    if (e[4] - e[5] > span) span = e[4] - e[5];
    if (span > 0.0) {
      // A largest span of 50 gives log10(500) = 2.69, cut to 2, and so a distance of 1000. For
      // spans of 0.1 and more the eye thus stands over 10 and up to 100 spans away. Unset extents
      // or a zero span keep the default.
      const int k = static_cast<int>(std::log10(10.0 * span));
      d = std::pow(static_cast<double>(10.0f), k + 1);
    }
  }
  return d;
}

void Select_Pick_View() {
  const int picked = View3D_State.fenceViewport;
  // A fenceViewport of 0 means no viewport was recorded, and the view in force stays.
  if (picked != 0 && picked != View3D_State.viewportMode[0]) Select_View(picked);
}

void Use_Viewport_View() {
  const int n = View3D_State.workingViewport;
  if (n >= 1 && n <= yv::kViewportCount && n != View3D_State.viewportMode[0]) Select_View(n);
}

namespace yv {

void resetView3D() {
  auto& v = View3D_State;
  const double d = Default_Eye_Distance();
  v.defaultEyeDistance = d;
  // With no viewport marked as loaded, the next Select_View of any valid viewport really copies
  // its view, even viewport 1.
  v.viewportMode[0] = kNoCurrentViewport;
  for (int n = 1; n <= kViewportCount; ++n) v.viewportMode[n] = kViewPlain;
  for (int i = 0; i < kViewportCount; ++i) {
    Identity_Matrix_4x4(v.viewportMatrix[i]);
    Identity_Matrix_4x4(v.viewportInverse[i]);
    v.viewportEyeDistance[i] = d;
    for (int c = 0; c < kEyeTableColumns; ++c) v.View3D_Eye_Table[c][i] = 0.0;
    v.View3D_Eye_Table[kEyeZ][i] = d;
    v.View3D_Eye_Table[kUpY][i] = 1.0;
    for (int w = 0; w < kViewHistoryWords; ++w) v.viewportHistoryWords[i][w] = 0;
  }
  for (int w = 0; w < kViewHistoryWords; ++w) v.currentHistoryWords[w] = 0;
  // Refresh_View_Guides multiplies by this matrix in plain views as well, so the identity makes
  // local-to-view equal to local-to-world.
  Identity_Matrix_4x4(v.currentMatrix);
  Identity_Matrix_4x4(v.currentInverse);
  v.currentEyeDistance = d;
  v.currentMode = kViewPlain;
  v.viewDirection[0] = 0.0;
  v.viewDirection[1] = 0.0;
  v.viewDirection[2] = 1.0;
  v.forcedMode = 0;
  v.drawing3D = 0;
  v.perspectiveScale = 1.0;
  // Has to follow the loop that fills the eye table, because the current eye, target and up are
  // copied from viewport 1's entries.
  for (int c = 0; c < 3; ++c) {
    v.currentEye[c] = v.View3D_Eye_Table[kEyeX + c][0];
    v.currentTarget[c] = v.View3D_Eye_Table[kTargetX + c][0];
    v.currentUp[c] = v.View3D_Eye_Table[kUpX + c][0];
  }
  Identity_Matrix_4x4(v.instanceMatrix);
  Identity_Matrix_4x4(v.compositeInstanceMatrix);
  Identity_Matrix_4x4(v.inverseCompositeMatrix);
  v.instanceFlag = 0;
  v.fenceViewport = 0;
  v.workingViewport = 1;

  yv::resetDrawingPlane();
  yv::resetLocalAxes();
  Reset_Transforms();
}

}  // namespace yv
