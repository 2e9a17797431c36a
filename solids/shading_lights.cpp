/*
 * Turns the stored lights into the gap-free list the shading set-up takes: lights that are off or
 * have no direction drop out, and the others are scaled together, leaving the stored record
 * untouched.
 */
#include "solids/shading_lights.h"

#include <cmath>
#include <string>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Shading_Lights_Record, Shading_Lights);

namespace {
// The spreading factor is a single-precision constant widened.
constexpr double kSpread = static_cast<double>(0.2f);

bool normalise(double* v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (length <= 0) return false;
  for (int i = 0; i < 3; ++i) v[i] /= length;
  return true;
}
}  // namespace

Collected_Lights Collect_Shading_Lights() {
  Collected_Lights c;
  double squares = 0;
  for (int i = 1; i <= yv::shading::kLights; ++i) {
    const double intensity = Shading_Lights.intensity[i];
    double d[3] = {Shading_Lights.direction[i][0], Shading_Lights.direction[i][1],
                   Shading_Lights.direction[i][2]};
    if (intensity == 0 || !normalise(d)) continue;
    c.intensity[c.count] = intensity;
    c.x[c.count] = d[0];
    c.y[c.count] = d[1];
    c.z[c.count] = d[2];
    squares += intensity * intensity;
    ++c.count;
  }
  const double f = (c.count - 1) * kSpread + 1;
  // The start-up intensities 1.0 and 0.3 give squares 1.09 and f 1.2, hence about 1.101 and 0.099.
  // With no lights the loop does not run, so nothing is divided by 0.
  for (int k = 0; k < c.count; ++k) c.intensity[k] = c.intensity[k] * c.intensity[k] * f / squares;
  return c;
}
