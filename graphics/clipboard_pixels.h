#pragma once
// For tests: what the clipboard holds.
#include <cstdint>
#include <vector>

namespace yv::test {
// The clipboard's bitmap (0x00RRGGBB), row by row from the top, with its
// width and height, as a program reading the clipboard takes it; empty when
// it holds none or another window has it open.
std::vector<std::uint32_t> clipboardPixels(int& width, int& height);
}  // namespace yv::test
