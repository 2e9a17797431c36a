#include "output/raster_images.h"

#include "base/engine_reset.h"
#include "base/pending.h"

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
  YV_PENDING();
  yv::record(name, a, b, mode);
  status = 1;  // no picture can be read or written yet
}

void imgShowImageFile(int& /*picture*/, int a, int b, const char* name, int& status) {
  YV_PENDING();
  yv::record(name, a, b, 0);
  status = 1;  // no picture can be shown yet
}

void print_begin_job(const char* document, int a, int b) {
  YV_PENDING();
  yv::record(document, a, b, 0);
}
