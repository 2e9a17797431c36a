#include <algorithm>
#include <cstring>

#include "base/box_styles.h"
#include "base/file_reading.h"
#include "base/system_hooks.h"
#include "output/picture_reading.h"

namespace {

std::uint32_t little(const std::string& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

}  // namespace

Raster_Bitmap imgReadBmpPicture(Picture_File& file) {
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  const std::string& b = file.bytes;
  if (b.size() < kFileHeader + kInfoHeader) return {};
  const std::uint32_t offBits = little(b, 10, 4), infoSize = little(b, 14, 4);
  const auto width = static_cast<std::int32_t>(little(b, 18, 4));
  const auto height = static_cast<std::int32_t>(little(b, 22, 4));
  const int bitCount = static_cast<int>(little(b, 28, 2));
  const std::uint32_t compression = little(b, 30, 4), used = little(b, 46, 4);
  if (compression != 0) {
    yv::above::showBox("BMP Compression unimplemented", "", yv::box::IconInformation);
    return {};
  }
  // Rows are stored bottom row first, or top row first for a negative height.
  const bool topDown = height < 0;
  const long long rows = topDown ? -static_cast<long long>(height) : height;
  Raster_Bitmap bitmap;
  if (width <= 0 || rows <= 0 || rows > (1 << 30) || infoSize < kInfoHeader ||
      !imgCreateDIB(bitmap, width, static_cast<int>(rows), bitCount))
    return {};
  const std::uint32_t colours = used != 0       ? std::min<std::uint32_t>(used, 256)
                                : bitCount == 1 ? 2
                                : bitCount == 4 ? 16
                                : bitCount == 8 ? 256
                                                : 0;
  const std::size_t colourAt = kFileHeader + infoSize;
  if (bitCount < 24) {
    if (colourAt + 4ull * colours > b.size()) return {};
    for (std::uint32_t i = 0; i < colours; ++i)
      bitmap.colours.push_back(little(b, colourAt + 4 * i, 4) & 0xFFFFFFu);
  }
  // A file row is padded to 4 bytes and holds the file's whole width.
  const std::size_t fileRow = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(bitCount, bitmap.width));
  const std::size_t stored = std::min(fileRow, rowBytes);
  for (long long r = 0; r < rows; ++r) {
    const std::size_t at = offBits + static_cast<std::size_t>(r) * fileRow;
    if (at > b.size() || b.size() - at < stored) return {};  // the file ends early
    const long long target = topDown ? rows - 1 - r : r;
    std::memcpy(bitmap.bits.data() + static_cast<std::size_t>(target) * rowBytes, b.data() + at,
                stored);
  }
  return bitmap;
}

Raster_Bitmap imgLoadPicture(const std::string& name) {
  Picture_File file;
  if (!yv::readWholeFile(name, file.bytes)) return {};
  // Pictures stored inside a picture container are not read here: the
  // file itself is the picture.
  std::uint8_t mark[2];
  if (file.read(mark, 2) != 2) return {};
  if (mark[0] == 'B' && mark[1] == 'M') return imgReadBmpPicture(file);
  bool swap = false;
  std::uint32_t ifd = 0;
  if (!imgTiffHeader(file, name.c_str(), mark[0] | (mark[1] << 8), swap, ifd)) return {};
  return imgTiffReadDirectory(file, swap, ifd);
}
