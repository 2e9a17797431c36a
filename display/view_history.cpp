/*
 * Stores views as numbered entries and brings them back. Push_View_History gathers the 2D view,
 * the pen masks and the 3D view into the entry at nextSlot; Recall_View_History moves nextSlot and
 * applies the entry it then names through loadEntry. Both depend on nextSlot naming the next entry
 * to fill, so the last view stored normally sits one below it. The Get and Set functions for the
 * 2D and 3D view carry the live state.
 */
#include "display/view_history.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "console/drawing_settings.h"
#include "console/prompt_line.h"
#include "database/pens.h"
#include "display/view_tables.h"
#include "geometry/matrices.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

using namespace yv::view_history;

namespace {

auto& H = Current_View_Block;

constexpr double kNoRotation = 1e-4;
constexpr double kSnap = 1e-4;

// Every field of an entry but the option words.
void copyView(int from, int to) {
  // There is no y scale to copy, since Set_2D_View derives it from the x scale.
  H.xOrigin[to] = H.xOrigin[from];
  H.yOrigin[to] = H.yOrigin[from];
  H.xScale[to] = H.xScale[from];
  H.angle[to] = H.angle[from];
  H.penMask1[to] = H.penMask1[from];
  H.penMask2[to] = H.penMask2[from];
  std::copy(std::begin(H.matrix[from]), std::end(H.matrix[from]), H.matrix[to]);
  H.eyeDistance[to] = H.eyeDistance[from];
  H.mode3D[to] = H.mode3D[from];
  for (int k = 0; k < 3; ++k) {
    H.eye[to][k] = H.eye[from][k];
    H.target[to][k] = H.target[from][k];
    H.up[to][k] = H.up[from][k];
  }
}

void copyEntry(int from, int to) {
  copyView(from, to);
  std::copy(std::begin(H.options[from]), std::end(H.options[from]), H.options[to]);
}

// Exchanges every field but the option words; the spare row 0 holds one.
void swapViews(int a, int b) {
  // Row 0 must take a before b overwrites it. Pushes never fill row 0, as nextSlot is raised to at
  // least 1.
  copyView(a, 0);
  copyView(b, a);
  copyView(0, b);
}

void loadEntry(int n) {
  Set_3D_View(H.matrix[n], H.eyeDistance[n], H.eye[n], H.target[n], H.up[n], H.mode3D[n],
              H.options[n]);
  Set_2D_View(H.xOrigin[n], H.yOrigin[n], H.xScale[n], H.angle[n]);
  Set_Pen_Off_Masks(H.penMask1[n], H.penMask2[n]);
  Set_Drawing_Scale(-1, H.xScale[n]);
}

// The viewport Set_3D_View writes: the 3D target viewport that the viewport
// pick chose (1 when it names none).
int targetViewport() {
  const int v = View3D_State.workingViewport;
  return v >= 1 && v <= yv::kViewportCount ? v : 1;
}

}  // namespace

void Push_View_History(int skip) {
  // A stored -1 swallows exactly one push: after Push_View_History(-1) the next call only replaces
  // the flag, and the one after that stores a view again, unless -1 was passed once more.
  if (H.pushSkip == -1) {
    H.pushSkip = skip;
    return;
  }
  H.pushSkip = skip;
  if (H.nextSlot >= kCompactFrom) {
    // The first view stays; the oldest views after it go.
    const int shift = kDroppedLast - kDroppedFirst + 1;
    // Entries move down in ascending order, so each one is read before a later copy overwrites it.
    for (int n = kDroppedLast + 1; n <= yv::kViewHistoryEntries; ++n) copyEntry(n, n - shift);
    H.nextSlot = kKeptAfterCompact;
  }
  if (H.nextSlot < 1) H.nextSlot = 1;
  const int n = H.nextSlot;
  Get_2D_View(H.xOrigin[n], H.yOrigin[n], H.xScale[n], H.angle[n]);
  Get_Pen_Off_Masks(H.penMask1[n], H.penMask2[n]);
  // Element 0 is the current viewport's number, raised to 1 when none is current, because the eye
  // table is indexed by v - 1.
  const int v = std::max(View3D_State.viewportMode[0], 1);
  for (int k = 0; k < 3; ++k) {
    H.eye[n][k] = View3D_State.View3D_Eye_Table[yv::kEyeX + k][v - 1];
    H.target[n][k] = View3D_State.View3D_Eye_Table[yv::kTargetX + k][v - 1];
    H.up[n][k] = View3D_State.View3D_Eye_Table[yv::kUpX + k][v - 1];
  }
  H.eyeDistance[n] = View3D_State.currentEyeDistance;
  H.mode3D[n] = View3D_State.currentMode;
  std::copy(std::begin(View3D_State.currentHistoryWords),
            std::end(View3D_State.currentHistoryWords), H.options[n]);
  std::copy(std::begin(View3D_State.currentMatrix), std::end(View3D_State.currentMatrix),
            H.matrix[n]);
  // While holdFlag is set the slot stays, so the next push overwrites this entry.
  if (H.holdFlag == 0) ++H.nextSlot;
}

void Recall_View_History(int mode, int& status) {
  if (H.nextSlot <= 1) {
    Prompt_Message(kNoHistoryMessage);
    status = 1;
    return;
  }
  status = 0;
  // With nextSlot at 4, kPrevious gives 3, the last view stored. The slot stays on the recalled
  // entry, so a later push writes over it.
  if (mode == kFirst)
    H.nextSlot = 1;
  else if (mode == kPrevious)
    --H.nextSlot;
  if (H.nextSlot < 1) H.nextSlot = 1;
  if (mode == kSwap) {
    Push_View_History(0);
    if (H.nextSlot == 2) {
      copyView(1, 3);
      H.nextSlot = 2;
    } else {
      // With nextSlot at 4, the push fills entry 4 and moves on to 5; this steps back to 4, and
      // the swap puts the older view in 4 and the one just left in 3. Entry 4 is then loaded, so a
      // repeated swap returns to the view left.
      H.nextSlot = std::max(H.nextSlot - 1, 1);
      if (H.nextSlot > 1) swapViews(H.nextSlot, H.nextSlot - 1);
    }
  }
  loadEntry(H.nextSlot);
}

void Get_2D_View(double& xOrigin, double& yOrigin, double& xScale, double& angle) {
  xOrigin = View_Transform.xOrigin;
  yOrigin = View_Transform.yOrigin;
  xScale = View_Transform.xScale;
  angle = View_Mode.angle;
}

void Set_2D_View(double xOrigin, double yOrigin, double xScale, double angle) {
  View_Transform.xOrigin = xOrigin;
  View_Transform.yOrigin = yOrigin;
  View_Transform.xScale = xScale;
  View_Transform.yScale = xScale * View_Transform.aspect;
  // The angle is in degrees and fmod keeps its sign: -370 becomes -10, which is rotated, while 360
  // becomes 0 and leaves the mode to Update_View_Mode.
  View_Mode.angle = std::fmod(angle, 360.0);
  if (std::fabs(View_Mode.angle) > kNoRotation)
    View_Mode.mode = yv::view_mode::kRotated;
  else
    Update_View_Mode();
  const double r = View_Mode.angle * std::numbers::pi / 180.0;
  View_Mode.sine = std::sin(r);
  View_Mode.cosine = std::cos(r);
  // Rounding leaves the sine of 180 degrees near 1.2e-16; snapping makes it exactly 0.
  if (std::fabs(View_Mode.sine) < kSnap) View_Mode.sine = 0.0;
  if (std::fabs(View_Mode.cosine - 1.0) < kSnap) View_Mode.cosine = 1.0;
  Compute_View_Window();
}

void Set_3D_View(const double* matrix, double eyeDistance, const double* eye, const double* target,
                 const double* up, int mode, const int* options) {
  auto& s = View3D_State;
  const int v = targetViewport();
  std::copy(matrix, matrix + yv::kMatrixWords, s.viewportMatrix[v - 1]);
  // The inverse starts as a copy because Invert_Matrix works in place. In mode 0 it stays equal to
  // the matrix.
  std::copy(matrix, matrix + yv::kMatrixWords, s.viewportInverse[v - 1]);
  s.viewportEyeDistance[v - 1] = eyeDistance;
  s.defaultEyeDistance = eyeDistance;
  // Indexed by v and not v - 1, since element 0 is the current viewport's number.
  s.viewportMode[v] = mode;
  for (int k = 0; k < 3; ++k) {
    s.View3D_Eye_Table[yv::kEyeX + k][v - 1] = eye[k];
    s.View3D_Eye_Table[yv::kTargetX + k][v - 1] = target[k];
    s.View3D_Eye_Table[yv::kUpX + k][v - 1] = up[k];
  }
  if (mode != 0) {
    double determinant = 0.0;
    int error = 0;
    Invert_Matrix(4, s.viewportInverse[v - 1], 4, determinant, error);
  }
  std::copy(options, options + yv::kViewHistoryWords, s.viewportHistoryWords[v - 1]);
  std::copy(options, options + yv::kViewHistoryWords, s.currentHistoryWords);
  // Clearing the current number first means Select_View finds no viewport marked current, even
  // when v was.
  s.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(v);
}
