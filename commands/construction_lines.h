#pragma once
// Construction lines: horizontal, vertical, at a typed angle, parallel to a
// picked line, or parallel to it at a typed distance; each through a point
// as a practically infinite line or as a segment between the feet of two
// further points.

namespace yv::construction {
// Kind k 1 to 12: direction type (k + 1) / 2, an even kind the infinite form.
inline constexpr int kHorizontal = 1, kVertical = 2, kNoDirection = 3, kAtAngle = 4, kParallel = 5,
                     kParallelAtDistance = 6;
inline constexpr int kFirstKind = 1, kLastKind = 12;
inline constexpr int kAnglePrompt = -1030, kDistancePrompt = 1463, kSideMessage = 388,
                     kPointMessage = 1486, kSegmentMessage = 1484;
inline constexpr double kAngleLimit = 360.0;
}  // namespace yv::construction

struct Construction_Lines_Record {
  double distance = 10.0;  // of the lines at a distance from a picked line
};
extern Construction_Lines_Record Construction_Lines_Settings;

// Adds lines of one kind until the user cancels; angle is the kept angle of
// the lines at an angle (degrees, read and written).
void Construction_Lines(int kind, double& angle);
