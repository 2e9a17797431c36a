// A picture file (BMP, TIFF or JPEG, named by its first byte as such a
// file) measured and drawn into the drawing window, as the start-up
// picture is, and decoded at a reduction into the picture cache and drawn
// from there, as bitmap symbols are.
#include "fuzz/drawing_window.h"
#include "fuzz/fuzz_support.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startMemoryDrawingWindow();
  const char* name = size == 0         ? "PICTURE.BMP"
                     : data[0] == 'B'  ? "PICTURE.BMP"
                     : data[0] == 0xFF ? "PICTURE.JPG"
                                       : "PICTURE.TIF";
  const std::string file = yv::fuzz::writeScratchFile(name, data, size);
  int width = 0, height = 0;
  if (yv::pictureFileSize(file, width, height)) yv::drawPictureFile(file, 2, 2, 40, 30);
  // The reduction from the file's last byte: 1 to 16.
  const int reduction = size > 0 ? 1 << (data[size - 1] % 5) : 1;
  int handle = yv::cachePicture(file, reduction);
  int pw = 0, ph = 0;
  if (yv::cachedPictureSize(handle, pw, ph))
    yv::drawCachedPicturePart(handle, 0, 0, pw, ph, 2, 2, 40, 30);
  yv::deletePictureHandle(handle);
  return 0;
}
