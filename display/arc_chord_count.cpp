// How many chords an arc is drawn with.
#include <algorithm>
#include <cmath>

#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "geometry/drawing_scale.h"

namespace yv::arc {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
// Beyond this the count is bounded by the degrees anyway.
constexpr double kLongestCount = 1e6;

// Long arcs on the screen get progressively fewer chords per unit of length.
struct Compression {
  int from, divisor, offset;
};
constexpr Compression kCompression[] = {
    {481, 16, 53}, {161, 8, 23}, {49, 4, 13}, {25, 3, 9}, {9, 2, 5}};

int compressed(int k) {
  for (const Compression& c : kCompression)
    if (k >= c.from) return k / c.divisor + c.offset;
  return k;
}

}  // namespace

double screenScaleValue() {
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  return d.sizeFactor * d.drawingScale / d.displayFactor;
}

int chordCount(int code, int entity, double sweep, double rmax, double s, int minimum, bool plotter,
               bool storingPoints) {
  if (code == kSingleChordCode)
    code = 1;
  else if (code == 0)
    code = kAutomaticCode;
  // The chord table holds 361 points per arc number.
  if (entity < 0) return std::clamp(code, 1, kMaxTableChords);
  if (code < kAutomaticCode) return std::max(code, 1);
  const double span = std::abs(sweep);
  const double length = s > 0.0 ? std::min(span * rmax / s, kLongestCount) : kLongestCount;
  int k = std::max(static_cast<int>(length), minimum);
  const int degrees = static_cast<int>(span * kDegreesPerRadian);
  int n = 0;
  if (!plotter) {
    if (!storingPoints) k = compressed(k);
    n = std::min(k, 5 * degrees + 1);
  } else {
    n = std::min(3 * k, 10 * degrees + 1);
  }
  return std::max(n, 1);
}

}  // namespace yv::arc
