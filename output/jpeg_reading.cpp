// The JPEG reader, through libjpeg: the picture decoded at the scale of
// Image_Settings one scanline at a time straight into the rows of a 24-bit
// picture (the first scanline the top row), so no second copy of the
// pixels is held.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "base/box_styles.h"
#include "base/file_reading.h"
#include "base/system_hooks.h"
#include "output/image_settings.h"
#include "output/picture_messages.h"
#include "output/picture_reading.h"

namespace {

// libjpeg's error manager with the place its exit jumps back to.
struct Jpeg_Errors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

enum class Jpeg_Outcome { Picture, SizeOnly, Greyscale, NoPicture, Damaged };

// Decodes the open file into the picture. Only plain data and references
// to what the caller owns live between the set-up and the jump back.
Jpeg_Outcome decode(std::FILE* file, Raster_Bitmap& bitmap, std::vector<JSAMPLE>& row) {
  jpeg_decompress_struct info{};
  Jpeg_Errors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = imgJpegErrorExit;
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    return Jpeg_Outcome::Damaged;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // A denominator below 1 would make the decoder enlarge the picture.
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned>(std::max(1, Image_Settings.jpegScale));
  if (info.jpeg_color_space != JCS_GRAYSCALE) info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&info);
  if (info.output_components < 2) {
    jpeg_destroy_decompress(&info);
    return Jpeg_Outcome::Greyscale;
  }
  Picture_Reader.jpegWidth = static_cast<int>(info.image_width);
  Picture_Reader.jpegHeight = static_cast<int>(info.image_height);
  Picture_Reader.jpegSizeKnown = 1;
  if (Image_Settings.sizeOnly != 0) {
    jpeg_destroy_decompress(&info);
    return Jpeg_Outcome::SizeOnly;
  }
  if (!imgCreateDIB(bitmap, static_cast<int>(info.output_width),
                    static_cast<int>(info.output_height), 24)) {
    jpeg_destroy_decompress(&info);
    return Jpeg_Outcome::NoPicture;
  }
  jpeg_start_decompress(&info);
  row.resize(static_cast<std::size_t>(info.output_width) * 3);
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(24, bitmap.width));
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    const std::size_t line = info.output_height - info.output_scanline;
    std::uint8_t* out = bitmap.bits.data() + line * rowBytes;
    // Red, green, blue into the blue, green, red of the picture.
    for (int x = 0; x < bitmap.width; ++x, out += 3) {
      const JSAMPLE* p = row.data() + 3 * static_cast<std::size_t>(x);
      out[0] = p[2], out[1] = p[1], out[2] = p[0];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return Jpeg_Outcome::Picture;
}

}  // namespace

void imgJpegErrorExit(jpeg_common_struct* info) {
  (*info->err->output_message)(info);
  std::longjmp(reinterpret_cast<Jpeg_Errors*>(info->err)->back, 1);
}

Raster_Bitmap imgReadJpeg(const char* name) {
  std::FILE* file = yv::openFileStreamForReading(name);
  if (file == nullptr) {
    std::fprintf(stderr, "can't open %s\n", name);
    return {};
  }
  Raster_Bitmap bitmap;
  std::vector<JSAMPLE> row;
  const Jpeg_Outcome outcome = decode(file, bitmap, row);
  std::fclose(file);
  switch (outcome) {
    case Jpeg_Outcome::Picture: return bitmap;
    case Jpeg_Outcome::Greyscale:
      yv::above::showBox("Yorvane Requires JPEG Files to be True Colour", "JPEG Reading Error",
                         yv::box::SystemModal | yv::box::IconStop);
      break;
    case Jpeg_Outcome::NoPicture:
      imgMemoryBox("Couldn't allocate DIB, JPG file may be too big.");
      break;
    case Jpeg_Outcome::SizeOnly:
    case Jpeg_Outcome::Damaged: break;
  }
  return {};
}
