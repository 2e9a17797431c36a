/*
 * Turns a symbol's keyframe rows into one run of frames holding angles, scales and positions. A
 * row with a path gets its length from the points the path callback returns, a row without one
 * from its units. Angles and scales start from the caller's values and then from the targets of
 * the row before, and neighbouring rows share a frame. The frame count of a single row comes from
 * the same helpers, so both agree.
 */
#include "solids/animation_frames.h"

#include <algorithm>
#include <cstdlib>

#include "solids/direction_angles.h"

namespace yv::animation {

namespace {

bool hasPath(const Keyframe_Row& row) { return row.reference > 0; }
bool hiddenRow(const Keyframe_Row& row) { return -row.reference > kHiddenRow; }
// Units of a row without a path: its reference's size (less 1000 when hidden).
int freeUnits(const Keyframe_Row& row) {
  // Both 5 and -5 give 5 units, and a hidden row's -1005 gives 5 as well.
  const int units = std::abs(row.reference);
  return units > kHiddenRow ? units - kHiddenRow : units;
}
bool turnsAlongPath(const Keyframe_Row& row) { return row.mode == 2 || row.mode == 3; }
// Odd modes hold the target values throughout; mode 3 also turns along the path.
bool heldTargets(const Keyframe_Row& row) { return (row.mode & 1) != 0; }

// The row's path points (empty for a row without a path).
std::vector<Point3> rowPath(const Keyframe_Row& row, int framesPerUnit, const Path_Points& path) {
  if (!hasPath(row)) return {};
  if (row.pathKind == 0) return path(row.reference, 0, 0);
  int count = row.units > 0 ? row.units * framesPerUnit + 1
                            : static_cast<int>(path(row.reference, 0, 0).size());
  // Too long a row gets blank points without asking for the path; their number alone makes
  // symbolFrames refuse it.
  if (count > kMaxFrames) return std::vector<Point3>(static_cast<std::size_t>(count));
  return path(row.reference, 1, count);
}

}  // namespace

int rowFrames(const Keyframe_Row& row, int framesPerUnit, const Path_Points& path) {
  // Both ends count: 2 units of 10 frames give 21.
  if (!hasPath(row)) return freeUnits(row) * framesPerUnit + 1;
  return static_cast<int>(rowPath(row, framesPerUnit, path).size());
}

int symbolFrames(const Keyframe_Row* rows, int rowCount, const Frame_Start& start,
                 int framesPerUnit, const Path_Points& path, std::vector<Frame_Values>& frames) {
  frames.clear();
  double fromAngles[3], fromScales[3];
  std::copy(start.angles, start.angles + 3, fromAngles);
  std::copy(start.scales, start.scales + 3, fromScales);
  int first = 0;  // the row's first frame (shared with the row before)
  for (int r = 0; r < rowCount; ++r) {
    const Keyframe_Row& row = rows[r];
    const std::vector<Point3> points = rowPath(row, framesPerUnit, path);
    // Frames made by earlier rows stay in the vector on this return.
    if (points.size() > static_cast<std::size_t>(kMaxFrames)) return kTooManyPoints;
    const int n =
        hasPath(row) ? static_cast<int>(points.size()) : rowFrames(row, framesPerUnit, path);
    if (n < 1) continue;
    if (static_cast<int>(frames.size()) < first + n)
      frames.resize(static_cast<std::size_t>(std::min(first + n, kMaxFrames)));
    for (int k = 0; k < n && first + k < kMaxFrames; ++k) {
      Frame_Values& f = frames[static_cast<std::size_t>(first + k)];
      // A single frame goes straight to the target, which avoids dividing by zero. With 21 frames,
      // k = 5 gives 0.25.
      const double t = heldTargets(row) || n == 1 ? 1.0 : static_cast<double>(k) / (n - 1);
      for (int i = 0; i < 3; ++i) {
        f.angles[i] = fromAngles[i] + t * (row.angles[i] - fromAngles[i]);
        f.scales[i] = fromScales[i] + t * (row.scales[i] - fromScales[i]);
      }
      if (hasPath(row)) {
        std::copy(points[static_cast<std::size_t>(k)].begin(),
                  points[static_cast<std::size_t>(k)].end(), f.position);
      } else if (hiddenRow(row) && !(k == 0 && movesSymbol(f.position[0]))) {
        std::fill(f.position, f.position + 3, kHiddenFrame);
      }
    }
    // Turning along the path: the direction of travel's angles are added
    // to the frame's own, from the row's second frame on.
    if (hasPath(row) && turnsAlongPath(row)) {
      // Starting at zero means points repeated at the start of a path add no turn.
      double a[3] = {0.0, 0.0, 0.0};
      for (int k = 1; k < n && first + k < kMaxFrames; ++k) {
        Frame_Values& f = frames[static_cast<std::size_t>(first + k)];
        const Frame_Values& p = frames[static_cast<std::size_t>(first + k - 1)];
        double d[3];
        for (int i = 0; i < 3; ++i) d[i] = f.position[i] - p.position[i];
        // A repeated point keeps the direction the symbol had.
        if (d[0] != 0.0 || d[1] != 0.0 || d[2] != 0.0)
          Angles_From_Direction(d[0], d[1], d[2], a[0], a[1], a[2]);
        for (int i = 0; i < 3; ++i) f.angles[i] += a[i];
      }
    }
    std::copy(row.angles, row.angles + 3, fromAngles);
    std::copy(row.scales, row.scales + 3, fromScales);
    // The last frame is also the next row's first: two rows of 21 frames fill 41.
    first += n - 1;
    if (first >= kMaxFrames) break;
  }
  return 0;
}

}  // namespace yv::animation
