// One arc of a character definition in device pixels: a circle turning
// counter-clockwise from its start (a spiral when the end lies at another
// radius), or an ellipse about its axis point in either direction.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/stroke_definition.h"
#include "display/stroke_words.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "graphics/kernel_device.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcTolerance = 0.1;
constexpr double kNoRadius = 1e-20;
constexpr int kFewestFull = 4, kFewestPart = 2, kMostSegments = 32, kMostFixed = 24;

// The coincidence tolerance the geometry routines read, widened for the
// arc's pixel coordinates and given back as it was.
class Arc_Tolerance {
 public:
  Arc_Tolerance() : kept_(Drawing_Scale_Common.coincidenceTolerance) {
    Drawing_Scale_Common.coincidenceTolerance = kArcTolerance;
  }
  ~Arc_Tolerance() { Drawing_Scale_Common.coincidenceTolerance = kept_; }
  Arc_Tolerance(const Arc_Tolerance&) = delete;
  Arc_Tolerance& operator=(const Arc_Tolerance&) = delete;

 private:
  double kept_;
};

// The segment count: a fixed segment code, or enough for the step, at
// least the dash period, within the fewest and 32.
int segmentCount(int code, int dashPeriod, double sweep, double step, int fewest) {
  if (code >= 1 && code <= kMostFixed) return code;
  const int wanted = static_cast<int>(std::lround(std::fabs(sweep / step)));
  return std::min(std::max({std::abs(dashPeriod), wanted, fewest}), kMostSegments);
}

}  // namespace

void Draw_Stroke_Arc(int currentX, int currentY, const int* x, const int* y, int ratio,
                     int segments, int dashPeriod, int yOrigin, double size) {
  const Arc_Tolerance tolerance;
  const double aspect = View_Transform.aspect != 0.0 ? View_Transform.aspect : 1.0;
  auto up = [&](int k) { return (y[k] - yOrigin) / aspect; };
  const bool circle = ratio == yv::stroke_words::kCircle;
  const double k = ratio * 0.0001;
  const bool full = x[1] == x[2] && y[1] == y[2];
  // A circle has no axis of its own: it starts along its start point.
  const int axis = circle ? 1 : 3;
  const double cx = x[0], cy = up(0);
  // An ellipse drawn from its end back to its start when the pen is there.
  const bool reversed = !circle && !(currentX == x[1] && currentY == y[1]);
  const int from = reversed ? 2 : 1;
  double radius = 0, tilt = 0;
  Length_And_Angle_2D(cx, cy, x[axis], up(axis), radius, tilt);
  if (radius < kNoRadius) return;
  double phase = 0;
  if (!circle) Ellipse_Parameter_Angle(x[axis], up(axis), x[from], up(from), cx, cy, k, phase);
  double sine = 0, cosine = 1;
  int unturned = 0;
  Sin_Cos_Snapped(tilt, sine, cosine, unturned);
  double xRadius = radius, yRadius = radius * k, growth = 0;
  const double step = std::max(2.0 / radius, kPi / 8.0) / std::max(size, 1.0);
  double sweep = kTwoPi;
  int fewest = kFewestFull;
  if (!full) {
    fewest = kFewestPart;
    if (circle) {
      Sweep_Angle(x[1], up(1), x[2], up(2), cx, cy, sweep);
      const double endRadius = std::hypot(x[2] - cx, up(2) - cy);
      const long degrees = std::lround(sweep / kDegree);
      if (degrees == 90 || degrees == 270)
        yRadius = endRadius;
      else
        growth = endRadius - radius;
    } else {
      double startPhase = 0, endPhase = 0;
      Ellipse_Parameter_Angle(x[axis], up(axis), x[1], up(1), cx, cy, k, startPhase);
      Ellipse_Parameter_Angle(x[axis], up(axis), x[2], up(2), cx, cy, k, endPhase);
      sweep = endPhase - startPhase;
      if (sweep < 0.0) sweep += kTwoPi;
      if (reversed) sweep = -sweep;
    }
  }
  const int count = segmentCount(segments, dashPeriod, sweep, step, fewest);
  const int period = std::max(dashPeriod, 1);
  auto device = [&](int& ix, int& iy) {
    double px = std::cos(phase) * xRadius, py = std::sin(phase) * yRadius;
    if (unturned == 0) {
      const double turned = px * cosine - py * sine;
      py = px * sine + py * cosine;
      px = turned;
    }
    ix = static_cast<int>(std::lround(px + cx));
    iy = static_cast<int>(std::lround((py + cy) * aspect)) + yOrigin;
  };
  yv::Kernel_Device_Calls& out = yv::kernelDevice();
  int lastX = 0, lastY = 0;
  device(lastX, lastY);
  out.move(lastX, lastY);
  for (int i = 1; i <= count; ++i) {
    phase += sweep / count;
    xRadius += growth / count;
    yRadius += growth / count;
    int ix = 0, iy = 0;
    device(ix, iy);
    if (period == 1)
      out.draw(ix, iy);
    else if ((i - 1) % period == 0)
      out.line(lastX, lastY, ix, iy);
    lastX = ix;
    lastY = iy;
  }
}
