#pragma once
// The points of an animation path curve as the frames take them: its drawn
// chord points, or a given number of points spaced evenly along them.
#include <vector>

#include "solids/animation_frames.h"

namespace yv::animation {
// Kind 0: the curve's drawn points; kind 1: `count` points along its length,
// the first and the last included.
std::vector<Point3> pathPoints(int curve, int kind, int count);
// The drawn points resampled into count points evenly along their length.
std::vector<Point3> evenlySpaced(const std::vector<Point3>& drawn, int count);
}  // namespace yv::animation
