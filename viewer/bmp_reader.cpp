// BMP pictures: Windows (40-byte and longer) and OS/2 (12-byte) headers,
// 1, 4, 8, 24 and 32 bits a pixel uncompressed, RLE8 and RLE4. The file is
// read whole and taken apart in memory, so a header that promises more than
// the file holds, a run that leaves the picture or a depth the reader does not
// decode ends the read with a message instead of touching memory outside the
// buffers.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <fstream>

#include "platform/files.h"
#include "platform/reading_files.h"
#include "viewer/bmp_reader.h"

namespace vz {
namespace {

using Colour = std::array<std::uint8_t, 3>;  // red, green, blue

// The biggest file the reader opens.
constexpr std::size_t kMaxBmpFileBytes = std::size_t{1} << 28;

void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
void report(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

std::uint32_t word32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t word16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct BmpHeader {
  std::int64_t width = 0, height = 0;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::size_t paletteAt = 0;
  int paletteEntryBytes = 4;
};

constexpr std::size_t kFileHeaderBytes = 14;

// The info header in its Windows or OS/2 form; false when the file is too
// short for either.
bool readInfoHeader(const std::vector<std::uint8_t>& b, BmpHeader& header) {
  const std::size_t at = kFileHeaderBytes;
  if (b.size() >= at + 40 && word32(b, at + 16) <= 3) {
    header.width = static_cast<std::int32_t>(word32(b, at + 4));
    header.height = static_cast<std::int32_t>(word32(b, at + 8));
    header.bitCount = word16(b, at + 14);
    header.compression = word32(b, at + 16);
    // The palette follows the header, whose length is its first word
    // (40, or longer for the later Windows headers).
    const std::uint32_t length = word32(b, at);
    header.paletteAt = at + (length >= 40 && length <= 124 ? length : 40);
    header.paletteEntryBytes = 4;
    return true;
  }
  if (b.size() < at + 12) return false;
  header.width = word16(b, at + 4);
  header.height = word16(b, at + 6);
  header.bitCount = word16(b, at + 10);
  header.compression = 0;
  header.paletteAt = at + 12;
  header.paletteEntryBytes = 3;
  return true;
}

// Decodes the pixel data of one picture into RGB rows, bottom row first.
class BmpDecoder {
 public:
  BmpDecoder(const std::vector<std::uint8_t>& file, const BmpHeader& header,
             std::vector<Colour> palette, std::vector<std::uint8_t>& pixels)
      : file_(file), header_(header), palette_(std::move(palette)), pixels_(pixels) {}

  // The failure text, or empty when the picture was decoded.
  std::string decode(std::size_t dataAt) {
    if (header_.compression == 1) return decodeRle(dataAt, 8);
    if (header_.compression == 2) return decodeRle(dataAt, 4);
    return decodeRows(dataAt);
  }

 private:
  void put(std::int64_t x, std::int64_t y, const Colour& c) {
    std::uint8_t* out = pixels_.data() + (y * header_.width + x) * 3;
    out[0] = c[0];
    out[1] = c[1];
    out[2] = c[2];
  }

  std::string decodeRows(std::size_t dataAt) {
    const int bits = header_.bitCount;
    const std::int64_t rowBytes = (header_.width * bits + 31) / 32 * 4;
    if (static_cast<std::int64_t>(file_.size() - dataAt) < rowBytes * header_.height)
      return "the pixel data is shorter than the picture's sizes";
    for (std::int64_t y = 0; y < header_.height; ++y) {
      const std::uint8_t* row = file_.data() + dataAt + y * rowBytes;
      for (std::int64_t x = 0; x < header_.width; ++x) {
        if (bits >= 24) {
          const std::uint8_t* p = row + x * (bits / 8);
          put(x, y, {p[2], p[1], p[0]});
        } else {
          const std::int64_t bit = x * bits;
          const int shift = 8 - bits - static_cast<int>(bit % 8);
          const int index = (row[bit / 8] >> shift) & ((1 << bits) - 1);
          put(x, y, palette_[index]);
        }
      }
    }
    return "";
  }

  // Run-length data: a count and an index (RLE4: two indices taking turns),
  // or an escape: 0 end of line, 1 end of picture, 2 a move, 3 and more an
  // absolute run padded to an even number of bytes.
  std::string decodeRle(std::size_t at, int bits) {
    if (header_.bitCount != bits) return "the run-length compression does not fit the depth";
    const std::int64_t w = header_.width, h = header_.height;
    std::int64_t x = 0, y = 0;
    auto index = [bits](std::uint8_t byte, std::int64_t i) {
      return bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
    };
    while (true) {
      if (at + 2 > file_.size()) return "the run-length data ends before the end of the picture";
      const int count = file_[at], value = file_[at + 1];
      at += 2;
      if (count > 0) {
        if (y >= h || x + count > w) return "a run leaves the picture";
        for (int i = 0; i < count; ++i) put(x++, y, palette_[index(value, i)]);
      } else if (value == 0) {
        x = 0;
        ++y;
      } else if (value == 1) {
        return "";
      } else if (value == 2) {
        if (at + 2 > file_.size()) return "the run-length data ends inside a move";
        x += file_[at];
        y += file_[at + 1];
        at += 2;
        if (x > w || y > h) return "a move leaves the picture";
      } else {
        const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
        if (at + bytes > file_.size()) return "the run-length data ends inside a run";
        if (y >= h || x + value > w) return "a run leaves the picture";
        for (int i = 0; i < value; ++i)
          put(x++, y, palette_[index(file_[at + (bits == 8 ? i : i / 2)], i)]);
        at += (bytes + 1) / 2 * 2;
      }
    }
  }

  const std::vector<std::uint8_t>& file_;
  const BmpHeader& header_;
  std::vector<Colour> palette_;
  std::vector<std::uint8_t>& pixels_;
};

bool readWholeFile(const std::string& fileName, std::vector<std::uint8_t>& bytes) {
  pl::ReadStream in(fileName);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > kMaxBmpFileBytes) return false;
  in.seekg(0);
  bytes.resize(static_cast<std::size_t>(size));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

}  // namespace

bool readBmpPicture(const std::string& fileName, RgbPicture& picture) {
  const char* name = fileName.c_str();
  std::vector<std::uint8_t> file;
  if (!readWholeFile(fileName, file)) {
    report("error: couldn't open \"%s\"!\n", name);
    return false;
  }
  if (file.size() < kFileHeaderBytes || file[0] != 'B' || file[1] != 'M') {
    report("%s is not a valid BMP file!\n", name);
    return false;
  }
  BmpHeader header;
  if (!readInfoHeader(file, header)) {
    report("%s: the bitmap's header is cut short\n", name);
    return false;
  }
  if (header.compression != 0 && header.compression != 1 && header.compression != 2) {
    report("unsupported bitmap type or bad file compression type (%i)\n",
           static_cast<int>(header.compression));
    return false;
  }
  if (header.compression == 0 && header.bitCount != 1 && header.bitCount != 4 &&
      header.bitCount != 8 && header.bitCount != 24 && header.bitCount != 32) {
    report("%s: bitmaps of %i bits a pixel are not read\n", name, header.bitCount);
    return false;
  }
  if (!decodeFits(header.width, header.height, 3 + (header.bitCount + 7) / 8)) {
    report("%s: the bitmap's sizes (%lld x %lld) cannot be read\n", name,
           static_cast<long long>(header.width), static_cast<long long>(header.height));
    return false;
  }
  std::vector<Colour> palette;
  if (header.bitCount <= 8) {
    const std::size_t entries = std::size_t{1} << header.bitCount;
    if (header.paletteAt + entries * header.paletteEntryBytes > file.size()) {
      report("%s: the bitmap's palette is cut short\n", name);
      return false;
    }
    for (std::size_t i = 0; i < entries; ++i) {
      const std::uint8_t* p = file.data() + header.paletteAt + i * header.paletteEntryBytes;
      palette.push_back({p[2], p[1], p[0]});
    }
  }
  const std::size_t dataAt = word32(file, 10);
  if (dataAt > file.size()) {
    report("%s: the bitmap's pixel data lies beyond the end of the file\n", name);
    return false;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(header.width * header.height * 3));
  const std::string failure = BmpDecoder(file, header, std::move(palette), pixels).decode(dataAt);
  if (!failure.empty()) {
    report("%s: %s\n", name, failure.c_str());
    return false;
  }
  picture.width = static_cast<int>(header.width);
  picture.height = static_cast<int>(header.height);
  picture.pixels = std::move(pixels);
  return true;
}

}  // namespace vz
