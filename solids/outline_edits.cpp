#include "solids/outline_edits.h"

#include <cstdlib>

#include "database/point_operations.h"

namespace yv::outline_edit {
namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

bool isJump(int piece) { return piece == kJump || piece == kHiddenJump; }
bool isCurvePiece(int piece) { return piece < 0 && !isJump(piece); }
bool isCirclePiece(int piece) { return piece > 0 && piece < kOutlineFarWord; }

std::vector<int> pointIndexes(const Words& w) {
  std::vector<int> points;
  for (int i = 0; i < static_cast<int>(w.size()); ++i) {
    const int word = w[at(i)];
    if (word == 0 || std::abs(word) >= kOutlineFarWord || isJump(word)) continue;
    points.push_back(i);
    if (word < 0) ++i;  // its piece word is not a point
  }
  return points;
}

int findPoint(const Words& w, int p) {
  for (int i : pointIndexes(w))
    if (std::abs(w[at(i)]) == p) return i;
  return kNone;
}

int insertionPoint(const Words& w, int a, int b, bool closingEdge) {
  const int ia = findPoint(w, a), ib = findPoint(w, b);
  if (ia == kNone || ib == kNone) return kNone;
  const std::vector<int> points = pointIndexes(w);
  if (closingEdge && points.size() > 1 && (points[0] == ia || points[0] == ib)) {
    const int other = points[0] == ia ? ib : ia;
    if (points[1] != other) return other;
  }
  return std::min(ia, ib);
}

int pastPoint(const Words& w, int i) { return i + (w[at(i)] < 0 && at(i + 1) < w.size() ? 2 : 1); }

int nextPoint(const Words& w, int i) {
  for (int j : pointIndexes(w))
    if (j > i) return j;
  return kNone;
}

int lastPoint(const Words& w) {
  const std::vector<int> points = pointIndexes(w);
  return points.empty() ? 0 : std::abs(w[at(points.back())]);
}

void insertPoints(Words& w, int i, const std::vector<int>& points) {
  w.insert(w.begin() + pastPoint(w, i), points.begin(), points.end());
}

int setPiece(Words& w, int i, int piece) {
  int old = 0;
  if (w[at(i)] < 0 && at(i + 1) < w.size()) {
    old = w[at(i + 1)];
    w.erase(w.begin() + i + 1);
  }
  w[at(i)] = std::abs(w[at(i)]);
  if (piece == 0) return old;
  w[at(i)] = -w[at(i)];
  w.insert(w.begin() + i + 1, piece);
  return old;
}

void insertHoleOfPoints(Words& w, int i, const std::vector<int>& points) {
  if (points.empty()) return;
  Words hole{-points.front(), kJump};
  hole.insert(hole.end(), points.begin() + 1, points.end());
  if (points.size() > 1) hole.push_back(points.front());
  hole.push_back(-std::abs(w[at(i)]));
  hole.push_back(kJump);
  w.insert(w.begin() + pastPoint(w, i), hole.begin(), hole.end());
}

void appendHole(Words& w, const Words& hole, int jump) {
  const std::vector<int> points = pointIndexes(hole);
  if (points.empty()) return;
  const int back = lastPoint(w);
  const int first = std::abs(hole[at(points.front())]);
  Words words{-first, jump};
  // The hole's own first piece word (an arc into its first point) has no
  // edge to follow: the jump takes its place.
  words.insert(words.end(), hole.begin() + pastPoint(hole, points.front()), hole.end());
  if (lastPoint(words) != first) words.push_back(first);
  if (back != 0) {
    words.push_back(-back);
    words.push_back(jump);
  }
  w.insert(w.end(), words.begin(), words.end());
}

bool removePoint(Words& w, int p) {
  const int i = findPoint(w, p);
  if (i == kNone) return false;
  const int after = nextPoint(w, i);
  const int follower = after == kNone ? 0 : std::abs(w[at(after)]);
  const bool wasFirst = pointIndexes(w).front() == i;
  w.erase(w.begin() + i, w.begin() + pastPoint(w, i));
  // A later occurrence (the closing word) takes the follower's place.
  for (int j : pointIndexes(w)) {
    if (std::abs(w[at(j)]) != p || follower == 0) continue;
    w[at(j)] = w[at(j)] < 0 ? -follower : follower;
    break;
  }
  // The new first point starts the outline: no piece runs into it.
  if (wasFirst && !w.empty() && w.front() < 0) setPiece(w, 0, 0);
  return true;
}

int straightenPiece(Words& w, const std::function<bool(const Words&, int i)>& matches) {
  for (int i : pointIndexes(w)) {
    if (w[at(i)] >= 0 || at(i + 1) >= w.size() || isJump(w[at(i + 1)])) continue;
    if (!matches(w, i)) continue;
    setPiece(w, i, 0);
    return i;
  }
  return kNone;
}

int pointBefore(const Words& w, int i) {
  int before = 0;
  for (int j : pointIndexes(w)) {
    if (j >= i) break;
    before = std::abs(w[at(j)]);
  }
  return before;
}

}  // namespace yv::outline_edit
