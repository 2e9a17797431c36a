/*
 * Works out where the camera looks: a target ahead of each path point, and a point raised along
 * the up direction.
 */
#include "solids/camera_path.h"

#include <cmath>
#include <cstddef>

namespace yv::camera {

namespace {
constexpr double kNoLength = 1e-12;
}

std::vector<Point3> lookAheadTargets(const std::vector<Point3>& path, double lookAhead) {
  std::vector<Point3> targets;
  // The direction carries over where no new one exists: the last point and coincident points reuse
  // the previous one, and a lone point looks along +x.
  double d[3] = {1, 0, 0};
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i + 1 < path.size()) {
      const double v[3] = {path[i + 1].x - path[i].x, path[i + 1].y - path[i].y,
                           path[i + 1].z - path[i].z};
      const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      if (length > kNoLength)
        for (int c = 0; c < 3; ++c) d[c] = v[c] / length;
    }
    targets.push_back(
        {path[i].x + lookAhead * d[0], path[i].y + lookAhead * d[1], path[i].z + lookAhead * d[2]});
  }
  return targets;
}

Point3 raised(const Point3& p, const double* up, double height) {
  const double length = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
  if (length <= kNoLength) return p;
  // Dividing by the length lets up have any size: up (0, 0, 2) with height 10 gives k = 5 and
  // raises z by 10.
  const double k = height / length;
  return {p.x + k * up[0], p.y + k * up[1], p.z + k * up[2]};
}

}  // namespace yv::camera
