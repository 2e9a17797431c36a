// JPEG pictures through libjpeg. libjpeg reports a fatal error through its
// error exit, which must not return; it jumps back to the reader with
// longjmp, so no C++ exception ever unwinds through libjpeg's C frames. The
// jumping function keeps only plain data; its results live in a record the
// caller owns.
#include <GL/glu.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/files.h"
#include "platform/reading_files.h"
#include "platform/window/message_box.h"
#include "viewer/bmp_reader.h"
#include "viewer/image.h"

namespace vz {
namespace {

constexpr const char* kJpegFailure = "Fail to read given JPG file!";
// The widest and highest picture side a texture is made for.
constexpr int kMaxTextureSide = 3379;

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void failJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// What the decoding gives back: the sizes, the components and the pixels,
// claimed once the header has been read.
struct JpegResult {
  int width = 0;
  int height = 0;
  int components = 0;
  std::uint8_t* pixels = nullptr;
  JSAMPLE* row = nullptr;
};

// Decodes the open file into the result; false on any libjpeg failure or a
// picture too big to hold. Frees nothing of the result.
bool decodeJpeg(std::FILE* file, JpegResult* result) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = failJpeg;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Refused before the decoder takes any memory for the picture.
  if (!decodeFits(info.image_width, info.image_height, 4 + info.num_components)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (info.num_components != 1) info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const std::int64_t width = info.output_width, height = info.output_height;
  const int samples = info.output_components;
  if (!decodeFits(width, height, 4 + samples) || (samples != 1 && samples != 3)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  result->width = static_cast<int>(width);
  result->height = static_cast<int>(height);
  result->components = samples == 1 ? 1 : 4;
  result->pixels = new std::uint8_t[static_cast<std::size_t>(width * height * 4)];
  result->row = new JSAMPLE[static_cast<std::size_t>(width * samples)];
  JSAMPROW rows[1] = {result->row};
  while (info.output_scanline < info.output_height) {
    jpeg_read_scanlines(&info, rows, 1);
    // The first row of the file becomes the last row of the pixels.
    std::uint8_t* out =
        result->pixels + static_cast<std::size_t>(height - info.output_scanline) * width * 4;
    for (std::int64_t x = 0; x < width; ++x) {
      const JSAMPLE* in = result->row + x * samples;
      out[x * 4 + 0] = in[0];
      out[x * 4 + 1] = samples == 1 ? in[0] : in[1];
      out[x * 4 + 2] = samples == 1 ? in[0] : in[2];
      out[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

void showFailure(const std::string& text) {
  pl::messageBox(pl::kNoWindow, text, "Error", pl::mb::ok);
}

}  // namespace

std::string CJpegImage::readJpegFile(const std::string& fileName) {
  std::FILE* file = pl::openStreamForReading(fileName);
  if (file == nullptr) {
    char text[600];
    std::snprintf(text, sizeof text, "can't open %s\n", fileName.c_str());
    return text;
  }
  JpegResult result;
  const bool read = decodeJpeg(file, &result);
  std::fclose(file);
  delete[] result.row;
  if (!read) {
    delete[] result.pixels;
    return kJpegFailure;
  }
  width_ = result.width;
  height_ = result.height;
  components_ = result.components;
  format_ = GL_RGBA;
  pixels_.assign(result.pixels, result.pixels + static_cast<std::size_t>(width_) * height_ * 4);
  delete[] result.pixels;
  return "";
}

bool CJpegImage::loadPixels(const std::string& fileName) {
  freePixels();
  const std::string failure = readJpegFile(fileName);
  if (!failure.empty()) showFailure(failure);
  return failure.empty();
}

bool CJpegImage::loadTexture(const std::string& fileName, bool showErrors) {
  freePixels();
  const std::string failure = readJpegFile(fileName);
  if (!failure.empty()) {
    if (showErrors) showFailure(failure);
    return false;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  makeTexture();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const int tw = textureSize(std::min(width_, kMaxTextureSide));
  const int th = textureSize(std::min(height_, kMaxTextureSide));
  if (tw == width_ && th == height_) {
    glTexImage2D(GL_TEXTURE_2D, 0, components_, width_, height_, 0, format_, GL_UNSIGNED_BYTE,
                 pixels_.data());
  } else {
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(tw) * th * 4);
    gluScaleImage(format_, width_, height_, GL_UNSIGNED_BYTE, pixels_.data(), tw, th,
                  GL_UNSIGNED_BYTE, scaled.data());
    glTexImage2D(GL_TEXTURE_2D, 0, components_, tw, th, 0, format_, GL_UNSIGNED_BYTE,
                 scaled.data());
  }
  freePixels();
  return true;
}

}  // namespace vz
