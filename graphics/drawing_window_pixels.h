#pragma once
// For tests: what the off-screen picture holds (the drawing window's own
// pixels: yv::test::drawingWindowPixels, gui/drawing_test_input.h).
#include <cstdint>
#include <vector>

namespace yv::test {
// The pixels of the off-screen picture (the backing store), 0x00RRGGBB, row
// by row from the top, with its width and height; empty while there is none.
std::vector<std::uint32_t> offscreenPixels(int& width, int& height);
}  // namespace yv::test
