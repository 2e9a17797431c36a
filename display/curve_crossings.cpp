/*
 * Keeps distinct crossings in one shared record in order of arrival; past 200 they are dropped.
 */
#include "display/curve_crossings.h"

#include <cmath>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Curve_Crossing_Collection_Record, Curve_Crossing_Collection);

using namespace yv::curve_crossings;

namespace {

void record(double x, double y) {
  Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  for (int i = 0; i < c.count; ++i) {
    // The bound is inclusive, so a tolerance of 0 still drops exact repeats.
    if (std::hypot(x - c.x[i], y - c.y[i]) <= c.tolerance) return;  // a shared piece end
  }
  if (c.count >= kMax) return;
  c.x[c.count] = x;
  c.y[c.count] = y;
  ++c.count;
}

}  // namespace

void Add_Curve_Crossing(double x, double y) { record(x, y); }
