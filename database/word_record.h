#pragma once
// A record of 32-bit words, counted from 0, as the entity stores keep them.
// Doubles occupy two consecutive words at any word position (not always
// 8-byte aligned), so they are read and written by copy.
#include <cstdint>
#include <cstring>

namespace yv {

// Extents block (3D): x max, x min, y max, y min, z max, z min.
struct Extents_Block {
  double v[6];
};
inline constexpr double kEmptyMax = -1e14;  // an empty block's maxima
inline constexpr double kEmptyMin = 1e14;   // an empty block's minima

template <int N>
struct Word_Record {
  static constexpr int kWords = N;
  static constexpr int kBytes = 4 * N;
  std::int32_t w[N];

  double dbl(int word) const {
    double x;
    std::memcpy(&x, &w[word], sizeof x);
    return x;
  }
  void setDbl(int word, double x) { std::memcpy(&w[word], &x, sizeof x); }
  // Words from .. to-1 set to 0.
  void zero(int from, int to) {
    for (int i = from; i < to; ++i) w[i] = 0;
  }
  Extents_Block extents(int word) const {
    Extents_Block b;
    std::memcpy(b.v, &w[word], sizeof b.v);
    return b;
  }
  void setExtents(int word, const Extents_Block& b) { std::memcpy(&w[word], b.v, sizeof b.v); }
  void resetExtents(int word) {
    const Extents_Block b{{kEmptyMax, kEmptyMin, kEmptyMax, kEmptyMin, kEmptyMax, kEmptyMin}};
    setExtents(word, b);
  }
};

// A current-record area: highest number seen, number loaded, the record.
template <int N>
struct Record_Area {
  std::int32_t highestSeen;
  std::int32_t numberLoaded;
  Word_Record<N> rec;
};

}  // namespace yv
