#include "output/raster_images.h"

#include <algorithm>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/raster_bitmaps.h"
#include "gui/backup_chooser.h"
#include "gui/tiff_pictures.h"
#include "output/picture_reading.h"

YV_ENGINE_RECORD(int, Image_Output_Switch, 0);
YV_ENGINE_RECORD(int, Image_Once_Switch, 0);

namespace yv {
RasterLog& rasterLog() {
  static RasterLog log;
  return log;
}
namespace {
void record(const char* name, int a, int b, int mode) {
  RasterLog& log = rasterLog();
  log.name = name ? name : "";
  log.a = a;
  log.b = b;
  log.mode = mode;
  ++log.calls;
}
}  // namespace
}  // namespace yv

void imgSaveWindowImage(int a, int b, const char* name, int& status, int mode) {
  yv::record(name, a, b, mode);
  status = 1;
  constexpr int kWholeArea = 3, kContainerSlot = -7, kPlainSize = -999;
  // Rectangles of the area and the slots of picture containers are not
  // written yet; the whole drawing area goes to a file of its own.
  if (mode != kWholeArea && !(mode == kContainerSlot && b <= 0)) {
    YV_PENDING();
    return;
  }
  if (name == nullptr || *name == '\0') return;
  std::string file(name);
  file.resize(std::max<std::size_t>(file.size(), 256), ' ');
  expandFileName(file, 0);
  file = std::string(yv::trimmedRight(file.substr(0, file.find('\0'))));
  const int factor = (a < 0 && a != kPlainSize) ? Stretch_Factor() : 1;
  flushg();
  status = gxWriteDrawingTiff(factor, file);
}

void imgShowImageFile(int& /*picture*/, int a, int b, const char* name, int& status) {
  yv::record(name, a, b, 0);
  constexpr int kCannotRead = 2, kNotDrawn = 1;
  status = kCannotRead;
  if (name == nullptr || *name == '\0') return;
  // The name field is blank-padded; a blank inside a Linux path is kept.
  std::string file(name);
  file.resize(std::max<std::size_t>(file.size(), 256), ' ');
  expandFileName(file, 0);
  file = std::string(yv::trimmedRight(file.substr(0, file.find('\0'))));
  const Raster_Bitmap picture = imgLoadPicture(file);
  flushg();
  if (picture.empty()) return;
  const bool fitted = imgNeedsFitting(picture.width, picture.height, Device_State.clientWidth,
                                      Device_State.clientHeight);
  const bool shown = fitted ? imgShowFitted(picture) : imgShowCentred(picture);
  flushg();
  status = shown ? 0 : kNotDrawn;
}
