// A JPEG file read as the bitmap import reads it, at the scale the input's
// last byte chooses (size only, or a denominator of 1 to 16), then drawn
// centred and fitted into the drawing window.
#include "fuzz/drawing_window.h"
#include "fuzz/fuzz_support.h"
#include "graphics/raster_bitmaps.h"
#include "gui/window_bitmaps.h"
#include "output/picture_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startMemoryDrawingWindow();
  constexpr int kScales[] = {1, 2, 4, 8, 16, 0, -1, 3};
  imgSetJpegScale(size > 0 ? kScales[data[size - 1] % 8] : 1);
  const std::string file = yv::fuzz::writeScratchFile("PICTURE.JPG", data, size);
  int status = 0;
  const Raster_Bitmap picture = imgLoadFile(file, status);
  int width = 0, height = 0;
  imgPictureSize(picture, width, height);
  if (!picture.empty()) {
    imgShowCentred(picture);
    imgShowFitted(picture);
  }
  imgSetJpegScale(1);
  return 0;
}
