#pragma once
// The BMP reader without any OpenGL: a file into RGB pixels, rows bottom-up.
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

// The largest picture the readers take, in pixels: bigger ones are refused
// before any memory is claimed for them.
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 26;
// The most memory the decoding of one picture may take, whatever its pixel
// count: bytesPerPixel counts what the reader keeps of a pixel (its result)
// and what the decoder gives of it (one byte for each component).
constexpr std::int64_t kMaxDecodeBytes = std::int64_t{256} << 20;
inline bool decodeFits(std::int64_t width, std::int64_t height, int bytesPerPixel) {
  return width > 0 && height > 0 && width * height <= kMaxImagePixels &&
         width * height * bytesPerPixel <= kMaxDecodeBytes;
}

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width x height x 3: red, green, blue
};

// False, with a line on the standard error stream, when the file cannot be
// opened, is no BMP file, or holds a picture this reader does not decode
// (a depth other than 1, 4, 8, 24 or 32 bits, a compression other than none,
// RLE8 and RLE4, sizes the file cannot hold, runs or moves that leave the
// picture).
bool readBmpPicture(const std::string& fileName, RgbPicture& picture);

}  // namespace vz
