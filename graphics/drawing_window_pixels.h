#pragma once
// For tests: what the drawing window shows.
#include <cstdint>
#include <vector>

namespace yv::test {
// The drawing window's pixels (0x00RRGGBB), row by row from the top, with
// its width and height; empty without a drawing window.
std::vector<std::uint32_t> drawingWindowPixels(int& width, int& height);
// The pixels of the off-screen picture (the backing store) in the same form;
// empty while there is none.
std::vector<std::uint32_t> offscreenPixels(int& width, int& height);
}  // namespace yv::test
