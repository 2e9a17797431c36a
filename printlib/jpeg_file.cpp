// The safe JPEG writer shared by write_jpg and the control-panel library.
#include "printlib/jpeg_file.h"

// jpeglib.h wants FILE and size_t declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <string>

#include "platform/files.h"
#include "platform/replace_files.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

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
// destructor; the row hook must not throw.
bool compress(std::FILE* file, const yvdll::JpegRows& rows, int quality, yvdll::JpegRowHook hook,
              void* context) {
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
  info.image_width = static_cast<JDIMENSION>(rows.width);
  info.image_height = static_cast<JDIMENSION>(rows.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int line = static_cast<int>(info.next_scanline);
    const int row = rows.bottomUp ? rows.height - 1 - line : line;
    JSAMPROW next[1] = {
        const_cast<JSAMPROW>(rows.pixels + static_cast<std::ptrdiff_t>(row) * rows.bytesPerRow)};
    jpeg_write_scanlines(&info, next, 1);
    if (hook != nullptr) hook(context, static_cast<int>(info.next_scanline));
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

namespace yvdll {

JpegResult writeJpegFile(const std::string& fileName, const JpegRows& rows, int quality,
                         JpegRowHook hook, void* context) {
  // Rows that are missing or shorter than their pixels would be read past
  // the caller's buffer.
  if (rows.pixels == nullptr || (rows.width > 0 && rows.bytesPerRow < 3LL * rows.width))
    return JpegResult::Failed;
  // Written beside the file and renamed over it once complete: a failed
  // write leaves the old picture as it was.
  pl::ReplacingFile file;
  if (file.open(fileName) != 0) return JpegResult::NotOpened;
  const int clamped = quality < 0 ? 0 : quality > 100 ? 100 : quality;
  if (!compress(file.stream(), rows, clamped, hook, context)) return JpegResult::Failed;
  return file.commit() == 0 ? JpegResult::Written : JpegResult::Failed;
}

}  // namespace yvdll
