#pragma once
// The frames of one keyframed symbol: per frame a position (or the
// no-movement or hidden mark), three rotation angles and three scales,
// from its keyframe rows. Consecutive rows share a frame: the last of a
// row is the first of the next.
#include <array>
#include <functional>
#include <vector>

#include "solids/animation_keyframes.h"

namespace yv::animation {
inline constexpr double kNoMovement = -1e16, kHiddenFrame = -1e19;
inline constexpr int kMaxFrames = 999, kTooManyPoints = 3517;
inline constexpr int kHiddenRow = 1000;

// A frame position moves the symbol when its x is above -1e15 and hides
// it when its x is below -1e18.
inline bool movesSymbol(double x) { return x > -1e15; }
inline bool hidesSymbol(double x) { return x < -1e18; }

struct Frame_Values {
  double position[3] = {kNoMovement, kNoMovement, kNoMovement};
  double angles[3] = {0.0, 0.0, 0.0};
  double scales[3] = {1.0, 1.0, 1.0};
};

using Point3 = std::array<double, 3>;
// The points of a path curve: kind 0 its drawn points (count not used);
// kind 1 `count` points spaced along its length, both ends included.
using Path_Points = std::function<std::vector<Point3>(int curve, int kind, int count)>;

// Where the symbol starts: its own angles and scales (x, y, z).
struct Frame_Start {
  double angles[3] = {0.0, 0.0, 0.0};
  double scales[3] = {1.0, 1.0, 1.0};
};

// The frame count of a row without path or with the path's points.
int rowFrames(const Keyframe_Row& row, int framesPerUnit, const Path_Points& path);

// The frames of the rows (at most 999); status 0, or kTooManyPoints when a
// path gives more than 999 points.
int symbolFrames(const Keyframe_Row* rows, int rowCount, const Frame_Start& start,
                 int framesPerUnit, const Path_Points& path, std::vector<Frame_Values>& frames);
}  // namespace yv::animation
