// Arcs and circles of a plot: thick ones as concentric strokes, each stroke
// with the plotter's own arc or circle command (chords for ellipses, a dot
// for a radius of a step or less).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "output/plot_language.h"
#include "output/plot_primitive_words.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr int kMove = 3, kDraw = 2;
constexpr int kLetterCode = 2;
constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kNoSweep = 1e-20;
constexpr double kEllipseRatio = 0.01;
constexpr int kMaxChordDegrees = 45;

Plotter_State_Record& ps() { return Plotter_State; }

bool letterCode() { return ps().syntax == kLetterCode; }

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The move is sent at once, so that the arc command starts where it should.
void moveNow(double x, double y) {
  ps().last_kind = 0;
  Plot_Vector(x, y, kMove);
}

void sendPoint(double x, double y, int mode) { Plot_Send_Point(x, y, mode); }

struct Arc {
  double cx, cy, sx, sy, r1, r2, t0, sweep, axisSin, axisCos;
};

void chords(const Arc& a, int chordDegrees) {
  moveNow(a.sx, a.sy);
  const double sweepDegrees = std::fabs(degrees(a.sweep));
  long n =
      chordDegrees < 1 ? 2 * std::lround(sweepDegrees) : std::lround(sweepDegrees / chordDegrees);
  n = std::max(1L, n);
  for (long i = 1; i <= n; ++i) {
    const double t = a.t0 + a.sweep * static_cast<double>(i) / static_cast<double>(n);
    const double u = a.r1 * std::cos(t), v = a.r2 * std::sin(t);
    Plot_Vector(a.cx + u * a.axisCos - v * a.axisSin, a.cy + v * a.axisCos + u * a.axisSin, kDraw);
  }
}

void circularArc(const Arc& a, int chordDegrees) {
  moveNow(a.sx, a.sy);
  yv::plot::forgetPenState();
  Plot_Pen_Up_Down(yv::plot::kPenDown);
  Plot_Send_Text(letterCode() ? " CA " : ";AR");
  Plot_Send_Int(-99999);
  sendPoint(a.cx, a.cy, 0);
  const double sweepDegrees = degrees(a.sweep);
  Plot_Send_Int(static_cast<int>(std::trunc(sweepDegrees + std::copysign(0.1, sweepDegrees))));
  if (!letterCode()) Plot_Send_Int(chordDegrees);
  yv::plot::requestAbsolute();
  // The plotter's pen ends on the arc: go there absolute so that the
  // program's position is the pen's.
  double radius = 0.0, startAngle = 0.0;
  Length_And_Angle_2D(a.cx, a.cy, a.sx, a.sy, radius, startAngle);
  const double ex = a.cx + a.r1 * std::cos(startAngle + a.sweep);
  const double ey = a.cy + a.r1 * std::sin(startAngle + a.sweep);
  sendPoint(ex, ey, 1);
  ps().last_point[0] = ex;
  ps().last_point[1] = ey;
}

void circle(const Arc& a, int radiusSteps, int chordDegrees) {
  if (letterCode()) {
    yv::plot::requestAbsolute();
    Plot_Send_Text(" A CC ");
    ps().in_arc_command = 1;
    sendPoint(a.cx, a.cy, -2);
    ps().in_arc_command = 0;
  } else {
    moveNow(a.cx, a.cy);
    Plot_Send_Text(";CI");
    Plot_Send_Int(-99999);
  }
  Plot_Send_Int(radiusSteps);
  yv::plot::forgetPenState();
  if (letterCode())
    Plot_Send_Text(" R ");
  else
    Plot_Send_Int(chordDegrees);
  // The plotter leaves the pen at the centre.
  ps().last_point[0] = a.cx;
  ps().last_point[1] = a.cy;
}
}  // namespace

void Plot_Arc(double cx, double cy, double sx, double sy, double r1, double r2, double start,
              double sweep, double axisSin, double axisCos) {
  auto& s = ps();
  if (!yv::plot::codeIsPlotted(s.line_code)) return;
  if (s.pen_width_set[0] == 0 || s.line_code <= 0) {
    Plot_Arc_Path(cx, cy, sx, sy, r1, r2, start, sweep, axisSin, axisCos);
    return;
  }
  const int widthSet = s.pen_width_set[0];
  s.pen_width_set[0] = 0;
  const double unit = yv::plot::unitsPerPaperMm();
  double d = (1 - s.strokes) * s.stroke_spacing / 2.0 * unit;
  double a = 0.0, b = 0.0, c = 0.0;
  Line_Equation_2D(cx, cy, sx, sy, a, b, c);
  for (int i = 1; i <= s.strokes; ++i) {
    double x = sx, y = sy;
    Point_Along_Line_2D(a, b, d, sx, sy, x, y);
    Plot_Arc_Path(cx, cy, x, y, r1 + d, r2 + d, start, sweep, axisSin, axisCos);
    d += s.stroke_spacing * unit;
  }
  s.pen_width_set[0] = widthSet;
}

void Plot_Arc_Path(double cx, double cy, double sx, double sy, double r1, double r2, double start,
                   double sweep, double axisSin, double axisCos) {
  auto& s = ps();
  const Arc arc{cx, cy, sx, sy, r1, r2, start, sweep, axisSin, axisCos};
  const long radiusSteps = std::lround(s.steps_per_unit * r1);
  if (40 * radiusSteps <= s.steps_per_mm) {
    moveNow(cx, cy);
    Plot_Vector(cx, cy, kDraw);
    // A draw of no length sends nothing, and a held pen-down that a pen-up
    // follows is dropped: send the pen-down so that the dot is made.
    Plot_Send_Text("%");
    s.last_kind = 0;
    return;
  }
  const int chordDegrees = static_cast<int>(std::min<long>(
      kMaxChordDegrees,
      std::lround(Drawing_Scale_Common.sizeFactor * 1500.0 / static_cast<double>(radiusSteps))));
  if (std::fabs(r1 - r2) / r1 > kEllipseRatio) {
    chords(arc, chordDegrees);
  } else if (s.strip_plot != 0 && (cx + r1 < s.strip_low || cx - r1 > s.strip_high)) {
    return;
  } else if (std::fabs(sweep) >= kNoSweep && std::fabs(sweep) < kFullTurn) {
    circularArc(arc, chordDegrees);
  } else {
    circle(arc, static_cast<int>(radiusSteps), chordDegrees);
  }
  s.last_kind = 0;
}
