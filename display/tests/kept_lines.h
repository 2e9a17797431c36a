#pragma once
// What the display device holds of the lines drawn so far, for tests that
// compare two ways of drawing them: the pieces and points kept in its line
// batch, the points waiting in its polyline buffer, and the memory
// window's pixels.
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "graphics/device_internal.h"
#include "graphics/line_batch.h"

namespace yv::test {

struct Kept_Lines {
  std::vector<std::tuple<int, int, bool>> pieces;  // first point, count, line
  std::vector<int> points;                         // x, y of each kept point
  std::vector<int> buffer;  // x, y of each point waiting in the polyline buffer
};

inline Kept_Lines keptLinesNow() {
  Kept_Lines k;
  for (const pl::LinePiece& p : Line_Batch_State.pieces)
    k.pieces.emplace_back(p.first, p.count, p.line);
  for (const pl::Point& p : Line_Batch_State.points) k.points.insert(k.points.end(), {p.x, p.y});
  for (int i = 0; i < Device_State.lineCount; ++i) {
    k.buffer.push_back(Device_State.lineX[static_cast<std::size_t>(i)]);
    k.buffer.push_back(Device_State.lineY[static_cast<std::size_t>(i)]);
  }
  return k;
}

// The lines kept and the pixels of one way the same as of the other, which
// lit more than a few pixels.
inline void expectSameLinesAndPixels(const Kept_Lines& kept, const std::vector<unsigned>& pixels,
                                     const Kept_Lines& otherKept,
                                     const std::vector<unsigned>& otherPixels) {
  EXPECT_EQ(kept.pieces, otherKept.pieces);
  EXPECT_EQ(kept.points, otherKept.points);
  EXPECT_EQ(kept.buffer, otherKept.buffer);
  int lit = 0;
  for (unsigned p : otherPixels) lit += p != otherPixels.front() ? 1 : 0;
  EXPECT_GT(lit, 1000);
  EXPECT_TRUE(pixels == otherPixels);
}

// The memory window's pixels, row by row.
inline std::vector<unsigned> windowPixels(int width, int height) {
  const pl::SurfacePtr window = yv::device::memoryWindowSurface();
  std::vector<unsigned> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(window->pixel(x, y));
  return pixels;
}

}  // namespace yv::test
