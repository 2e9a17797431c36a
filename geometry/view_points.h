#pragma once
// Model points from view points: a position picked in a view is carried back
// through the view and, in a parallel view, slid along the line of sight onto
// the drawing plane; in a plain view it is dropped onto the drawing plane; an
// axis lock of the point input keeps it on the line through the lock's
// reference point along one local axis. State: Drawing_Plane
// (geometry/view_records.h).

namespace yv {
// Axis locks of the point input: 11 + k moves the next point along local
// axis k (1 x, 2 y, 3 z) from the reference point.
inline constexpr int kAxisLockX = 12;
inline constexpr int kAxisLockY = 13;
inline constexpr int kAxisLockZ = 14;
}  // namespace yv

// View position (x, y) with depth z -> model point, in place.
void Unproject_To_Drawing_Plane(double& x, double& y, double& z);
// Unproject_To_Drawing_Plane, then the axis lock.
void View_Point_To_Model(double& x, double& y, double& z);
// Device pixel position -> world position (z from the drawing plane).
void Device_To_Model_Point(double& x, double& y, double& z);
// Moves the point along its line of sight onto the local plane z = level; the
// result is in local coordinates. Returns 0, or 1 when the line of sight runs
// parallel to the level (or the point is the eye): the point is then left as
// it was.
int Project_To_Level(double& x, double& y, double& z, double level);

namespace yv {
// The drawing plane back to z = 0, off, no levels.
void resetDrawingPlane();
}  // namespace yv
