// write_jpg: RGB pixel rows compressed into a baseline JFIF file through
// libjpeg (see jpeg_file.h); 0 when the file could not be written.
#include "printlib/jpeg_file.h"
#include "printlib/yvdll_records.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

YVDLL_EXPORT int write_jpg(const char* fileName, const unsigned char* pixels, int width, int height,
                           int bytesPerRow, int quality, int flags) {
  if (fileName == nullptr) return yvdll::kJpgNotWritten;
  const yvdll::JpegRows rows{pixels, width, height, bytesPerRow,
                             (flags & yvdll::kJpgBottomUp) != 0};
  return yvdll::writeJpegFile(fileName, rows, quality) == yvdll::JpegResult::Written
             ? yvdll::kJpgWritten
             : yvdll::kJpgNotWritten;
}
