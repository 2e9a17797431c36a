#pragma once
// Writing 3-byte RGB pixel rows as a baseline JFIF file through libjpeg,
// shared by the print library's write_jpg and the viewer's control-panel
// library. An error inside the compressor (a full disk) shows its message
// in a box and comes back to the writer, which removes the partial file;
// the program goes on.
#include <string>

namespace yvdll {

struct JpegRows {
  const unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  bool bottomUp = false;  // the first row in memory is the image's bottom row
};

// Called after each row written, with the count written so far.
using JpegRowHook = void (*)(void* context, int rowsWritten);

enum class JpegResult { Written, NotOpened, Failed };

// Writes the rows to the file (a name of the platform's own form) at a
// quality clamped to 0..100; a file that could not be written whole is
// removed.
JpegResult writeJpegFile(const std::string& fileName, const JpegRows& rows, int quality,
                         JpegRowHook hook = nullptr, void* context = nullptr);

}  // namespace yvdll
