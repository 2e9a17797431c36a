#pragma once
// The steps of the point input that turn a given position into a point: the
// entity snaps, the relative snaps and the free position, shared by the
// engine of the point input and its snap files.

namespace yv::snap {

// Snap modes (the current and default snap mode words of the pen state).
inline constexpr int kFree = 0, kFirstEntitySnap = 5, kLineEnd = 5, kMiddle = 6, kPerpendicular = 7,
                     kFraction = 8, kQuadrant = 9, kIntersection = 10, kLinePlane = 11,
                     kSymbolPoint = 12, kLineCurve = 13, kOffset = 14, kFootOrTangent = 15,
                     kParallel = 16, kAxisConstraint = 17, kGridSwitch1 = 18, kGridSwitch2 = 19,
                     kMidpointOfTwo = 20, kCorner = 21, kDistance = 22, kLevelOrPlumb = 23,
                     kLastEntitySnap = 27, kNoGrid = 28, kWithGrid = 29;
// Key statuses of a reading.
inline constexpr int kPosition = 1, kMiddleButton = 2, kCancelled = 4;
inline constexpr double kStoreTolerance = -0.01;
inline constexpr double kNearFactor = 2.0;  // pick sizes of the nearest-point search
inline constexpr int kNoPointMessage = 171, kNotThisEntityMessage = 803, kNotValidMessage = 130;

// What a step made of the position.
enum class Outcome {
  kPoint,      // a point of the drawing (number) or a free position: the result
  kFailed,     // no snap: the failure step
  kNotFound,   // "no point": message 171, then the failure step
  kNext,       // not this step's mode: the next step decides
  kReadAgain,  // the position is refused: read a new one
  kHandBack,   // the command carries the mode out: end with the position
  kCancelled,  // the user cancelled a further reading (status 4)
};

// The position being resolved and what the input knows about it.
struct Snap_Input {
  double x = 0.0, y = 0.0, z = 0.0;
  int key = kPosition;
  int mode = kFree;
  int number = 0;              // the point found or stored, 0 none
  double previous[3] = {};     // the last point before this input
  bool intersection = false;   // every position is an intersection first
  bool symbolSnapped = false;  // mode 14 starts from a symbol's snap point
};

// Modes 5 to 9 on the entity at (or nearest) the position.
Outcome entitySnap(Snap_Input& in);
// Modes 11 and 13: the nearest line met with a picked plane or curve.
Outcome lineMeetsPicked(Snap_Input& in);
// Modes 14 and 20 to 23: points placed from existing ones.
Outcome relativeSnap(Snap_Input& in);
// Modes 15 and 16: the construction from the previous point.
Outcome constructionSnap(Snap_Input& in);
// The existing point or meeting point of two lines within twice the pick
// size; the position moves onto it. 0 when none.
int pointNear(double& x, double& y, double& z);
// Stores the position as a point (an existing point within the coincidence
// tolerance is taken instead) and keeps its number.
Outcome storeResult(Snap_Input& in);
// The pick of a snap leaves its find marked: the snap only reads it, so
// the mark is taken off again.
void unmarkFind(int kind, int number);
// A further position read by the snap (its key; the pick mode set to 0).
int readPosition(double& x, double& y, double& z);

}  // namespace yv::snap
