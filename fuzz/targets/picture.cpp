// A picture file (BMP or JPEG, told apart by its first bytes) measured and
// drawn into the drawing window, as the start-up picture is.
#include "fuzz/drawing_window.h"
#include "fuzz/fuzz_support.h"
#include "graphics/picture_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startMemoryDrawingWindow();
  const std::string file = yv::fuzz::writeScratchFile("PICTURE", data, size);
  int width = 0, height = 0;
  if (yv::pictureFileSize(file, width, height)) yv::drawPictureFile(file, 2, 2, 40, 30);
  return 0;
}
