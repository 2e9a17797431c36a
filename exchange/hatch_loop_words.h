#pragma once
// Appending to a loop's word list within its limit.
#include <cmath>
#include <vector>

#include "exchange/hatch_loops.h"

namespace yv::hatch_words {

inline bool isArc(const Rdwg_Hatch_Edge& e) {
  return e.kind == yv::hatch_edge::kArc || e.kind == yv::hatch_edge::kArcReversed;
}
inline int circleWord(const Rdwg_Hatch_Edge& e) {
  return e.kind == yv::hatch_edge::kArcReversed ? -e.third : e.third;
}
inline int freeWords(const std::vector<int>& words) {
  return kHatchLoopWords - static_cast<int>(words.size());
}
inline void put(std::vector<int>& words, int w) {
  if (freeWords(words) > 0) words.push_back(w);
}
// An arc from a to b as (a, -b, circle), written only when all three fit.
inline void putArc(std::vector<int>& words, int a, int b, int circle) {
  if (freeWords(words) < 3) return;
  words.push_back(a);
  words.push_back(-b);
  words.push_back(circle);
}
// The 2D distance between two stored points.
inline double pointDistance(int p, int q) {
  double a[3], b[3];
  yv::dxfStoredPoint(std::abs(p), a);
  yv::dxfStoredPoint(std::abs(q), b);
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

}  // namespace yv::hatch_words
