// A BMP file read as the bitmap import reads it (by its name's extension)
// and as the picture display reads it (by its first bytes), then drawn
// centred and fitted into the drawing window.
#include "fuzz/drawing_window.h"
#include "fuzz/fuzz_support.h"
#include "graphics/raster_bitmaps.h"
#include "output/picture_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startMemoryDrawingWindow();
  const std::string file = yv::fuzz::writeScratchFile("PICTURE.BMP", data, size);
  int status = 0;
  for (const Raster_Bitmap& picture : {imgLoadFile(file, status), imgLoadPicture(file)}) {
    if (picture.empty()) continue;
    imgShowCentred(picture);
    imgShowFitted(picture);
  }
  return 0;
}
