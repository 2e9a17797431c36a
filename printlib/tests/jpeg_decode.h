/*
 * Decodes a JPEG file through libjpeg so that a test can compare it with the pixels it was written
 * from. decodeJpeg opens the file and hands it to detail::decodeOpen, which fills a Decoded with
 * the header facts first and the pixels after. A fatal libjpeg error jumps back into decodeOpen
 * and gives ok == false instead of ending the process. meanError then measures the decoded pixels
 * against the source rows.
 */
#pragma once
// A JPEG file read back with libjpeg's own decompressor: its header facts
// and its pixels as RGB rows, top first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <string>
#include <vector>

namespace jpegtest {

struct Decoded {
  bool ok = false;
  // components is the file's own count; rgb holds three bytes a pixel whatever it says.
  int width = 0, height = 0, components = 0;
  bool jfif = false, adobe = false, progressive = false;
  int densityUnit = -1, xDensity = 0, yDensity = 0;
  int markers = 0;       // markers kept beyond JFIF (APPn, COM)
  int largestQuant = 0;  // the largest entry of the quantisation tables
  std::vector<unsigned char> rgb;
  // Rows are packed without padding: with width 16, at(8, 1, 0) reads byte (1 * 16 + 8) * 3 = 72.
  int at(int x, int y, int c) const {
    return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c];
  }
};

namespace detail {
// standard must stay the first member, because jumpBack casts the jpeg_error_mgr pointer in
// info->err back to Jump_Errors.
struct Jump_Errors {
  jpeg_error_mgr standard;
  std::jmp_buf back;
};
// libjpeg requires that error_exit does not return; its default one calls exit().
[[noreturn]] inline void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Jump_Errors*>(info->err)->back, 1);
}
inline bool decodeOpen(std::FILE* file, Decoded& out) {
  jpeg_decompress_struct info;
  Jump_Errors errors;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = jumpBack;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  // APP0 is left out, so the JFIF header itself does not count in markers.
  for (int m = 0; m < 16; ++m)
    if (m != 0) jpeg_save_markers(&info, JPEG_APP0 + m, 0xFFFF);
  jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  out.jfif = info.saw_JFIF_marker;
  out.adobe = info.saw_Adobe_marker;
  out.densityUnit = info.density_unit;
  out.xDensity = info.X_density;
  out.yDensity = info.Y_density;
  out.progressive = info.progressive_mode;
  for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) ++out.markers;
  for (int t = 0; t < NUM_QUANT_TBLS; ++t)
    if (info.quant_tbl_ptrs[t])
      for (int k = 0; k < DCTSIZE2; ++k)
        if (info.quant_tbl_ptrs[t]->quantval[k] > out.largestQuant)
          out.largestQuant = info.quant_tbl_ptrs[t]->quantval[k];
  // This must stand between jpeg_read_header, which sets the default colour space, and
  // jpeg_start_decompress, which acts on it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.components = info.num_components;
  out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace detail

inline Decoded decodeJpeg(const std::string& path) {
  Decoded out;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return out;
  out.ok = detail::decodeOpen(file, out);
  std::fclose(file);
  return out;
}

// The mean of |decoded - source| over every channel of every pixel, with the
// source as RGB rows (top first) of bytesPerRow bytes.
inline double meanError(const Decoded& d, const unsigned char* source, int bytesPerRow) {
  double sum = 0;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x)
      for (int c = 0; c < 3; ++c)
        sum +=
            std::abs(d.at(x, y, c) - source[static_cast<std::size_t>(y) * bytesPerRow + x * 3 + c]);
  // An empty picture gives n = 0 and a mean of 0 instead of a division by zero.
  const double n = static_cast<double>(d.width) * d.height * 3;
  return n > 0 ? sum / n : 0;
}

}  // namespace jpegtest
