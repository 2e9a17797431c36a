#include "display/curve_crossings.h"

#include <cmath>
#include <initializer_list>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Curve_Crossing_Collection_Record, Curve_Crossing_Collection);

using namespace yv::curve_crossings;

namespace {

void record(double x, double y) {
  Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  for (int i = 0; i < c.count; ++i) {
    if (std::hypot(x - c.x[i], y - c.y[i]) <= c.tolerance) return;  // a shared piece end
  }
  if (c.count >= kMax) return;
  c.x[c.count] = x;
  c.y[c.count] = y;
  ++c.count;
}

void lineCrossing(double x1, double y1, double x2, double y2) {
  const Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  const double f1 = c.a * x1 + c.b * y1 + c.c;
  const double f2 = c.a * x2 + c.b * y2 + c.c;
  if ((f1 > 0 && f2 > 0) || (f1 < 0 && f2 < 0)) return;
  if (f1 == f2) return;  // the piece lies on the line: no single crossing
  const double t = f1 / (f1 - f2);
  record(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
}

void circleCrossings(double x1, double y1, double x2, double y2) {
  const Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  const double dx = x2 - x1, dy = y2 - y1;
  const double fx = x1 - c.centreX, fy = y1 - c.centreY;
  const double qa = dx * dx + dy * dy;
  if (qa == 0.0) return;
  const double qb = 2.0 * (fx * dx + fy * dy);
  const double qc = fx * fx + fy * fy - c.radius * c.radius;
  const double disc = qb * qb - 4.0 * qa * qc;
  if (disc < 0.0) return;
  const double root = std::sqrt(disc);
  for (const double t : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)}) {
    if (t >= 0.0 && t <= 1.0) record(x1 + t * dx, y1 + t * dy);
  }
}

}  // namespace

void Record_Curve_Crossings(double x1, double y1, double x2, double y2) {
  switch (Curve_Crossing_Collection.mode) {
    case kLine: lineCrossing(x1, y1, x2, y2); break;
    case kCircle: circleCrossings(x1, y1, x2, y2); break;
    default: break;
  }
}
