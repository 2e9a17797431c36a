// Moves and draws of a plot: thick lines as zig-zag parallel strokes, pen
// down asserted again on long runs, moves over what lies outside the strip
// being plotted, and segments drawn from the end nearer the pen.
#include <cmath>
#include <utility>

#include "output/plot_language.h"
#include "output/plot_primitive_words.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr int kMove = 3, kDraw = 2;
// Pen-down is sent again after this many strokes, so that a plotter that
// lost it (a dried pen lifted by its carousel) draws on.
constexpr int kStrokesPerPenDown = 200;
constexpr double kNoLength = 1e-40;

Plotter_State_Record& ps() { return Plotter_State; }

void sendPoint(double x, double y, int mode) { Plot_Send_Point(x, y, mode); }

int stripRegion(double x) {
  if (x < ps().strip_low) return -1;
  if (x > ps().strip_high) return 1;
  return 0;
}

// The strokes of a thick line from `from` to (x, y), each extended by |e| at
// both ends and drawn alternately forwards and backwards.
void drawStrokes(const double from[2], double x, double y) {
  const double dx = x - from[0], dy = y - from[1];
  const double length = std::hypot(dx, dy);
  const double tx = dx / length, ty = dy / length;
  const double nx = -ty, ny = tx;
  const double unit = yv::plot::unitsPerPaperMm();
  double d = (1 - ps().strokes) * ps().stroke_spacing / 2.0 * unit;
  const double step = ps().stroke_spacing * unit;
  double e = 2.0 * std::fabs(d) <= length ? 0.75 * std::fabs(d) : 0.0;
  double a[2] = {from[0], from[1]}, b[2] = {x, y};
  for (int i = 1; i <= ps().strokes; ++i) {
    sendPoint(a[0] + d * nx - e * tx, a[1] + d * ny - e * ty, 1);
    sendPoint(b[0] + d * nx + e * tx, b[1] + d * ny + e * ty, 1);
    d += step;
    e = -e;
    std::swap(a, b);
  }
}

// Returns false when the move changes nothing (the pen already stands there).
bool move(double x, double y) {
  ps().moved = 0;
  if (ps().last_kind == 0) {
    sendPoint(x, y, -1);
    ps().moved = 1;
  } else if (ps().last_kind == kDraw && x == ps().last_point[0] && y == ps().last_point[1]) {
    return false;
  }
  return true;
}

// Returns false when the draw is too short to send.
bool draw(double x, double y) {
  if (ps().last_kind != kDraw) {
    // After a move, or after a pen change left the pen up where it was.
    if (ps().last_kind == kMove && ps().moved == 0)
      sendPoint(ps().last_point[0], ps().last_point[1], -1);
    ps().stroke_counter = 0;
    Plot_Pen_Up_Down(yv::plot::kPenDown);
  } else if (ps().stroke_counter > kStrokesPerPenDown) {
    Plot_Pen_Up_Down(yv::plot::kPenUp);
    Plot_Pen_Up_Down(yv::plot::kPenDown);
    ps().stroke_counter = 0;
  }
  ps().moved = 1;
  if (std::fabs(x - ps().last_point[0]) < kNoLength &&
      std::fabs(y - ps().last_point[1]) < kNoLength)
    return false;
  if (ps().pen_width_set[0] != 0 && ps().strokes > 1) drawStrokes(ps().last_point, x, y);
  ps().stroke_counter += ps().strokes;
  sendPoint(x, y, 1);
  return true;
}
}  // namespace

void Plot_Vector(double x, double y, int kind) {
  if (ps().pending_pen != yv::plot::kNoPen) {
    Plot_Send_Pen();
    ps().stroke_counter = 0;
  }
  if (!yv::plot::codeIsPlotted(ps().line_code)) return;
  if (ps().strip_plot != 0) {
    const int region = stripRegion(x);
    if (kind == kDraw && region != 0 && region == ps().strip_region) kind = kMove;
    ps().strip_region = region;
  }
  if (kind == kMove ? !move(x, y) : !draw(x, y)) {
    if (kind == kDraw) ps().last_kind = kind;
    return;
  }
  ps().last_kind = kind;
  ps().last_point[0] = x;
  ps().last_point[1] = y;
}

void Plot_Line_Nearest(double x1, double y1, double x2, double y2) {
  auto& s = ps();
  const double d1 = std::pow(x1 - s.near_point[0], 2) + std::pow(y1 - s.near_point[1], 2);
  const double d2 = std::pow(x2 - s.near_point[0], 2) + std::pow(y2 - s.near_point[1], 2);
  if (s.near_valid != 0 && d1 > d2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  Plot_Vector(x1, y1, kMove);
  Plot_Vector(x2, y2, kDraw);
  s.near_point[0] = x2;
  s.near_point[1] = y2;
  s.near_valid = 1;
}
