// The BMP file of a picture: file header, bitmap header, colours below 24
// bits and the rows bottom row first, each padded to 4 bytes.
#include <algorithm>
#include <cerrno>
#include <new>

#include "base/safe_replace.h"
#include "output/image_writers.h"

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14, kInfoHeaderBytes = 40;

}  // namespace

std::string imgBmpFileBytes(const std::vector<std::uint8_t>& buffer, const Image_Description& d,
                            const Palette_Words& palette) {
  const bool trueColour = d.bitsPerPixel >= 24;
  // The palette holds three runs of equal length, so 768 words give 256 colours; from 24 bits up
  // it is ignored and no table is written.
  const std::uint32_t colours = trueColour ? 0 : static_cast<std::uint32_t>(palette.size() / 3);
  // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
  // 32 = 4 words, so 16 bytes.
  const std::size_t fileRow =
      (static_cast<std::size_t>(d.bitsPerPixel) * static_cast<std::size_t>(d.width) + 31) / 32 * 4;
  const auto rows = static_cast<std::size_t>(d.height);
  const auto imageBytes = static_cast<std::uint32_t>(fileRow * rows);
  const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + 4 * colours;
  std::string out;
  out.reserve(pixelOffset + imageBytes);
  out += "BM";
  imgPut32(out, pixelOffset + imageBytes);
  imgPut32(out, 0);  // the two reserved words
  imgPut32(out, pixelOffset);
  imgPut32(out, kInfoHeaderBytes);
  imgPut32(out, static_cast<std::uint32_t>(d.width));
  imgPut32(out, static_cast<std::uint32_t>(d.height));
  imgPut16(out, 1);
  imgPut16(out, static_cast<std::uint32_t>(d.bitsPerPixel));
  imgPut32(out, 0);  // not compressed
  imgPut32(out, imageBytes);
  imgPut32(out, static_cast<std::uint32_t>(d.xPixelsPerMetre));
  imgPut32(out, static_cast<std::uint32_t>(d.yPixelsPerMetre));
  imgPut32(out, colours);
  // A negative count becomes a huge unsigned value, so like any count above the table size it is
  // written as 0, which means that all colours matter.
  imgPut32(out, static_cast<std::uint32_t>(d.coloursImportant) <= colours
                    ? static_cast<std::uint32_t>(d.coloursImportant)
                    : 0);
  for (std::uint32_t i = 0; i < colours; ++i) {
    // The file wants blue, green, red and a zero byte, while the palette keeps all reds first,
    // then greens, then blues.
    out.push_back(static_cast<char>(palette[2 * colours + i]));
    out.push_back(static_cast<char>(palette[colours + i]));
    out.push_back(static_cast<char>(palette[i]));
    out.push_back(0);
  }
  const auto rowBytes = static_cast<std::size_t>(d.rowBytes);
  // Buffer rows may be longer or shorter than file rows: the surplus is cut, a shortfall filled
  // with zeros. Rows keep their order, so the buffer must already start with the bottom row.
  const std::size_t kept = std::min(rowBytes, fileRow);
  for (std::size_t r = 0; r < rows; ++r) {
    out.append(reinterpret_cast<const char*>(buffer.data() + r * rowBytes), kept);
    out.append(fileRow - kept, '\0');
  }
  return out;
}

int imgWriteBmp(const std::vector<std::uint8_t>& buffer, const char* name,
                const Image_Description& d, const Palette_Words& palette) {
  if (buffer.empty()) return 0;  // no picture: nothing to write
  // The whole file is built in memory before writing starts, so running out of memory there leaves
  // the named file untouched.
  try {
    return yv::writeWholeFileQuietly(name, imgBmpFileBytes(buffer, d, palette));
  } catch (const std::bad_alloc&) { return ENOMEM; }
}
