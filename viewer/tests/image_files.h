#pragma once
// Picture files written by the image tests: BMP files built byte by byte
// (headers, palettes, rows or run-length data as given) and JPEG files
// compressed with libjpeg from RGB or grey rows, top row first.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace vz::test {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& b, long long v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct BmpSpec {
  int width = 1, height = 1;
  int bitCount = 24;
  int compression = 0;
  bool os2 = false;           // the 12-byte header with 3-byte palette entries
  Bytes palette;              // blue, green, red (and a pad byte unless os2) each
  Bytes data;                 // the pixel data as stored
  long long dataOffset = -1;  // -1: right after the palette
};

inline Bytes bmpBytes(const BmpSpec& s) {
  Bytes info;
  if (s.os2) {
    put32(info, 12);
    put16(info, s.width);
    put16(info, s.height);
    put16(info, 1);
    put16(info, s.bitCount);
  } else {
    put32(info, 40);
    put32(info, s.width);
    put32(info, s.height);
    put16(info, 1);
    put16(info, s.bitCount);
    put32(info, s.compression);
    put32(info, static_cast<long long>(s.data.size()));
    for (int i = 0; i < 4; ++i) put32(info, 0);
  }
  const long long offset = s.dataOffset >= 0
                               ? s.dataOffset
                               : static_cast<long long>(14 + info.size() + s.palette.size());
  Bytes file = {'B', 'M'};
  put32(file, static_cast<long long>(14 + info.size() + s.palette.size() + s.data.size()));
  put32(file, 0);
  put32(file, offset);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), s.palette.begin(), s.palette.end());
  file.insert(file.end(), s.data.begin(), s.data.end());
  return file;
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);  // an empty file too
  std::fclose(file);
}

inline Bytes readBytes(const std::string& path) {
  Bytes bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
  std::fclose(file);
  return bytes;
}

// A JPEG of the given size; sample (x, y) gives the colour (or grey in [0])
// of the pixel y rows from the top.
inline void writeJpeg(const std::string& path, int width, int height, bool grey,
                      const std::function<std::array<int, 3>(int, int)>& sample) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      const auto c = sample(x, static_cast<int>(info.next_scanline));
      for (int k = 0; k < info.input_components; ++k)
        row[static_cast<std::size_t>(x) * info.input_components + k] = static_cast<JSAMPLE>(c[k]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

}  // namespace vz::test
