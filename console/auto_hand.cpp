// The automatic hand of a presentation: while it is on, each point given
// is shown for a moment with the hand marker, or, in a slide show with a
// start offset, the hand moves in to it from a random side.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/fixed_text.h"
#include "base/random_numbers.h"
#include "console/auto_hand.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/value_entry.h"
#include "graphics/device_output.h"
#include "links/cursor_marker.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"

namespace {

constexpr double kNearEdge = 0.2, kFarEdge = 0.8;

// The hand appears on the point, stays its pause and is taken away again.
void showHandOnPoint(double x, double y, double z) {
  using namespace yv::cursor_marker;
  Rubber_Band_Off();
  flushg();
  Show_Cursor_Marker(x, y, z, kPresentationKind, kHand);
  flushg();
  int tenths = Presentation_Pause_Tenths(Slideshow_Presentation.handPause);
  if (tenths > 0) Pause_For_Key(tenths);
  Show_Cursor_Marker(x, y, z, kPresentationKind, kHand);
  flushg();
}

}  // namespace

int Auto_Hand_Quadrant(int q, double u, double v) {
  // Each row turns a quadrant that would start outside the window inwards.
  struct Turn {
    bool (*applies)(double u, double v);
    int from, to;
  };
  static constexpr Turn kTurns[] = {
      {[](double, double v) { return v < kNearEdge; }, 3, 1},
      {[](double, double v) { return v < kNearEdge; }, 4, 2},
      {[](double, double v) { return v > kFarEdge; }, 1, 3},
      {[](double, double v) { return v > kFarEdge; }, 2, 4},
      {[](double u, double) { return u < kNearEdge; }, 2, 1},
      {[](double u, double) { return u < kNearEdge; }, 3, 4},
      {[](double u, double) { return u > kFarEdge; }, 1, 2},
      {[](double u, double) { return u > kFarEdge; }, 4, 3},
  };
  // In order: a quadrant turned at the bottom or top may be turned again
  // at the left or right edge.
  for (const Turn& t : kTurns) {
    if (t.applies(u, v) && q == t.from) q = t.to;
  }
  return q;
}

void Auto_Hand_Start(double x, double y, double z, double r1, double r2, double& sx, double& sy,
                     double& sz) {
  double fx = 0, fy = 0, fz = 0;
  int error = 0;
  Parse_XYZ_Text(yv::trimmedRight(Slideshow_Presentation.autoPosition), fx, fy, fz, error);
  double width = 0, height = 0, depth = 0, u = 0, v = 0;
  Window_Size_World(width, height, depth);
  Point_Window_Fraction(x, y, z, u, v);
  const double angle = r1 * 90.0;
  const int q = Auto_Hand_Quadrant(std::min(static_cast<int>(r2 * 4.0) + 1, 4), u, v);
  const double direction = ((q - 1) * 90.0 + angle) * std::numbers::pi / 180.0;
  const double distance = std::max(fx * width, fy * height);
  sx = x + distance * std::cos(direction);
  sy = y + distance * std::sin(direction);
  sz = z;
}

void Show_Auto_Hand(double x, double y, double z) {
  if (Slideshow_Presentation.autoHand == 0) return;
  const bool movesIn = Slideshow_Player_Active() != 0 &&
                       !yv::trimmedRight(Slideshow_Presentation.autoPosition).empty();
  if (!movesIn) {
    showHandOnPoint(x, y, z);
    return;
  }
  double r1 = 0, r2 = 0, sx = 0, sy = 0, sz = 0;
  Random_Real(r1);
  Random_Real(r2);
  Auto_Hand_Start(x, y, z, r1, r2, sx, sy, sz);
  Animate_Hand_Marker(x, y, z, sx, sy, sz);
}
