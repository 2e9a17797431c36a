// PNG files of surfaces (libpng), for tests and screenshots.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/reading_files.h"
#include "platform/window/test.h"

namespace pl::test {

// Saves surfaces as 8-bit RGB files, reads them back and compares a picture with a stored
// reference. differenceFromReference joins the parts: it reads the reference, compares sizes,
// counts differing pixels and returns an empty string for a match or else a text saying what is
// wrong. When YV_UPDATE_REFERENCES is 1 it writes the picture as the new reference instead. Errors
// inside libpng jump back to the setjmp branch of the reader or writer, which frees its structures
// and closes the file.
bool writePng(const Surface& s, const std::string& path) {
  if (s.width() <= 0 || s.height() <= 0) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  // Built before setjmp so that a jump back from libpng does not skip its destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(s.width()) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width()), static_cast<png_uint_32>(s.height()),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < s.height(); ++y) {
    const Pixel* src = s.row(y);
    for (int x = 0; x < s.width(); ++x) {
      // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 is written as 255,
      // 128, 0.
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>((src[x] >> 16) & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>((src[x] >> 8) & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(src[x] & 0xFF);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so a full disk may show up only here.
  return std::fclose(f) == 0;
}

bool writeWindowPng(Window w, const std::string& path) { return writePng(windowPixels(w), path); }

bool readPng(const std::string& path, Surface& out) {
  FILE* f = openStreamForReading(path);
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  // The transforms leave one byte per sample and turn palette images into RGB, which the indexing
  // below relies on.
  png_read_png(png, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND,
               nullptr);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  const int channels = png_get_channels(png, info);
  png_bytepp rows = png_get_rows(png, info);
  out = Surface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const png_bytep p = rows[y] + x * channels;
      // With one or two channels the image is grey, and its first sample serves as red, green and
      // blue; alpha is ignored.
      out.setPixel(x, y, pixelOf(rgb(p[0], p[channels > 2 ? 1 : 0], p[channels > 2 ? 2 : 0])));
    }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

int differingPixels(const Surface& a, const Surface& b) {
  int n = 0;
  for (int y = 0; y < a.height() && y < b.height(); ++y)
    for (int x = 0; x < a.width() && x < b.width(); ++x) {
      const Pixel p = a.pixel(x, y), q = b.pixel(x, y);
      int worst = 0;
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      // A pixel counts once its worst channel is off by more than 64: grey 64 against black
      // passes, grey 65 counts.
      n += worst > 64;
    }
  return n;
}

std::string differenceFromReference(const Surface& shot, const std::string& path) {
  const char* update = std::getenv("YV_UPDATE_REFERENCES");
  if (update && std::string(update) == "1")
    return writePng(shot, path) ? std::string() : "cannot write " + path;
  Surface reference;
  if (!readPng(path, reference)) return "cannot read " + path;
  // Sizes are settled first because differingPixels looks only at the area both pictures share.
  if (shot.width() != reference.width() || shot.height() != reference.height())
    return "size " + std::to_string(shot.width()) + "x" + std::to_string(shot.height()) +
           ", reference " + std::to_string(reference.width()) + "x" +
           std::to_string(reference.height());
  const int differing = differingPixels(shot, reference);
  // One pixel in a hundred may differ, rounded down: a 200x100 picture passes with 200 and fails
  // with 201.
  if (differing > shot.width() * shot.height() / 100)
    return std::to_string(differing) + " pixels differ";
  return {};
}

}  // namespace pl::test
