#pragma once
// The baseline TIFF layout the drawing window's pictures were first written
// in (8 bits in each of three samples, uncompressed, one strip, "II"
// order): pictures of that layout still read and show.
#include <cstdint>
#include <string>
#include <vector>

namespace yv::tiff {
// The bytes of the file for pixels 0x00RRGGBB, row after row from the top.
std::vector<std::uint8_t> rgbFileBytes(const std::vector<std::uint32_t>& pixels, int width,
                                       int height);
// The picture's size for a window client area of w x h reduced by the
// factor: the area less 4 pixels each way, divided, the width brought down
// to a multiple of 4 and the height scaled by the same ratio.
void reducedSize(int w, int h, int factor, int& width, int& height);
}  // namespace yv::tiff
