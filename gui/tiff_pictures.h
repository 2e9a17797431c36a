#pragma once
// Pictures of the drawing window written as TIFF files: the window as it is
// shown, its border left out, reduced by a whole factor, 8 bits in each of
// three samples, uncompressed, in one strip (baseline TIFF, "II" order).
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

// Writes the drawing window as a TIFF file reduced by the factor (1 and
// above); 0 when written, 1 without a drawing window or when the file cannot
// be written (a file of that name stays as it was).
int gxWriteDrawingTiff(int factor, const std::string& path);
