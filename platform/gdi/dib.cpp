/*
 * Converts surfaces to and from device-independent bitmaps held in memory. Writing runs from
 * surfaceToDibBits, which makes rows and a palette, through packDib, which puts a header before
 * them, to bmpFileBytes, which adds the file header. Reading runs the other way, and each layer
 * checks the sizes it needs before it touches the bytes. Failure comes back as false, an empty
 * vector or a zero handle, with a text where the caller passed a string for it.
 */
#include "platform/gdi/dib.h"

#include <algorithm>
#include <map>
#include <set>

namespace pl {

namespace {

constexpr std::size_t infoHeaderSize = 40;
constexpr std::size_t fileHeaderSize = 14;
constexpr int maxDimension = 1 << 16;  // refuse absurd sizes from outside

// These four helpers store and read little-endian numbers byte by byte, so neither alignment nor
// the machine's byte order matters. They do not check bounds: the caller makes sure that the bytes
// from at onwards exist.
void put16(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  v[at] = x & 0xFF;
  v[at + 1] = (x >> 8) & 0xFF;
}
void put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}
std::uint32_t get16(std::span<const std::uint8_t> v, std::size_t at) {
  return v[at] | (v[at + 1] << 8);
}
std::uint32_t get32(std::span<const std::uint8_t> v, std::size_t at) {
  return v[at] | (v[at + 1] << 8) | (v[at + 2] << 16) | (std::uint32_t(v[at + 3]) << 24);
}

bool fail(std::string* error, const char* text) {
  if (error) *error = text;
  return false;
}

// The 3-3-2 palette used when a picture has more than 256 colours.
Colour uniformEntry(int i) {
  return rgb(((i >> 5) & 7) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3);
}
// Rounds each channel to the nearest of its 8 or 4 levels. Grey 0x80 gives red 4, green 4 and blue
// 2, so index 4*32 + 4*4 + 2 = 146, which uniformEntry turns into (145, 145, 170).
std::uint8_t uniformIndex(Pixel p) {
  const int r = (((p >> 16) & 0xFF) * 7 + 127) / 255;
  const int g = (((p >> 8) & 0xFF) * 7 + 127) / 255;
  const int b = ((p & 0xFF) * 3 + 127) / 255;
  return static_cast<std::uint8_t>((r << 5) | (g << 2) | b);
}

}  // namespace

std::size_t dibStride(int width, int bitCount) {
  // Five 24-bit pixels take 120 bits; (120 + 31) / 32 = 4 words, so 16 bytes with one of padding.
  // Widening the width first keeps the product out of int.
  return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

bool surfaceToDibBits(const Surface& s, int bitCount, DibInfo& info,
                      std::vector<std::uint8_t>& bits) {
  if (bitCount != 8 && bitCount != 24) return false;
  info = {s.width(), s.height(), bitCount, {}};
  const std::size_t stride = dibStride(s.width(), bitCount);
  // Zeroing everything here also clears the padding at the row ends, which the loops below never
  // write.
  bits.assign(stride * s.height(), 0);
  if (bitCount == 24) {
    for (int y = 0; y < s.height(); ++y) {
      std::uint8_t* out = bits.data() + stride * (s.height() - 1 - y);
      for (int x = 0; x < s.width(); ++x) {
        const Pixel p = s.row(y)[x];
        out[3 * x] = p & 0xFF;
        out[3 * x + 1] = (p >> 8) & 0xFF;
        out[3 * x + 2] = (p >> 16) & 0xFF;
      }
    }
    return true;
  }
  std::set<Pixel> colours;
  for (Pixel p : s.pixels()) {
    colours.insert(p & 0xFFFFFF);
    // The 257th colour already settles that an exact palette is impossible, so the rest of the
    // picture need not be scanned.
    if (colours.size() > 256) break;
  }
  std::map<Pixel, std::uint8_t> index;
  if (colours.size() <= 256) {
    for (Pixel p : colours) {
      // The size before the push is the new entry's index; with at most 256 colours it stays
      // within 0 to 255.
      index[p] = static_cast<std::uint8_t>(info.palette.size());
      info.palette.push_back(colourOf(p));
    }
  } else {
    for (int i = 0; i < 256; ++i) info.palette.push_back(uniformEntry(i));
  }
  const bool exact = !index.empty();
  for (int y = 0; y < s.height(); ++y) {
    std::uint8_t* out = bits.data() + stride * (s.height() - 1 - y);
    for (int x = 0; x < s.width(); ++x) {
      const Pixel p = s.row(y)[x] & 0xFFFFFF;
      out[x] = exact ? index[p] : uniformIndex(p);
    }
  }
  return true;
}

bool dibBitsToSurface(const DibInfo& info, std::span<const std::uint8_t> bits, Surface& out) {
  const int bc = info.bitCount;
  if (bc != 1 && bc != 4 && bc != 8 && bc != 24 && bc != 32) return false;
  // The range check comes before std::abs, which has no valid result for the smallest int.
  if (info.width < 0 || info.width > maxDimension || info.height < -maxDimension ||
      info.height > maxDimension)
    return false;
  const int w = info.width, h = std::abs(info.height);
  const std::size_t stride = dibStride(w, bc);
  // Checked before the surface is made, so a header that claims more rows than there are bytes is
  // refused without allocating them, and out keeps its old contents.
  if (bits.size() < stride * h) return false;
  if (bc <= 8 && info.palette.empty()) return false;
  out = Surface(w, h);
  for (int row = 0; row < h; ++row) {
    const int y = info.height > 0 ? h - 1 - row : row;
    const std::uint8_t* in = bits.data() + stride * row;
    Pixel* dst = out.row(y);
    for (int x = 0; x < w; ++x) {
      if (bc == 24) {
        dst[x] = in[3 * x] | (in[3 * x + 1] << 8) | (in[3 * x + 2] << 16);
      } else if (bc == 32) {
        dst[x] = in[4 * x] | (in[4 * x + 1] << 8) | (in[4 * x + 2] << 16);
      } else {
        const int bitPos = x * bc;
        // Pixels fill a byte from its high bits down. At 4 bits, pixel 1 has bitPos 4 and shift 0,
        // the low half of byte 0; at 1 bit, pixel 10 is in byte 1 with shift 5.
        const int shift = 8 - bc - bitPos % 8;
        const unsigned i = (in[bitPos / 8] >> shift) & ((1u << bc) - 1);
        // An index past the end of a short palette becomes pixel value 0 instead of reading beyond
        // the palette.
        dst[x] = i < info.palette.size() ? pixelOf(info.palette[i]) : 0;
      }
    }
  }
  return true;
}

std::vector<std::uint8_t> packDib(const Surface& s, int bitCount) {
  DibInfo info;
  std::vector<std::uint8_t> bits;
  if (!surfaceToDibBits(s, bitCount, info, bits)) return {};
  // The vector starts zeroed, which supplies the fourth byte of each palette entry. A 3 by 2
  // picture in two colours at 8 bits takes 40 + 8 + 8 = 56 bytes.
  std::vector<std::uint8_t> v(infoHeaderSize + 4 * info.palette.size());
  put32(v, 0, infoHeaderSize);
  put32(v, 4, static_cast<std::uint32_t>(info.width));
  put32(v, 8, static_cast<std::uint32_t>(info.height));
  put16(v, 12, 1);
  put16(v, 14, static_cast<std::uint32_t>(bitCount));
  put32(v, 16, 0);
  put32(v, 20, static_cast<std::uint32_t>(bits.size()));
  put32(v, 24, 3780);  // 96 per inch in pixels per metre
  put32(v, 28, 3780);
  put32(v, 32, static_cast<std::uint32_t>(info.palette.size()));
  put32(v, 36, 0);
  for (std::size_t i = 0; i < info.palette.size(); ++i) {
    const Colour c = info.palette[i];
    v[infoHeaderSize + 4 * i] = static_cast<std::uint8_t>(blueOf(c));
    v[infoHeaderSize + 4 * i + 1] = static_cast<std::uint8_t>(greenOf(c));
    v[infoHeaderSize + 4 * i + 2] = static_cast<std::uint8_t>(redOf(c));
  }
  v.insert(v.end(), bits.begin(), bits.end());
  return v;
}

bool unpackDib(std::span<const std::uint8_t> packed, Surface& out, std::string* error) {
  if (packed.size() < infoHeaderSize) return fail(error, "bitmap header too short");
  const std::uint32_t headerSize = get32(packed, 0);
  if (headerSize < infoHeaderSize || headerSize > packed.size())
    return fail(error, "unknown bitmap header");
  DibInfo info;
  info.width = static_cast<std::int32_t>(get32(packed, 4));
  // The signed cast keeps a negative height, which dibBitsToSurface reads as top-down rows.
  info.height = static_cast<std::int32_t>(get32(packed, 8));
  info.bitCount = static_cast<int>(get16(packed, 14));
  if (get16(packed, 12) != 1) return fail(error, "bitmap with more than one plane");
  if (get32(packed, 16) != 0) return fail(error, "compressed bitmaps are not read");
  std::size_t colours = get32(packed, 32);
  // A count of zero stands for the full palette of the depth: 2 entries at 1 bit, 16 at 4, 256 at
  // 8.
  if (info.bitCount <= 8 && colours == 0) colours = std::size_t{1} << info.bitCount;
  if (info.bitCount > 8) colours = 0;
  // This limit also keeps the offset computed next small; the check after it makes the palette
  // reads and the subspan valid.
  if (colours > 256) return fail(error, "bitmap palette too large");
  const std::size_t bitsAt = headerSize + 4 * colours;
  if (bitsAt > packed.size()) return fail(error, "bitmap palette cut short");
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t at = headerSize + 4 * i;
    info.palette.push_back(rgb(packed[at + 2], packed[at + 1], packed[at]));
  }
  if (!dibBitsToSurface(info, packed.subspan(bitsAt), out))
    return fail(error, "bitmap size or depth not supported, or rows cut short");
  return true;
}

std::vector<std::uint8_t> bmpFileBytes(const Surface& s, int bitCount) {
  std::vector<std::uint8_t> dib = packDib(s, bitCount);
  if (dib.empty()) return {};
  std::vector<std::uint8_t> v(fileHeaderSize);
  v[0] = 'B';
  v[1] = 'M';
  put32(v, 2, static_cast<std::uint32_t>(fileHeaderSize + dib.size()));
  // The palette size is read back from the packed header; two colours put the rows at 14 + 40 + 8
  // = 62.
  const std::uint32_t colours = get32(dib, 32);
  put32(v, 10, static_cast<std::uint32_t>(fileHeaderSize + infoHeaderSize + 4 * colours));
  v.insert(v.end(), dib.begin(), dib.end());
  return v;
}

bool readBmpFileBytes(std::span<const std::uint8_t> file, Surface& out, std::string* error) {
  if (file.size() < fileHeaderSize || file[0] != 'B' || file[1] != 'M')
    return fail(error, "not a bitmap file");
  const std::uint32_t bitsAt = get32(file, 10);
  if (bitsAt > file.size()) return fail(error, "bitmap file cut short");
  std::span<const std::uint8_t> dib = file.subspan(fileHeaderSize);
  if (dib.size() < infoHeaderSize) return fail(error, "bitmap header too short");
  // Honour the file's own offset to the rows.
  std::vector<std::uint8_t> packed(dib.begin(), dib.begin() + infoHeaderSize);
  const std::uint32_t headerSize = get32(dib, 0);
  // Passing this guarantees at least 40 bytes between the file header and the rows, so the copy
  // and the header patch below stay in range.
  if (headerSize < infoHeaderSize || fileHeaderSize + headerSize > bitsAt)
    return fail(error, "unknown bitmap header");
  packed.assign(dib.begin(), dib.begin() + (bitsAt - fileHeaderSize));
  // unpackDib finds the rows by counting palette entries, so the count is derived from the offset.
  // Rows at 1078 behind a 40-byte header give (1078 - 14 - 40) / 4 = 256 entries, whatever the
  // header said.
  put32(packed, 32, static_cast<std::uint32_t>((bitsAt - fileHeaderSize - headerSize) / 4));
  if (get16(dib, 14) > 8) put32(packed, 32, 0);
  packed.insert(packed.end(), file.begin() + bitsAt, file.end());
  return unpackDib(packed, out, error);
}

std::vector<std::uint8_t> bitmapToPackedDib(Hbitmap bitmap, int bitCount) {
  SurfacePtr s = bitmapSurface(bitmap);
  return s ? packDib(*s, bitCount) : std::vector<std::uint8_t>{};
}

Hbitmap bitmapFromPackedDib(std::span<const std::uint8_t> packed) {
  auto s = std::make_shared<Surface>();
  if (!unpackDib(packed, *s)) return 0;
  return bitmapFromSurface(s);
}

}  // namespace pl
