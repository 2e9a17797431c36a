// The BMP readers: the 14-byte file header, the 40-byte information header
// (a longer one is skipped), the colour table and the rows, each row of the
// file taking its own length (padded to four bytes) and giving what fits of
// it to a row of the picture, whose width is brought down to a multiple of 4.
// Files of 16 and 32 bits a pixel become 24-bit pictures.
#include <algorithm>
#include <cstring>

#include "base/tracing.h"
#include "output/picture_containers.h"
#include "output/picture_messages.h"
#include "output/picture_reading.h"

namespace {

constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
constexpr std::size_t kPiece = 7168;
constexpr std::uint32_t kMostColours = 256;
constexpr const char* kCorrupt = "BMP file is corrupt";

// What the two entry points do differently.
struct Bmp_Rules {
  bool sizeFromFile;           // pixel count 0: the file's size after the pixels' offset
  std::uint32_t otherColours;  // colour count of other bit counts
  bool monochromeTrace;        // a 1-bit picture that cannot be made is traced
};
constexpr Bmp_Rules kFileRules{true, 256, true};
constexpr Bmp_Rules kPictureRules{false, 0, false};

struct Bmp_Header {
  std::uint32_t fileSize = 0, offBits = 0, infoSize = 0;
  long long width = 0, height = 0;
  int bitCount = 0;
  std::uint32_t compression = 0, sizeImage = 0, coloursUsed = 0;
};

std::uint32_t little(const std::uint8_t* p, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool readHeader(Picture_File& file, Bmp_Header& h) {
  std::uint8_t b[kFileHeader + kInfoHeader];
  if (!imgContainerSeek(file, 0) || imgContainerRead(b, sizeof b, 1, file) != 1) return false;
  h.fileSize = little(b + 2, 4);
  h.offBits = little(b + 10, 4);
  h.infoSize = little(b + 14, 4);
  h.width = static_cast<std::int32_t>(little(b + 18, 4));
  h.height = static_cast<std::int32_t>(little(b + 22, 4));
  h.bitCount = static_cast<int>(little(b + 28, 2));
  h.compression = little(b + 30, 4);
  h.sizeImage = little(b + 34, 4);
  h.coloursUsed = little(b + 46, 4);
  return true;
}

std::uint32_t colourCount(const Bmp_Header& h, const Bmp_Rules& rules) {
  if (h.coloursUsed != 0) return h.coloursUsed;
  switch (h.bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return rules.otherColours;
  }
}

// One row of the file into a row of the picture: bytes as they are, or
// pixels of 16 (5 bits each of red, green and blue) and 32 bits (blue,
// green, red and a spare byte) as 24-bit pixels.
using Row_Copy = void (*)(const std::uint8_t* from, std::uint8_t* to, std::size_t toBytes,
                          int width);
void copyBytes(const std::uint8_t* from, std::uint8_t* to, std::size_t toBytes, int) {
  std::memcpy(to, from, toBytes);
}
void copy16(const std::uint8_t* from, std::uint8_t* to, std::size_t, int width) {
  auto widen = [](unsigned five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); };
  for (int x = 0; x < width; ++x, from += 2, to += 3) {
    const unsigned v = from[0] | from[1] << 8;
    to[0] = widen(v & 0x1F);
    to[1] = widen(v >> 5 & 0x1F);
    to[2] = widen(v >> 10 & 0x1F);
  }
}
void copy32(const std::uint8_t* from, std::uint8_t* to, std::size_t, int width) {
  for (int x = 0; x < width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
}

struct Depth {
  int fileBits, pictureBits;
  Row_Copy copy;
};
constexpr Depth kDepths[] = {{1, 1, copyBytes},   {4, 4, copyBytes}, {8, 8, copyBytes},
                             {24, 24, copyBytes}, {16, 24, copy16},  {32, 24, copy32}};

Raster_Bitmap readBmp(Picture_File& file, const Bmp_Rules& rules) {
  Bmp_Header h;
  if (!readHeader(file, h)) {
    imgFaultBox(kCorrupt);
    return {};
  }
  if (h.compression != 0) {
    imgRefusalBox("BMP Compression unimplemented");
    return {};
  }
  const Depth* depth = std::find_if(std::begin(kDepths), std::end(kDepths),
                                    [&](const Depth& d) { return d.fileBits == h.bitCount; });
  // Rows are stored bottom row first, or top row first for a negative height.
  const bool topDown = h.height < 0;
  const long long rows = topDown ? -h.height : h.height;
  const std::uint64_t size = file.bytes.size();
  if (depth == std::end(kDepths) || h.infoSize < kInfoHeader || h.width <= 0 || rows <= 0 ||
      h.offBits > size) {
    imgFaultBox(kCorrupt);
    return {};
  }
  // The pixels the header counts must lie in the file and in the rows of
  // the picture, so that no count read from the file takes the reads past
  // either.
  const std::uint64_t fileRow = (static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
  const std::uint64_t rowsBytes = fileRow * static_cast<std::uint64_t>(rows);
  std::uint64_t count = h.sizeImage;
  if (count == 0)
    count = rules.sizeFromFile ? h.fileSize - std::min(h.fileSize, h.offBits) : rowsBytes;
  if ((count == 0 && rules.sizeFromFile) || count > size - h.offBits || count > rowsBytes) {
    imgFaultBox(kCorrupt);
    return {};
  }
  Raster_Bitmap bitmap;
  if (!imgCreateDIB(bitmap, static_cast<int>(std::min<long long>(h.width, 1 << 30)),
                    static_cast<int>(std::min<long long>(rows, 1 << 30)), depth->pictureBits)) {
    if (h.bitCount == 1 && rules.monochromeTrace) ctracePrintf("Err 2236 gxdib\n");
    imgMemoryBox("Couldn't allocate data for image");
    return {};
  }
  if (h.bitCount <= 8) {
    const std::uint32_t colours = colourCount(h, rules);
    const std::uint64_t colourAt = kFileHeader + std::uint64_t{h.infoSize};
    if (colours > kMostColours || colourAt + 4ull * colours > size) {
      imgFaultBox(kCorrupt);
      return {};
    }
    std::vector<std::uint8_t> table(4 * std::size_t{colours});
    if (!imgContainerSeek(file, static_cast<std::uint32_t>(colourAt)) ||
        imgContainerRead(table.data(), table.size(), 1, file) != 1) {
      imgFaultBox(kCorrupt);
      return {};
    }
    for (std::uint32_t i = 0; i < colours; ++i)
      bitmap.colours.push_back(little(table.data() + 4 * i, 3));
  }
  // The rows as the pieces bring them, in the file's order.
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(bitmap.bitCount, bitmap.width));
  const std::size_t stored = std::min<std::size_t>(static_cast<std::size_t>(fileRow), rowBytes);
  std::vector<std::uint8_t> line(static_cast<std::size_t>(fileRow));
  std::size_t filled = 0;
  int row = 0;
  auto take = [&](const std::uint8_t* piece, std::size_t n) {
    while (n > 0) {
      const std::size_t part = std::min(n, line.size() - filled);
      std::memcpy(line.data() + filled, piece, part);
      filled += part, piece += part, n -= part;
      if (filled < line.size()) return;
      depth->copy(line.data(), bitmap.bits.data() + static_cast<std::size_t>(row) * rowBytes,
                  stored, bitmap.width);
      ++row;
      filled = 0;
    }
  };
  imgReadBmpBits(file, h.offBits, static_cast<std::size_t>(count), take);
  if (topDown) imgFlipMonoRows(bitmap);
  return bitmap;
}

}  // namespace

std::size_t imgReadBmpBits(Picture_File& file, std::uint32_t from, std::size_t count,
                           const std::function<void(const std::uint8_t*, std::size_t)>& take) {
  std::vector<std::uint8_t> piece(std::min(count, kPiece));
  std::size_t done = 0;
  if (!imgContainerSeek(file, from)) return 0;
  while (done < count) {
    const std::size_t want = std::min(count - done, kPiece);
    const std::size_t got =
        imgReadWhatRemains(file, from + static_cast<std::uint32_t>(done), piece.data(), want);
    take(piece.data(), got);
    done += got;
    if (got < want) break;
  }
  return done;
}

void imgFlipMonoRows(Raster_Bitmap& bitmap) {
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(bitmap.bitCount, bitmap.width));
  if (bitmap.empty() || bitmap.bits.size() < rowBytes * static_cast<std::size_t>(bitmap.height))
    return;
  for (int k = 0; k < bitmap.height / 2; ++k) {
    std::uint8_t* low = bitmap.bits.data() + static_cast<std::size_t>(k) * rowBytes;
    std::uint8_t* high =
        bitmap.bits.data() + static_cast<std::size_t>(bitmap.height - 1 - k) * rowBytes;
    std::swap_ranges(low, low + rowBytes, high);
  }
}

Raster_Bitmap imgReadBmpFile(Picture_File& file) { return readBmp(file, kFileRules); }

Raster_Bitmap imgReadBmpPicture(Picture_File& file) { return readBmp(file, kPictureRules); }
