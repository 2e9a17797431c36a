/*
 * Turns the shape of an arc piece into one integer and back, and finds arc centres. A signed code
 * k stands for the bulge, and a chain stores it as a marker word offset by kBulgeBase. Both
 * directions go through one encode and decode pair, so marker words and bare codes follow the same
 * scale.
 */
#include "display/curve_words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/plane_geometry.h"

using namespace yv::curve_words;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFlatOffset = 1e-8;
constexpr double kSemicircleShift = 0.0005;

int nearest(double v) { return static_cast<int>(std::lround(v)); }

// The bulge k of the code: k / 10^7 up to a half turn, else 10^7 / m with m
// the part above 10^7.
double decode(int k) {
  if (std::abs(k) <= kBulgeUnit) return static_cast<double>(k) / kBulgeUnit;
  const int m = std::abs(k) - kBulgeUnit;
  return (k < 0 ? -1.0 : 1.0) * kBulgeUnit / m;
}

// Past a half turn the reciprocal is stored, which keeps the size within 20000000: a bulge of 2
// gives 10000000 + 5000000, and decode takes m = 5000000 back to 2.
int encode(double b) {
  if (std::fabs(b) <= 1.0) return nearest(b * kBulgeUnit);
  return (b < 0 ? -1 : 1) * (kBulgeUnit + nearest(kBulgeUnit / std::fabs(b)));
}

}  // namespace

void Bulge_Code(int mode, double& bulge, int& word) {
  if (mode == 1) {
    word = kBulgeBase + encode(bulge);
    return;
  }
  bulge = decode(word - kBulgeBase);
}

int Reverse_Curve_Marker(int word) { return 2 * kBulgeBase - word; }

void Arc_Centre_From_Bulge(double sx, double sy, double sz, double ex, double ey, double ez,
                           double& cx, double& cy, double& cz, int code) {
  const int size = std::clamp(std::abs(code), kClampLow, kClampHigh);
  const double b = decode(code < 0 ? -size : size);
  const double dx = ex - sx, dy = ey - sy;
  const double chord = std::hypot(dx, dy);
  const double half = 2.0 * std::atan(b);
  double f = std::tan(kPi / 2.0 - half) * chord / 2.0;
  // A clockwise half turn (code -10000000) has its centre on the chord; this puts it 0.0005 of the
  // chord to the right instead.
  if (std::fabs(f) < kFlatOffset && half < 0.0) f = -kSemicircleShift * chord;
  // The centre lies to the left of the chord for a counter-clockwise arc of
  // less than half a turn.
  const double nx = chord > 0.0 ? -dy / chord : 0.0, ny = chord > 0.0 ? dx / chord : 0.0;
  cx = (sx + ex) / 2.0 + f * nx;
  cy = (sy + ey) / 2.0 + f * ny;
  cz = (sz + ez) / 2.0;
}

void Arc_Bulge_Code(const double* s, const double* e, const double* c, int& full, double* mid,
                    int& code) {
  double sweep = 0.0;
  Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], sweep);
  full = 0;
  if (std::fabs(sweep) < kFullTurnBelow) {
    sweep = 2.0 * kPi;
    full = 1;
    const double dx = e[0] - s[0], dy = e[1] - s[1];
    mid[0] = (s[0] + e[0]) / 2.0 - dy;
    mid[1] = (s[1] + e[1]) / 2.0 + dx;
    mid[2] = (s[2] + e[2]) / 2.0;
  }
  // A whole turn comes out as 10000000, the code of a half turn too, so only full tells them
  // apart.
  code = encode(std::tan(sweep / 4.0));
}
