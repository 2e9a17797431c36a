// The strip decoders of the TIFF reader. Every row of the file takes its
// own length, (width x bits + 7) / 8 bytes, and stores what fits in a row of
// the picture (whose width is brought down to a multiple of 4), so that a
// width that is not such a multiple does not shift the later rows.
#include <algorithm>

#include "output/picture_containers.h"
#include "output/picture_messages.h"
#include "output/picture_reading.h"

namespace {

constexpr std::size_t kInputBytes = 4096;
constexpr int kClear = 256, kEnd = 257, kFirstFree = 258;
constexpr int kTableCodes = 4096;     // 12-bit codes
constexpr std::size_t kStack = 4000;  // the longest string of one code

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

bool imgLzwString(Tiff_Lzw& lzw, int code, std::vector<std::uint8_t>& out) {
  lzw.stack.clear();
  if (code < 0 || code >= lzw.nextFree || code == kClear || code == kEnd) return false;
  while (code >= kFirstFree) {
    if (lzw.stack.size() >= kStack) return false;
    lzw.stack.push_back(lzw.suffix[static_cast<std::size_t>(code)]);
    code = lzw.prefix[static_cast<std::size_t>(code)];
  }
  if (code > 255) return false;
  lzw.stack.push_back(static_cast<std::uint8_t>(code));
  out.assign(lzw.stack.rbegin(), lzw.stack.rend());
  return true;
}

bool imgTiffDecodeLzw(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap) {
  Rows rows(d, bitmap);
  Tiff_Lzw lzw;
  lzw.prefix.assign(kTableCodes, 0);
  lzw.suffix.assign(kTableCodes, 0);
  lzw.stack.reserve(kStack);
  Picture_Input_Buffer in;
  std::vector<std::uint8_t> text, previous;
  const bool decoded = eachStrip(file, d, [&](int first, int count, std::uint32_t offset) {
    lzw.width = 9;
    lzw.nextFree = kFirstFree;
    lzw.reservoir = 0;
    lzw.reservoirBits = 0;
    in.start(offset);
    // The strip's bytes, written row by row; a strip that has filled its
    // rows is done, whatever more its codes would make.
    const std::size_t total = rows.fileRow * static_cast<std::size_t>(count);
    std::size_t written = 0;
    auto write = [&](const std::vector<std::uint8_t>& bytes) {
      for (std::uint8_t b : bytes) {
        if (written >= total) return;
        const std::size_t column = written % rows.fileRow;
        if (column < rows.stored)
          rows.row(first + static_cast<int>(written / rows.fileRow))[column] = b;
        ++written;
      }
    };
    int old = -1;
    while (written < total) {
      int code = imgLzwNextCode(file, in, lzw);
      if (code == kEnd) return true;
      if (code == kClear) {
        lzw.nextFree = kFirstFree;
        lzw.width = 9;
        code = imgLzwNextCode(file, in, lzw);
        if (code == kEnd) return true;
        if (!imgLzwString(lzw, code, text)) return false;
        write(text);
        old = code;
        continue;
      }
      if (old < 0 || lzw.nextFree >= kTableCodes) return false;
      if (code < lzw.nextFree) {
        if (!imgLzwString(lzw, code, text)) return false;
      } else if (code == lzw.nextFree) {
        // The code being defined: the old string and its own first byte.
        if (!imgLzwString(lzw, old, text)) return false;
        text.push_back(text.front());
      } else {
        return false;
      }
      write(text);
      lzw.prefix[static_cast<std::size_t>(lzw.nextFree)] = static_cast<std::uint16_t>(old);
      lzw.suffix[static_cast<std::size_t>(lzw.nextFree)] = text.front();
      old = code;
      ++lzw.nextFree;
      if (lzw.nextFree == 511 || lzw.nextFree == 1023 || lzw.nextFree == 2047) ++lzw.width;
    }
    return true;
  });
  if (!decoded) fatal();
  return decoded;
}
