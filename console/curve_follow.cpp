#include "console/curve_follow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/compound_sweep_path.h"

YV_ENGINE_RECORD(Line_Placement_Record, Line_Placement);

namespace {

using yv::sweep::Vec;

Vec minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The points of segment a-b at distance r from c (0, 1 or 2 of them).
void segmentSphere(const Vec& a, const Vec& b, const Vec& c, double r, std::vector<Vec>& out) {
  const Vec d = minus(b, a), f = minus(a, c);
  const double qa = dot(d, d), qb = 2.0 * dot(f, d), qc = dot(f, f) - r * r;
  if (qa < 1e-24) {
    if (std::fabs(qc) < 1e-12) out.push_back(a);
    return;
  }
  const double disc = qb * qb - 4.0 * qa * qc;
  if (disc < 0.0) return;
  const double root = std::sqrt(disc);
  for (double t : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)})
    if (t >= -1e-12 && t <= 1.0 + 1e-12)
      out.push_back({a.x + t * d.x, a.y + t * d.y, a.z + t * d.z});
}

constexpr double kLargestCoordinate = 1.0e9;

// A number a record names may be no curve of the drawing.
bool curveExists(int curve) {
  return curve != 0 && std::abs(curve) <= Drawing_Counts.highest(yv::kCurveClass);
}

bool inRange(double v) { return std::isfinite(v) && std::fabs(v) <= kLargestCoordinate; }

}  // namespace

void Follow_Curve_Point(const double* centre, double distance, int curve, double* guess,
                        int& status) {
  status = 1;
  if (!curveExists(curve) || !(distance >= 0.0)) return;
  const std::vector<yv::sweep::Path_Row> path = yv::sweep::collectPath(curve);
  const Vec c{centre[0], centre[1], centre[2]};
  std::vector<Vec> found;
  for (std::size_t i = 1; i < path.size(); ++i)
    segmentSphere(path[i - 1].p, path[i].p, c, distance, found);
  if (found.empty()) return;
  double best = std::numeric_limits<double>::max();
  Vec chosen = found.front();
  for (const Vec& p : found) {
    const double d = std::hypot(p.x - guess[0], p.y - guess[1]);
    if (d < best) {
      best = d;
      chosen = p;
    }
  }
  guess[0] = chosen.x;
  guess[1] = chosen.y;
  guess[2] = chosen.z;
  status = 0;
}

void Line_Transform_Setup(int line, int curve, double x, double y, double z, int& status) {
  status = 1;
  Line_Placement.on = 0;
  const int highestLine = Drawing_Counts.highest(yv::kLineClass);
  if (line == 0 || std::abs(line) > highestLine || !curveExists(curve)) return;
  int p1 = 0, p2 = 0;
  double l1[3] = {}, l2[3] = {};
  Get_Line_Ends(std::abs(line), p1, p2, l1[0], l1[1], l1[2], l2[0], l2[1], l2[2]);
  if (p1 <= 0) return;
  const std::vector<yv::sweep::Path_Row> path = yv::sweep::collectPath(curve);
  if (path.size() < 2) return;
  const Vec c1 = path.front().p, c2 = path.back().p;
  for (double v : {l1[0], l1[1], l2[0], l2[1], c1.x, c1.y, c2.x, c2.y, x, y, z})
    if (!inRange(v)) return;
  const double lineAngle = std::atan2(l2[1] - l1[1], l2[0] - l1[0]);
  const double curveAngle = std::atan2(c2.y - c1.y, c2.x - c1.x);
  if (std::hypot(l2[0] - l1[0], l2[1] - l1[1]) < 1e-9 ||
      std::hypot(c2.x - c1.x, c2.y - c1.y) < 1e-9)
    return;
  const double turn = lineAngle - curveAngle, co = std::cos(turn), si = std::sin(turn);
  double* m = Line_Placement.matrix;
  const double rows[16] = {co, -si, 0, x - (co * c1.x - si * c1.y),
                           si, co,  0, y - (si * c1.x + co * c1.y),
                           0,  0,   1, z - c1.z,
                           0,  0,   0, 1};
  for (int i = 0; i < 16; ++i) m[i] = rows[i];
  Line_Placement.on = 1;
  status = 0;
}

void Apply_Line_Placement(int firstPoint) {
  if (Line_Placement.on == 0) return;
  Line_Placement.on = 0;
  const double* m = Line_Placement.matrix;
  for (int p = std::max(firstPoint, 1); p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    const double tx = m[0] * x + m[1] * y + m[2] * z + m[3];
    const double ty = m[4] * x + m[5] * y + m[6] * z + m[7];
    const double tz = m[8] * x + m[9] * y + m[10] * z + m[11];
    Put_Point_Xyz(p, tx, ty, tz);
  }
}
