#pragma once
// What makes two entities of one class the same entity in a save that
// drops duplicates: their words with every reference through the new
// numbers of the save, their point lists and their extents.
#include <cstdint>
#include <vector>

namespace yv::drawing {
struct Entity_Key {
  std::vector<std::int64_t> words;  // integer words, references renumbered, point lists, texts
  std::vector<double> reals;        // reals compared exactly
  double extents[6] = {};
  bool operator==(const Entity_Key&) const = default;
};
// The key of curve, circle, plane or dimension n (classes 3, 4, 6, 7); the
// classes it refers to must be numbered already.
Entity_Key entityKey(int cls, int n);
// Equal words and reals, and extents equal within tolerance.
bool sameEntity(const Entity_Key& a, const Entity_Key& b, double tolerance);
}  // namespace yv::drawing
