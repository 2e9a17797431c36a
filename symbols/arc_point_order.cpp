// The three points of an arc drawn on the editor grid: centre, start and
// end, put in the order the stroke drawer runs an arc (counter-clockwise
// from start to end).
#include <cmath>
#include <numbers>
#include <utility>

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "symbols/symbol_editor.h"

using namespace yv::symbol_editor;

namespace {

constexpr double kHalfTurnTolerance = 0.0001;
constexpr int kYes = 1;

// The counter-clockwise angle about the centre from point 1 to (px, py), in
// [0, 2 pi).
double sweep(const int x[3], const int y[3], int px, int py) {
  const double from = std::atan2(y[1] - y[0], x[1] - x[0]);
  const double to = std::atan2(py - y[0], px - x[0]);
  double a = to - from;
  while (a < 0.0) a += 2.0 * std::numbers::pi;
  while (a >= 2.0 * std::numbers::pi) a -= 2.0 * std::numbers::pi;
  return a;
}

void exchange(int x[3], int y[3]) {
  std::swap(x[1], x[2]);
  std::swap(y[1], y[2]);
}

}  // namespace

void Order_Arc_Points(int x[3], int y[3], int& endX, int& endY, int rows, int& failed) {
  failed = 0;
  const bool startOnCentre = x[1] == x[0] && y[1] == y[0];
  const bool endOnCentre = x[2] == x[0] && y[2] == y[0];
  if (startOnCentre || endOnCentre) {
    Prompt_Message(kSamePointsMessage);
    failed = 1;
    return;
  }
  const bool fullCircle = x[1] == x[2] && y[1] == y[2];
  if (!fullCircle) {
    const double a = sweep(x, y, x[2], y[2]);
    if (std::abs(a - std::numbers::pi) >= kHalfTurnTolerance) {
      const bool shortArc = Ask_Yes_No(kShortArcQuestion, kYes) == kYes;
      const bool keep = shortArc ? a <= std::numbers::pi : a >= std::numbers::pi;
      if (!keep) exchange(x, y);
    } else {
      // A half circle: the side it bulges to is shown by a point on it.
      Prompt_Message(kSideMessage);
      int sx = 0, sy = 0, button = 0, outside = 0;
      Pick_Grid_Point(rows, sx, sy, button, outside);
      const double toSide = sweep(x, y, sx, sy);
      if (button > 2 || !(toSide > 0.0 && toSide < std::numbers::pi)) exchange(x, y);
    }
  }
  endX = x[2];
  endY = y[2];
}
