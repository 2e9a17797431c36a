#pragma once
// The views of a walk-through and a fly-over along a path: where the eye
// stands and where it looks in each view.
#include <vector>

namespace yv::camera {
inline constexpr int kMostViews = 999;

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// The walk-through's targets: each path point plus the look-ahead along the
// direction to the next point (the last point keeps the last direction); a
// step of no length keeps the direction before it (along x at the start).
std::vector<Point3> lookAheadTargets(const std::vector<Point3>& path, double lookAhead);
// The walk-through's eye and target raised by the eye height along the
// unit up vector, so that the look stays level over the path.
Point3 raised(const Point3& p, const double* up, double height);
// The points of the path curve the views stand on: at most kMostViews, the
// rest of a longer path is not walked.
std::vector<Point3> pathViewPoints(int curve);
}  // namespace yv::camera
