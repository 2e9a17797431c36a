// Until the file loaders are in: pictures load through imgLoadPicture.
#include "base/engine_reset.h"
#include "output/picture_reading.h"

YV_ENGINE_RECORD(Picture_Reader_State, Picture_Reader);

Raster_Bitmap imgLoadFile(const std::string& name, int& status) {
  status = 0;
  return imgLoadPicture(name);
}

void imgPictureSize(const Raster_Bitmap& bitmap, int& width, int& height) {
  width = bitmap.width;
  height = bitmap.height;
}
