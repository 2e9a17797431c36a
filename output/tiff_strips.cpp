// The strip decoders of the TIFF reader. Every row of the file takes its
// own length, (width x bits + 7) / 8 bytes, and stores what fits in a row of
// the picture (whose width is brought down to a multiple of 4), so that a
// width that is not such a multiple does not shift the later rows.
#include <algorithm>
#include <cstring>

#include "output/picture_containers.h"
#include "output/picture_messages.h"
#include "output/picture_reading.h"

namespace {

constexpr std::size_t kInputBytes = 4096;
constexpr int kClear = 256, kEnd = 257, kFirstFree = 258;
constexpr int kTableCodes = 4096;  // 12-bit codes
// The longest string of one code: a chain of 4000 prefixes to its root
// (more than 4096 codes can make; kept as the table's guard).
constexpr std::size_t kLongest = 4001;

// The rows of the picture as the strips fill them, in the file's order.
struct Rows {
  Raster_Bitmap& bitmap;
  std::size_t fileRow, stored, rowBytes;
  Rows(const Tiff_Directory& d, Raster_Bitmap& b)
      : bitmap(b),
        fileRow((static_cast<std::size_t>(d.width) * d.bitsPerPixel + 7) / 8),
        stored(0),
        rowBytes(static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width))) {
    stored = std::min(fileRow, rowBytes);
  }
  // Row r of the file (0 the top) is row height - 1 - r of the picture.
  std::uint8_t* row(int r) {
    return bitmap.bits.data() + static_cast<std::size_t>(bitmap.height - 1 - r) * rowBytes;
  }
};

// The strips and their first rows: strip s holds rows s x RowsPerStrip on.
template <class DecodeStrip>
bool eachStrip(Picture_File& file, const Tiff_Directory& d, DecodeStrip decode) {
  for (std::size_t s = 0; s < d.stripOffsets.size(); ++s) {
    const long long first = static_cast<long long>(s) * d.rowsPerStrip;
    if (first >= d.height) break;
    const int count = static_cast<int>(std::min<long long>(d.rowsPerStrip, d.height - first));
    if (!imgContainerSeek(file, d.stripOffsets[s]) ||
        !decode(static_cast<int>(first), count, d.stripOffsets[s]))
      return false;
  }
  return true;
}

// Passes over the next n bytes; false when the file ends first.
bool skipBytes(Picture_File& file, Picture_Input_Buffer& in, std::size_t n) {
  while (n > 0) {
    if (in.next >= in.size && !in.fill(file)) return false;
    const std::size_t take = std::min(n, in.size - in.next);
    in.next += take;
    n -= take;
  }
  return true;
}

// The bodies of imgLzwNextCode, imgLzwLength and imgLzwString, which the
// decoder calls for every code: here they are inlined, the library's
// exported routines are not (it is built position-independent).
[[gnu::always_inline]] inline int nextCode(Picture_File& file, Picture_Input_Buffer& in,
                                           Tiff_Lzw& lzw) {
  while (lzw.reservoirBits <= 24) {
    std::uint8_t byte = 0;
    if (!imgReadByte(file, in, byte)) break;
    lzw.reservoir |= std::uint32_t{byte} << (24 - lzw.reservoirBits);
    lzw.reservoirBits += 8;
  }
  if (lzw.reservoirBits < lzw.width) {
    lzw.ended = true;
    return kEnd;
  }
  const int code = static_cast<int>(lzw.reservoir >> (32 - lzw.width));
  lzw.reservoir <<= lzw.width;
  lzw.reservoirBits -= lzw.width;
  return code;
}

std::size_t stringLength(const Tiff_Lzw& lzw, int code) {
  if (code < 0 || code >= lzw.nextFree || code == kClear || code == kEnd) return 0;
  const std::size_t length = lzw.length[static_cast<std::size_t>(code)];
  return length <= kLongest ? length : 0;
}

// The string is its place's bytes but the last, then its last byte: the
// code being defined ends with its own first byte, which is only now
// being written.
void writeString(Tiff_Lzw& lzw, int code) {
  const auto c = static_cast<std::size_t>(code);
  const std::size_t n = lzw.length[c];
  std::uint8_t* out = lzw.strip.data() + lzw.written;
  std::memcpy(out, lzw.strip.data() + lzw.place[c], n - 1);
  out[n - 1] = lzw.last[c];
  lzw.written += n;
}

// Decodes one strip's codes into lzw.strip until its bytes are made, its
// data or codes end, or a code is bad (false).
bool decodeStrip(Picture_File& file, Picture_Input_Buffer& in, Tiff_Lzw& lzw, std::size_t total) {
  int old = -1;
  std::size_t oldAt = 0;  // where the old code's string was written
  while (lzw.written < total) {
    int code = nextCode(file, in, lzw);
    if (code == kEnd) return true;
    if (code == kClear) {
      lzw.nextFree = kFirstFree;
      lzw.width = 9;
      code = nextCode(file, in, lzw);
      if (code == kEnd) return true;
      if (stringLength(lzw, code) == 0) return false;
      oldAt = lzw.written;
      writeString(lzw, code);
      old = code;
      continue;
    }
    if (old < 0 || lzw.nextFree >= kTableCodes || code > lzw.nextFree) return false;
    // The new entry is the old string and the first byte of this code's
    // string; the code being defined is the old string and its own first
    // byte. Either way the entry's bytes start where the old string was.
    const int head = code < lzw.nextFree ? code : old;  // whose first byte the entry adds
    if (stringLength(lzw, head) == 0) return false;
    const auto added = static_cast<std::size_t>(lzw.nextFree);
    const auto prefix = static_cast<std::size_t>(old);
    lzw.place[added] = static_cast<std::uint32_t>(oldAt);
    lzw.length[added] = static_cast<std::uint16_t>(lzw.length[prefix] + 1);
    lzw.first[added] = lzw.first[prefix];
    lzw.last[added] = lzw.first[static_cast<std::size_t>(head)];
    ++lzw.nextFree;
    oldAt = lzw.written;
    writeString(lzw, code);
    old = code;
    if (lzw.nextFree == 511 || lzw.nextFree == 1023 || lzw.nextFree == 2047) ++lzw.width;
  }
  return true;
}

// The strip's first n bytes into its rows of the picture, each row cut to
// what the picture holds; a row the strip did not finish keeps what it got.
void storeStrip(Rows& rows, int first, int count, const std::uint8_t* bytes, std::size_t n) {
  n = std::min(n, rows.fileRow * static_cast<std::size_t>(count));
  for (int r = first; n > 0; ++r) {
    const std::size_t part = std::min(n, rows.fileRow);
    std::copy_n(bytes, std::min(part, rows.stored), rows.row(r));
    bytes += part;
    n -= part;
  }
}

void fatal() { imgFaultBox("Fatal error decoding TIFF file"); }

}  // namespace

void Picture_Input_Buffer::start(std::uint32_t offset) {
  size = next = 0;
  at = offset;
}

bool Picture_Input_Buffer::fill(Picture_File& file) {
  if (data.size() < kInputBytes) data.resize(kInputBytes);
  next = size = 0;
  const std::size_t got = imgReadWhatRemains(file, at, data.data(), data.size());
  size = got;
  at += static_cast<std::uint32_t>(got);
  return size > 0;
}

bool imgReadBytes(Picture_File& file, Picture_Input_Buffer& in, std::uint8_t* out, std::size_t n) {
  while (n > 0) {
    if (in.next >= in.size && !in.fill(file)) return false;
    const std::size_t take = std::min(n, in.size - in.next);
    std::copy_n(in.data.data() + in.next, take, out);
    in.next += take;
    out += take;
    n -= take;
  }
  return true;
}

bool imgTiffReadRaw(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap) {
  Rows rows(d, bitmap);
  std::vector<std::uint8_t> line(rows.fileRow);
  return eachStrip(file, d, [&](int first, int count, std::uint32_t) {
    for (int r = first; r < first + count; ++r) {
      if (imgContainerRead(line.data(), line.size(), 1, file) != 1) return false;
      std::copy_n(line.data(), rows.stored, rows.row(r));
    }
    return true;
  });
}

bool imgTiffUnpackBits(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap) {
  Rows rows(d, bitmap);
  Picture_Input_Buffer in;
  return eachStrip(file, d, [&](int first, int count, std::uint32_t offset) {
    in.start(offset);
    for (int r = first; r < first + count; ++r) {
      std::uint8_t* out = rows.row(r);
      std::size_t made = 0;
      while (made < rows.fileRow) {
        std::uint8_t header = 0;
        if (!imgReadByte(file, in, header)) return false;
        const int h = static_cast<std::int8_t>(header);
        if (h == -128) continue;
        const std::size_t n = static_cast<std::size_t>(h >= 0 ? h + 1 : 1 - h);
        // What falls past the stored part of the row is not kept.
        std::uint8_t* at = out + std::min(made, rows.stored);
        const std::size_t kept = made < rows.stored ? std::min(n, rows.stored - made) : 0;
        if (h >= 0) {
          if (!imgReadBytes(file, in, at, kept) || !skipBytes(file, in, n - kept)) return false;
        } else {
          std::uint8_t byte = 0;
          if (!imgReadByte(file, in, byte)) return false;
          std::fill_n(at, kept, byte);
        }
        made += n;
      }
    }
    return true;
  });
}

int imgLzwNextCode(Picture_File& file, Picture_Input_Buffer& in, Tiff_Lzw& lzw) {
  return nextCode(file, in, lzw);
}

std::size_t imgLzwLength(const Tiff_Lzw& lzw, int code) { return stringLength(lzw, code); }

void imgLzwString(Tiff_Lzw& lzw, int code) { writeString(lzw, code); }

bool imgTiffDecodeLzw(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap) {
  Rows rows(d, bitmap);
  Tiff_Lzw lzw;
  lzw.place.assign(kTableCodes, 0);
  lzw.length.assign(kTableCodes, 1);
  lzw.first.assign(kTableCodes, 0);
  lzw.last.assign(kTableCodes, 0);
  for (int root = 0; root < 256; ++root) {
    lzw.first[static_cast<std::size_t>(root)] = static_cast<std::uint8_t>(root);
    lzw.last[static_cast<std::size_t>(root)] = static_cast<std::uint8_t>(root);
  }
  // Room for the largest strip and for the string that passes its end.
  const auto stripRows = static_cast<std::size_t>(std::min(d.rowsPerStrip, d.height));
  lzw.strip.resize(rows.fileRow * stripRows + kLongest + 1);
  Picture_Input_Buffer in;
  const bool decoded = eachStrip(file, d, [&](int first, int count, std::uint32_t offset) {
    lzw.width = 9;
    lzw.nextFree = kFirstFree;
    lzw.reservoir = 0;
    lzw.reservoirBits = 0;
    lzw.written = 0;
    in.start(offset);
    // A strip that has made its rows is done, whatever more its codes
    // would make; what a bad code ended early is kept.
    const std::size_t total = rows.fileRow * static_cast<std::size_t>(count);
    const bool ok = decodeStrip(file, in, lzw, total);
    storeStrip(rows, first, count, lzw.strip.data(), lzw.written);
    return ok;
  });
  if (!decoded) fatal();
  return decoded;
}
