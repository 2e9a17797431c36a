// Point-in-polygon tests with a tolerance: a ray from the point towards +x
// is crossed with the edges; a point on an edge or a corner answers that
// edge; a ray through a vertex counts once where the outline passes
// through it and not at all where it turns back.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "database/utilities.h"
#include "display/plane_measurement.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"

namespace {

constexpr double kSeparatorBelow = -1e18;
constexpr double kPi = 3.141592653589793;

struct Row {
  double x, y;
};

Row at(const double* rows, int i) {
  return {rows[3 * static_cast<std::size_t>(i - 1)], rows[3 * static_cast<std::size_t>(i - 1) + 1]};
}

bool separator(const Row& r) { return r.x < kSeparatorBelow; }

// The direction of the last edge before edge i that has no separator at
// either end (the edge arriving at row 1 when there is none): the only edges
// whose direction the test asks for start at the ray's height, so it is
// looked up there rather than kept up to date over every edge.
bool previousUp(const double* rows, int count, int i) {
  for (int k = i - 1; k >= 1; --k) {
    const Row a = at(rows, k), b = at(rows, k + 1);
    if (!separator(a) && !separator(b)) return b.y >= a.y;
  }
  return at(rows, 1).y >= at(rows, std::max(count - 1, 1)).y;
}

// Steps 2 to 4 of the crossing test over rows 1 .. count.
int crossingTest(const double* rows, int count, double px, double py) {
  const double t = Drawing_Scale_Common.coincidenceTolerance;
  if (count < 2) return 0;
  int crossings = 0;
  const double below = py - t, above = py + t;
  auto yAt = [rows](int r) { return rows[3 * static_cast<std::size_t>(r - 1) + 1]; };
  for (int i = 1; i < count; ++i) {
    // Most edges lie wholly above or below the ray's band: each such run is
    // passed in one sweep (neither end of its edges can be at the ray's
    // height). Edge i then has an end in the band or crosses it.
    if (yAt(i) > above) {
      while (i < count && yAt(i + 1) > above) ++i;
    } else if (yAt(i) < below) {
      while (i < count && yAt(i + 1) < below) ++i;
    }
    if (i >= count) break;
    const Row a = at(rows, i), b = at(rows, i + 1);
    if (separator(a) || separator(b)) continue;
    const bool up = b.y >= a.y;
    const bool startsLevel = std::abs(a.y - py) < t;
    if (startsLevel) {
      if (std::abs(a.x - px) < t) return -i;
      if (std::abs(b.y - py) < t) {
        const bool beside = (a.x > px + t && b.x > px + t) || (a.x < px - t && b.x < px - t);
        if (!beside) return -i;
        continue;
      }
    }
    const bool passes = (a.x < px - t && b.x < px - t) || std::abs(a.y - b.y) < t ||
                        (a.y < py - t && b.y < py - t) || (a.y > py + t && b.y > py + t);
    if (passes || (startsLevel && up == previousUp(rows, count, i))) continue;
    const double x = a.x + (b.x - a.x) / (b.y - a.y) * (py - a.y);
    if (std::abs(x - px) < t) return -i;
    if (x >= px) ++crossings;
  }
  return crossings % 2;
}

}  // namespace

void Point_In_Polygon(const double* rows, int count, double px, double py, int& result) {
  if (count <= yv::plane_measure::kTurnedRows) {
    Rotated_Crossing_Test(rows, count, px, py, result);
    return;
  }
  result = crossingTest(rows, count, px, py);
}

int yv::crossingTurnAngle(const double* rows, int count) {
  count = std::clamp(count, 0, yv::plane_measure::kTurnedRows);
  std::vector<int> alphas;
  for (int i = 1; i < count; ++i) {
    const Row a = at(rows, i), b = at(rows, i + 1);
    if (a.x < kSeparatorBelow || b.x < kSeparatorBelow) continue;
    double length = 0, angle = 0;
    Length_And_Angle_2D(a.x, a.y, b.x, b.y, length, angle);
    int alpha = static_cast<int>(std::lround(angle * 180.0 / kPi));
    if (alpha < 0) alpha += 360;
    alphas.push_back(alpha);
  }
  int theta = 0;
  for (int candidate = 10; candidate <= 360 && theta == 0; candidate += 10) {
    const bool clear = std::all_of(alphas.begin(), alphas.end(), [&](int alpha) {
      const int d = std::abs(candidate - alpha);
      return d > 2 && d < 178;
    });
    if (clear) theta = candidate;
  }
  return theta;
}

void Rotated_Crossing_Test(const double* rows, int count, double px, double py, int& result) {
  count = std::clamp(count, 0, yv::plane_measure::kTurnedRows);
  const int theta = yv::crossingTurnAngle(rows, count);
  const double s = std::sin(theta * kPi / 180.0), c = std::cos(theta * kPi / 180.0);
  std::vector<double> turned(rows, rows + 3 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    double& x = turned[3 * static_cast<std::size_t>(i)];
    if (x < kSeparatorBelow) continue;
    Rotate_2D(x, turned[3 * static_cast<std::size_t>(i) + 1], s, c);
  }
  Rotate_2D(px, py, s, c);
  result = crossingTest(turned.data(), count, px, py);
}
