#pragma once
// Picture files for the tests of the readers, written byte by byte (BMP
// files and TIFF files of chosen field types, counts and private words),
// with libtiff (compressions, strips, byte orders) and with libjpeg; and
// the pixels of a picture read back.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "graphics/raster_bitmaps.h"

namespace picturetest {

// The readers' message boxes as the program shows them, recorded.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
  }
  void TearDown() override { yv::clearSystemHooks(); }
  // The texts of the boxes shown since the last call, each followed by "|".
  static std::string shownTexts() {
    std::string all;
    for (const auto& box : yv::test::shownBoxes()) all += box.text + "|";
    yv::test::clearShownBoxes();
    return all;
  }
};

using Bytes = std::vector<std::uint8_t>;

inline std::string tempName(const std::string& leaf) {
  return ::testing::TempDir() + "picture_fixture_" + leaf;
}

inline std::string writeFile(const std::string& leaf, const Bytes& bytes) {
  const std::string name = tempName(leaf);
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return name;
}

// A colour for every pixel, 0x00RRGGBB.
inline std::uint32_t pattern(int x, int y) {
  return (static_cast<std::uint32_t>(x * 37 + 11) & 0xFF) << 16 |
         (static_cast<std::uint32_t>(y * 53 + 7) & 0xFF) << 8 |
         (static_cast<std::uint32_t>(x * y + 3 * y) & 0xFF);
}

// A colour number for every pixel, below 1 << bits.
inline unsigned indexPattern(int x, int y, int bits) {
  return static_cast<unsigned>(x + 3 * y) % (1u << bits);
}

// The colour of pixel (x, y) of the picture, y counted from its top.
inline std::uint32_t colourAt(const Raster_Bitmap& b, int x, int y) {
  const auto rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  const std::uint8_t* row = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
  auto colour = [&](unsigned i) { return i < b.colours.size() ? b.colours[i] : 0xDEADu; };
  switch (b.bitCount) {
    case 24: {
      const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
      return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    case 8: return colour(row[x]);
    case 4: return colour((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
    default: return colour((row[x / 8] >> (7 - x % 8)) & 1);
  }
}

// The colour number of pixel (x, y) of a picture below 24 bits, y from the top.
inline unsigned indexAt(const Raster_Bitmap& b, int x, int y) {
  const auto rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  const std::uint8_t* row = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
  const int bits = b.bitCount;
  const int per = 8 / bits;
  return (row[x / per] >> (8 - bits - (x % per) * bits)) & ((1u << bits) - 1);
}

// A palette of `count` colours, colour i being 0x00RRGGBB.
inline std::uint32_t paletteColour(unsigned i) {
  return (i * 40 + 15) % 256 << 16 | (255 - i * 17 % 256) << 8 | (i * 91) % 256;
}

// ---- BMP -------------------------------------------------------------

struct Bmp_Layout {
  int width = 8, height = 4;  // height below 0: rows top first
  int bits = 24;
  std::uint32_t coloursUsed = 0;  // 0: the full table (1 << bits, none above 8 bits)
  bool sizeImageZero = false;
  std::int64_t sizeImage = -1;  // the header's pixel count; -1 the true one
  std::int64_t fileSize = -1;   // bfSize; -1 the true one
  std::uint32_t compression = 0;
};

inline void putLittle(Bytes& b, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP file of the pattern (24 and 32 bits), its 5-bit steps (16 bits) or
// of the index pattern over paletteColour (1, 4 and 8 bits).
inline Bytes bmpFile(const Bmp_Layout& s) {
  const int rows = s.height < 0 ? -s.height : s.height;
  const std::size_t fileRow = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
  const std::uint32_t colours =
      s.bits <= 8 ? (s.coloursUsed != 0 ? s.coloursUsed : 1u << s.bits) : 0;
  const std::size_t offBits = 54 + 4 * std::size_t{colours};
  Bytes b(offBits + fileRow * static_cast<std::size_t>(rows), 0);
  b[0] = 'B', b[1] = 'M';
  putLittle(b, 2, static_cast<std::uint32_t>(s.fileSize >= 0 ? s.fileSize : b.size()), 4);
  putLittle(b, 10, static_cast<std::uint32_t>(offBits), 4);
  putLittle(b, 14, 40, 4);
  putLittle(b, 18, static_cast<std::uint32_t>(s.width), 4);
  putLittle(b, 22, static_cast<std::uint32_t>(s.height), 4);
  putLittle(b, 26, 1, 2);
  putLittle(b, 28, static_cast<std::uint32_t>(s.bits), 2);
  putLittle(b, 30, s.compression, 4);
  const std::size_t pixels = fileRow * static_cast<std::size_t>(rows);
  putLittle(b, 34,
            s.sizeImageZero    ? 0
            : s.sizeImage >= 0 ? static_cast<std::uint32_t>(s.sizeImage)
                               : static_cast<std::uint32_t>(pixels),
            4);
  putLittle(b, 46, s.coloursUsed, 4);
  for (std::uint32_t i = 0; i < colours; ++i) putLittle(b, 54 + 4 * i, paletteColour(i), 4);
  for (int r = 0; r < rows; ++r) {
    const int y = s.height < 0 ? r : rows - 1 - r;  // y from the top
    std::uint8_t* row = b.data() + offBits + fileRow * static_cast<std::size_t>(r);
    for (int x = 0; x < s.width; ++x) {
      const std::uint32_t c = pattern(x, y);
      switch (s.bits) {
        case 32: putLittle(b, static_cast<std::size_t>(row - b.data()) + 4 * x, c, 3); break;
        case 24: putLittle(b, static_cast<std::size_t>(row - b.data()) + 3 * x, c, 3); break;
        case 16: {
          const std::uint32_t v = (c >> 19 & 0x1F) << 10 | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F);
          putLittle(b, static_cast<std::size_t>(row - b.data()) + 2 * x, v, 2);
          break;
        }
        default: {
          const int per = 8 / s.bits;
          row[x / per] |= static_cast<std::uint8_t>(indexPattern(x, y, s.bits)
                                                    << (8 - s.bits - (x % per) * s.bits));
        }
      }
    }
  }
  return b;
}

// The colour a 16-bit file gives back for the pattern's colour.
inline std::uint32_t fiveBitColour(std::uint32_t c) {
  auto step = [](std::uint32_t v) { return (v & 0xF8) | (v >> 5); };
  return step(c >> 16 & 0xFF) << 16 | step(c >> 8 & 0xFF) << 8 | step(c & 0xFF);
}

// ---- TIFF, byte by byte ----------------------------------------------

struct Tiff_Field {
  std::uint16_t tag, type;
  std::vector<std::uint32_t> values;
  std::uint32_t claimedCount = 0;  // above 0: the count written instead of the values' number
};

// A TIFF file of the fields and the strips' bytes; StripOffsets (LONG)
// are filled in unless `stripOffsets` is false. Values that do not fit
// in the entry follow the directory, the strips come last.
struct Tiff_Bytes {
  bool bigEndian = false;
  bool privateBlock = false;
  std::vector<std::uint32_t> privateWords;  // with privateBlock: the words
  std::uint32_t privateCount = 0xFFFFFFFF;  // the count written; default the words' number
  std::vector<Tiff_Field> fields;
  std::vector<Bytes> strips;
  bool stripOffsets = true;

  Bytes bytes() const {
    Bytes b;
    auto u16 = [&](std::uint32_t v) {
      if (bigEndian) b.push_back(static_cast<std::uint8_t>(v >> 8));
      b.push_back(static_cast<std::uint8_t>(v));
      if (!bigEndian) b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
      if (bigEndian)
        u16(v >> 16), u16(v & 0xFFFF);
      else
        u16(v & 0xFFFF), u16(v >> 16);
    };
    auto little32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    std::vector<Tiff_Field> all = fields;
    if (stripOffsets) all.push_back({273, 4, std::vector<std::uint32_t>(strips.size(), 0)});
    std::sort(all.begin(), all.end(), [](auto& a, auto& c) { return a.tag < c.tag; });
    const std::uint32_t privateBytes =
        privateBlock ? 4 + 4 * static_cast<std::uint32_t>(privateWords.size()) : 0;
    const std::uint32_t ifd = 8 + privateBytes;
    const std::uint32_t afterIfd = ifd + 2 + 12 * static_cast<std::uint32_t>(all.size()) + 4;
    auto sizeOf = [](std::uint16_t type) -> std::uint32_t {
      return type == 3 ? 2 : type == 4 ? 4 : 1;
    };
    std::uint32_t extra = afterIfd;
    for (const Tiff_Field& f : all) {
      const std::uint32_t n = sizeOf(f.type) * static_cast<std::uint32_t>(f.values.size());
      if (n > 4) extra += n + (n & 1);
    }
    std::vector<std::uint32_t> stripAt;
    for (const Bytes& s : strips) {
      stripAt.push_back(extra);
      extra += static_cast<std::uint32_t>(s.size());
    }
    for (Tiff_Field& f : all)
      if (f.tag == 273 && stripOffsets) f.values = stripAt;
    b.push_back(bigEndian ? 'M' : 'I');
    b.push_back(bigEndian ? 'M' : 'I');
    u16(42);
    u32(ifd);
    if (privateBlock) {
      little32(privateCount != 0xFFFFFFFF ? privateCount
                                          : static_cast<std::uint32_t>(privateWords.size()));
      for (std::uint32_t w : privateWords) little32(w);
    }
    u16(static_cast<std::uint32_t>(all.size()));
    std::uint32_t at = afterIfd;
    Bytes values;
    for (const Tiff_Field& f : all) {
      u16(f.tag), u16(f.type);
      u32(f.claimedCount > 0 ? f.claimedCount : static_cast<std::uint32_t>(f.values.size()));
      const std::uint32_t n = sizeOf(f.type) * static_cast<std::uint32_t>(f.values.size());
      Bytes field;
      std::swap(b, field);
      for (std::uint32_t v : f.values) {
        if (f.type == 3)
          u16(v);
        else if (f.type == 4)
          u32(v);
        else
          b.push_back(static_cast<std::uint8_t>(v));
      }
      std::swap(b, field);
      if (n <= 4) {
        field.resize(4, 0);
        b.insert(b.end(), field.begin(), field.end());
      } else {
        u32(at);
        if (n & 1) field.push_back(0);
        values.insert(values.end(), field.begin(), field.end());
        at += static_cast<std::uint32_t>(field.size());
      }
    }
    u32(0);
    b.insert(b.end(), values.begin(), values.end());
    for (const Bytes& s : strips) b.insert(b.end(), s.begin(), s.end());
    return b;
  }
};

// The fields of an uncompressed picture of one strip with values of the
// given type (3 SHORT, 4 LONG).
inline std::vector<Tiff_Field> plainFields(int width, int height, int bits, int samples,
                                           std::uint16_t type = 3) {
  return {{256, type, {static_cast<std::uint32_t>(width)}},
          {257, type, {static_cast<std::uint32_t>(height)}},
          {258, 3,
           std::vector<std::uint32_t>(static_cast<std::size_t>(samples),
                                      static_cast<std::uint32_t>(bits))},
          {259, 3, {1}},
          {262, 3, {samples == 3 ? 2u : 1u}},
          {277, 3, {static_cast<std::uint32_t>(samples)}},
          {278, type, {static_cast<std::uint32_t>(height)}}};
}

// The rows of the pattern (24 bits) or index pattern (below), top first,
// each row (width x bits + 7) / 8 bytes.
inline Bytes tiffRows(int width, int height, int bitsPerPixel) {
  Bytes b;
  const std::size_t row = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
  for (int y = 0; y < height; ++y) {
    Bytes line(row, 0);
    for (int x = 0; x < width; ++x) {
      if (bitsPerPixel == 24) {
        const std::uint32_t c = pattern(x, y);
        line[3 * x] = static_cast<std::uint8_t>(c >> 16);
        line[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
        line[3 * x + 2] = static_cast<std::uint8_t>(c);
      } else {
        const int per = 8 / bitsPerPixel;
        line[x / per] |= static_cast<std::uint8_t>(
            indexPattern(x, y, bitsPerPixel) << (8 - bitsPerPixel - (x % per) * bitsPerPixel));
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

// ---- TIFF through libtiff ------------------------------------------------

struct Libtiff_Layout {
  int width = 16, height = 8;
  int bits = 8, samples = 3;  // 8 x 3: the pattern; below: the index pattern
  int compression = COMPRESSION_NONE;
  int rowsPerStrip = 0;  // 0: one strip
  bool bigEndian = false;
  bool colourMap = true;  // palette pictures: paletteColour; else a grey picture
};

// Writes the file with libtiff; false when libtiff refuses.
inline bool writeLibtiff(const std::string& name, const Libtiff_Layout& s) {
  TIFF* t = TIFFOpen(name.c_str(), s.bigEndian ? "wb" : "wl");
  if (t == nullptr) return false;
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(s.width));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(s.height));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(s.bits));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(s.samples));
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, static_cast<std::uint16_t>(s.compression));
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP,
               static_cast<std::uint32_t>(s.rowsPerStrip > 0 ? s.rowsPerStrip : s.height));
  const int bpp = s.bits * s.samples;
  std::vector<std::uint16_t> red, green, blue;
  if (s.samples == 3) {
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  } else if (s.colourMap) {
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    for (unsigned i = 0; i < (1u << bpp); ++i) {
      const std::uint32_t c = paletteColour(i);
      red.push_back(static_cast<std::uint16_t>((c >> 16 & 0xFF) * 257));
      green.push_back(static_cast<std::uint16_t>((c >> 8 & 0xFF) * 257));
      blue.push_back(static_cast<std::uint16_t>((c & 0xFF) * 257));
    }
    TIFFSetField(t, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
  } else {
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  }
  const Bytes rows = tiffRows(s.width, s.height, bpp);
  const std::size_t row = rows.size() / static_cast<std::size_t>(s.height);
  bool ok = true;
  for (int y = 0; y < s.height && ok; ++y) {
    Bytes line(rows.begin() + static_cast<std::ptrdiff_t>(row * y),
               rows.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)));
    ok = TIFFWriteScanline(t, line.data(), static_cast<std::uint32_t>(y), 0) == 1;
  }
  TIFFClose(t);
  return ok;
}

// ---- JPEG --------------------------------------------------------------

// A JPEG of the size: smooth colour bands (or grey ones with one component).
inline Bytes jpegFile(int width, int height, int components = 3, int quality = 95) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c)
        row[static_cast<std::size_t>(x * components + c)] =
            static_cast<JSAMPLE>(c == 0   ? x * 255 / std::max(1, width - 1)
                                 : c == 1 ? y * 255 / std::max(1, height - 1)
                                          : 128);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(out, out + size);
  std::free(out);
  return bytes;
}

}  // namespace picturetest
