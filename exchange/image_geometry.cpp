// The place, size and clip boundary of an IMAGE in drawing units. An image
// turned by a quarter or half turn keeps an upright box: its corner moves
// and its sides are exchanged so that the box is the picture's footprint;
// any other turn keeps the box and turns the boundary.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "exchange/image_entities.h"
#include "exchange/raster_entities.h"

namespace {

constexpr double kQuarterSlack = 0.01;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kHalfPixel = 0.5;

// The nearest multiple of 90 degrees, in quarters (-4 to 4).
int quarters(double angle) { return static_cast<int>(std::lround(angle / 90.0)); }

// Exact cosine and sine of a number of quarter turns.
struct Turn {
  double c, s;
};
Turn quarterTurn(int q) {
  static constexpr Turn kTurns[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return kTurns[((q % 4) + 4) % 4];
}

}  // namespace

int rdwg_quarter_turn(double angle) {
  if (!std::isfinite(angle) || std::fabs(angle) > 360.0 + kQuarterSlack) return 0;
  return std::fabs(angle - quarters(angle) * 90.0) <= kQuarterSlack ? 1 : 0;
}

void rdwg_rect_clip(std::vector<double>& row, const double (&corners)[4], double height) {
  const double x1 = corners[0] + kHalfPixel, y1 = height - (corners[1] + kHalfPixel);
  const double x2 = corners[2] + kHalfPixel, y2 = height - (corners[3] + kHalfPixel);
  row = {x1, y1, x1, y2, x2, y2, x2, y1, x1, y1};
}

void rdwg_image_geometry(int /*display*/, Rdwg_Clip_Row& row, int count, double angle,
                         const double (&pixels)[2], double& x, double& y, const double (&u)[3],
                         const double (&v)[3], double& width, double& height, int& pixelWidth,
                         int& pixelHeight) {
  const double pu = std::hypot(u[0], u[1]), pv = std::hypot(v[0], v[1]);
  const double w = pixels[0], h = pixels[1];
  width = pu * w;
  height = pv * h;
  pixelWidth = static_cast<int>(w);
  pixelHeight = static_cast<int>(h);
  const int n = std::min(count, static_cast<int>(row.points.size() / 2));
  double* p = row.points.data();

  if (!rdwg_quarter_turn(angle)) {
    const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
    for (int i = 0; i < n; ++i) {
      const double px = p[2 * i], py = p[2 * i + 1];
      p[2 * i] = pu * (px * c - py * s);
      p[2 * i + 1] = pv * (py * c + px * s);
    }
    return;
  }
  const int q = quarters(angle);
  const double ux = std::fabs(u[0]), uy = std::fabs(u[1]);
  const double vx = std::fabs(v[0]), vy = std::fabs(v[1]);
  switch (((q % 4) + 4) % 4) {
    case 0:
      for (int i = 0; i < n; ++i) {
        p[2 * i] *= ux;
        p[2 * i + 1] *= vy;
      }
      return;
    case 2:
      x -= width;
      y -= height;
      for (int i = 0; i < n; ++i) {
        p[2 * i] = width - ux * p[2 * i];
        p[2 * i + 1] = height - vy * p[2 * i + 1];
      }
      return;
    default: break;
  }
  // A quarter turn either way: the sides and the pixel counts exchanged.
  std::swap(width, height);
  std::swap(pixelWidth, pixelHeight);
  const Turn t = quarterTurn(q);
  const bool left = q == 1 || q == -3;  // 90 or -270
  if (left)
    x -= width;
  else
    y -= height;
  for (int i = 0; i < n; ++i) {
    const double px = p[2 * i], py = p[2 * i + 1];
    const double x1 = px * t.c + py * t.s + h, y1 = py * t.c - px * t.s;
    p[2 * i] = left ? 2 * width - uy * x1 : width - uy * x1;
    p[2 * i + 1] = left ? -vx * y1 : height - vx * y1;
  }
}
