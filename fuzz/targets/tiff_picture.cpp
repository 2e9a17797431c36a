// A picture file (TIFF, or BMP, told apart by its first two bytes) read as
// the picture player reads it, and as a TIFF file by its name as the
// bitmap import reads it, then drawn centred and fitted into the drawing
// window.
#include "fuzz/drawing_window.h"
#include "fuzz/fuzz_support.h"
#include "graphics/raster_bitmaps.h"
#include "output/picture_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startMemoryDrawingWindow();
  const std::string file = yv::fuzz::writeScratchFile("PICTURE.TIF", data, size);
  int status = 0;
  for (const Raster_Bitmap& picture : {imgLoadPicture(file), imgLoadFile(file, status)}) {
    if (picture.empty()) continue;
    imgShowCentred(picture);
    imgShowFitted(picture);
  }
  return 0;
}
