// write_jpg: RGB pixel rows compressed into a baseline JFIF file through
// libjpeg. An error inside the compressor shows its message in a box and
// comes back here, where the partial file is removed and 0 returned; the
// program goes on.
// jpeglib.h wants FILE and size_t declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <string>

#include "platform/files.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "printlib/yvdll_records.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// libjpeg's standard error manager with a way back instead of its exit.
struct Returning_Error_Manager {
  jpeg_error_mgr standard;
  std::jmp_buf back;
};

void showLibraryMessage(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, text);
  pl::messageBox(pl::activeWindow(), text, "JPEG Library Error", pl::mb::ok | pl::mb::iconStop);
}

[[noreturn]] void returnToWriter(j_common_ptr info) {
  (*info->err->output_message)(info);
  std::longjmp(reinterpret_cast<Returning_Error_Manager*>(info->err)->back, 1);
}

// Compresses into an open file: false after a libjpeg error (its message
// shown). Only plain data lives in this frame, so the jump back skips no
// destructor.
bool compress(std::FILE* file, const unsigned char* pixels, int width, int height, int bytesPerRow,
              int quality, bool bottomUp) {
  jpeg_compress_struct info;
  Returning_Error_Manager errors;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = returnToWriter;
  errors.standard.output_message = showLibraryMessage;
  if (setjmp(errors.back)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int line = static_cast<int>(info.next_scanline);
    const int row = bottomUp ? height - 1 - line : line;
    JSAMPROW rows[1] = {
        const_cast<JSAMPROW>(pixels + static_cast<std::ptrdiff_t>(row) * bytesPerRow)};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

YVDLL_EXPORT int write_jpg(const char* fileName, const unsigned char* pixels, int width, int height,
                           int bytesPerRow, int quality, int flags) {
  if (fileName == nullptr) return yvdll::kJpgNotWritten;
  // Rows that are missing or shorter than their pixels would be read past
  // the caller's buffer.
  if (pixels == nullptr || (width > 0 && bytesPerRow < 3LL * width)) return yvdll::kJpgNotWritten;
  const std::string path = pl::nativePath(fileName);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return yvdll::kJpgNotWritten;
  const int clamped = quality < 0 ? 0 : quality > 100 ? 100 : quality;
  const bool written = compress(file, pixels, width, height, bytesPerRow, clamped,
                                (flags & yvdll::kJpgBottomUp) != 0);
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return yvdll::kJpgWritten;
  std::remove(path.c_str());
  return yvdll::kJpgNotWritten;
}
