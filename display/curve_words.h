#pragma once
// The stored words of a curve's chain and the bulge codes of its arc
// pieces.
//
// A word 1 .. 50000000 or -1 .. -50000000 names a point (a change of sign
// between two point words lifts the pen); 50000001 .. 349999999 ends an arc
// at point w - 50000000, and the next word gives the arc's centre point or,
// from 350000000 on, its bulge code as 370000000 + k.

namespace yv::curve_words {
inline constexpr int kPointLimit = 50000000;
inline constexpr int kArcEndBase = 50000000;
inline constexpr int kMarkerFrom = 350000000;
inline constexpr int kBulgeBase = 370000000;
inline constexpr int kBulgeUnit = 10000000;  // code of a bulge of 1 (half a turn)
inline constexpr int kStraightBelow = 5000;  // smaller codes draw a straight piece
inline constexpr int kClampLow = 1000, kClampHigh = 19999000;
inline constexpr double kFullTurnBelow = 0.0001;  // sweep taken as a whole turn
inline bool isPoint(int w) { return w != 0 && w >= -kPointLimit && w <= kPointLimit; }
inline bool isArcEnd(int w) { return w > kArcEndBase && w < kMarkerFrom; }
inline bool isMarker(int w) { return w >= kMarkerFrom; }
// The size of a word: the point a point word names. The lowest int, a word
// of no kind, stays below 0 instead of overflowing.
inline int pointOf(int w) {
  return static_cast<int>(w < 0 ? 0u - static_cast<unsigned>(w) : static_cast<unsigned>(w));
}
}  // namespace yv::curve_words

// Mode 1 encodes the bulge (tan of a quarter of the sweep, positive counter-
// clockwise) as a marker word; any other mode decodes the word into it.
void Bulge_Code(int mode, double& bulge, int& word);
// The marker word of the reversed arc (370000000 - k).
int Reverse_Curve_Marker(int word);
// The centre (cx, cy, cz) of the arc from start to end with bulge code k
// (clamped to 1000 .. 19999000 in size); cz is the mean of the two z.
void Arc_Centre_From_Bulge(double sx, double sy, double sz, double ex, double ey, double ez,
                           double& cx, double& cy, double& cz, int code);
// The bulge code of the arc from s to e about c (points of three reals). A
// sweep below 0.0001 is a whole turn: full 1 and mid the point on the
// perpendicular through the chord's middle at the chord's length.
void Arc_Bulge_Code(const double* s, const double* e, const double* c, int& full, double* mid,
                    int& code);
