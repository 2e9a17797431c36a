#pragma once
// Edits of a plane's outline word list (the chain's words without the
// closing 0): positive points for straight edges; a negated point and the
// piece word after it (a circle number, a bulge code 370000000 + k, a
// negated curve number, or the jump -32000 / -32300) for the other pieces.
// Positions are indexes into the list; a "point index" names a point word.
#include <functional>
#include <vector>

namespace yv::outline_edit {
using Words = std::vector<int>;
inline constexpr int kJump = -32000, kHiddenJump = -32300;
inline constexpr int kNone = -1;

// Whether the piece word names a jump, a curve (negated curve number) or a
// circle (a circle number below the bulge codes).
bool isJump(int piece);
bool isCurvePiece(int piece);
bool isCirclePiece(int piece);

// The indexes of the point words, in order.
std::vector<int> pointIndexes(const Words& w);
// The index of the first point word naming p (written either way), or kNone.
int findPoint(const Words& w, int p);
// The point index after which an edit between points a and b goes: the one
// met first along the outline; kNone when either is missing. With
// closingEdge, a pair of the first point and one that does not follow it
// is the closing edge: the edit goes after the other point.
int insertionPoint(const Words& w, int a, int b, bool closingEdge);
// The index just past point index i and its piece word.
int pastPoint(const Words& w, int i);
// The point index after point index i (kNone at the end).
int nextPoint(const Words& w, int i);
// The last point word's point (0 for an empty list).
int lastPoint(const Words& w);

// Places the points after point index i, in order.
void insertPoints(Words& w, int i, const std::vector<int>& points);
// Writes point index i with the given piece word (0: a straight edge);
// returns the piece word it had (0 for a straight edge).
int setPiece(Words& w, int i, int piece);
// A hole of new points joined at point index i: a jump to the first, the
// others, the first again, and a jump back to the point at i.
void insertHoleOfPoints(Words& w, int i, const std::vector<int>& points);
// The words of a hole (its first point jumped to, the rest following)
// appended, closed with its first point when needed, and the jump back to
// the outline's last point.
void appendHole(Words& w, const Words& hole, int jump);
// Drops the first occurrence of p (with its piece word); a later occurrence
// becomes the point that followed the first. false when p is not there.
bool removePoint(Words& w, int p);
// The first negated point (index i, its piece word at i + 1) that the test
// accepts, written back as a straight edge; kNone when there is none.
int straightenPiece(Words& w, const std::function<bool(const Words&, int i)>& matches);
// The point before point index i (the previous point word; 0 for the first).
int pointBefore(const Words& w, int i);
}  // namespace yv::outline_edit
