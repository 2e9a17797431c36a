// The point prompts: n labelled points, one existing point, two distinct
// points. A point given twice is refused and the series asked again, with
// its recorded macro steps taken back.
#include <cmath>
#include <string>

#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"

namespace {

constexpr int kCancelled = 3;
constexpr int kLeftButton = 1;
constexpr double kStoreTolerance = -0.01;
constexpr int kPointLabelPrompt = 436, kExistingPointPrompt = 446;
constexpr int kFirstPointPrompt = 415, kSecondPointPrompt = 398;
constexpr int kPointGivenTwice = 196, kSamePoints = 225;
// Get_N_Points' mode that keeps free positions unstored.
constexpr int kPositionsOnly = -99;

void switchHighlight(int mode) { Set_Highlight(mode); }

// The first two points given are the references of the circle echoes that
// follow the pointer to the next (through them, or on them as a diameter).
void keepDragReference(int i, double x, double y, double z) {
  if (i >= 2) return;
  double* r = Point_Input_State.dragReference[i];
  r[0] = x, r[1] = y, r[2] = z;
}

bool samePosition(const double* xs, const double* ys, const double* zs, int i, int j) {
  return xs[i] == xs[j] && ys[i] == ys[j] && zs[i] == zs[j];
}

// One point of Get_N_Points as its mode asks for it.
void readLabelledPoint(int mode, int& number, double& x, double& y, double& z, int& status) {
  number = 0;
  if (mode >= 1) {
    Pick_Point(number, x, y, z, status);
    return;
  }
  Get_Point(number, x, y, z, status);
  if (status >= kCancelled) return;
  if (status == kLeftButton && number <= 0 && mode != kPositionsOnly) {
    Store_Point(x, y, z, number, kStoreTolerance);
  } else {
    Mark_Point(x, y, z, 0, yv::markers::kCross);
  }
}

}  // namespace

void Get_N_Points(int n, int* numbers, double* xs, double* ys, double* zs, int& mode) {
  const int given = mode;
  const int highlight = Pen_State.highlightMode;
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  int status = kLeftButton;
  bool again = true;
  while (again) {
    again = false;
    switchHighlight(0);
    double offPlaneZ = 0.0;
    for (int i = 0; i < n; ++i) {
      if (i == n - 1 && highlight != 0 && std::fabs(offPlaneZ) <= tolerance)
        switchHighlight(highlight);
      const std::string label(1, static_cast<char>('1' + i));
      Prompt_Message_Append(kPointLabelPrompt, label, 1);
      readLabelledPoint(given, numbers[i], xs[i], ys[i], zs[i], status);
      if (status >= kCancelled) {
        mode = status;
        return;
      }
      keepDragReference(i, xs[i], ys[i], zs[i]);
      double lx = xs[i], ly = ys[i], lz = zs[i];
      World_To_Local(lx, ly, lz);
      if (std::fabs(lz) > tolerance) offPlaneZ = lz;
      if (std::abs(given) <= 1) continue;
      for (int j = 0; j < i && !again; ++j) again = samePosition(xs, ys, zs, i, j);
      if (again) {
        Prompt_Message(kPointGivenTwice);
        Mex_Step_Back(i + 1);
        break;
      }
    }
  }
  mode = status;
}

void Ask_Point(int& number, double& x, double& y, double& z, int& status) {
  Window_Message(kExistingPointPrompt);
  number = 0;
  Pick_Point(number, x, y, z, status);
}

void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& status, int noStore) {
  for (;;) {
    int number = 0;
    Prompt_Message(kFirstPointPrompt);
    Get_Point(number, x1, y1, z1, status);
    if (status >= kCancelled) return;
    Prompt_Message(kSecondPointPrompt);
    Get_Point(number, x2, y2, z2, status);
    if (status >= kCancelled) return;
    if (x1 != x2 || y1 != y2 || z1 != z2) break;
    Prompt_Message(kSamePoints);
    Mex_Step_Back(1);
    Mex_Step_Back(1);
  }
  // Both are stored once the pair is accepted, so that a refused pair
  // leaves no point behind.
  if (noStore != 0) return;
  int number = 0;
  Store_Point(x1, y1, z1, number, kStoreTolerance);
  Store_Point(x2, y2, z2, number, kStoreTolerance);
}
