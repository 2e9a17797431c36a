#pragma once
// Tying picked symbols to one point, to two points (fitted between them) or
// to an equal distance from a point, so that they follow the points when the
// geometry changes.

namespace yv::symbol_associate {
inline constexpr int kOnePoint = 0, kTwoPoints = 1, kEqualDistance = 2;
// The Symbol > Options options that reach the command: the option minus 3
// is the mode.
inline constexpr int kFirstOption = 3, kLastOption = 5;
inline constexpr int kPointMessage = 298, kEqualMessage = 297, kEqualMessage2 = 284;
inline constexpr int kOffsetPrompt = 984, kMarkTitle = 2184, kMarkFirstItem = 2094;
inline constexpr int kAskOffset = 821, kTypedOffset = 535;
// Added to a tie point: that end is not moved by the offset.
inline constexpr int kUnmovedEnd = 1600000;
// The ends the offset moves in two-point mode (the option list's items).
inline constexpr int kMoveBoth = 1, kMoveFirst = 2, kMoveSecond = 3;
}  // namespace yv::symbol_associate

// The last answer to whether a one-point tie gets an offset.
struct Associate_State {
  int offsetAnswer;
};
extern Associate_State Associate_Settings;

// Mode 0 one point, 1 two points, 2 equal distance from a point; symbols
// are picked until a pick is cancelled.
void Associate_Symbols_Command(int mode);
bool Associate_Symbols_Built(int mode);
// The insertion point of a symbol tied to two points: the first point,
// moved towards the second by the offset unless the first end is marked.
void Tied_Insertion_Point(double x1, double y1, double x2, double y2, double offset,
                          bool firstMarked, double& x, double& y);
