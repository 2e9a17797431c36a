/*
 * Computes an RGB gradient one scanline at a time and passes each row to libjpeg, so a large
 * picture costs one row of pixels in memory. The function returns without writing if the file
 * cannot be opened.
 */
#pragma once
// A JPEG of smooth colour with some detail (a pattern of the given period),
// written through libjpeg: the large pictures the picture benchmarks decode.
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline void writeSmoothJpeg(const std::string& path, int width, int height, double period) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Takes its defaults from in_color_space, so the colour space is set first, and resets the
  // quality, so that is set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      JSAMPLE* p = &row[static_cast<std::size_t>(x) * 3];
      p[0] = static_cast<JSAMPLE>(x * 255 / width);
      p[1] = static_cast<JSAMPLE>(y * 255 / height);
      // The sine keeps this between 28 and 228, inside a byte; a larger period stretches the
      // pattern.
      p[2] = static_cast<JSAMPLE>(128 + 100 * std::sin((x ^ y) / period));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

}  // namespace bench
