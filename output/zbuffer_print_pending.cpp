#include "base/engine_reset.h"
#include "base/pending.h"
#include "output/zbuffer_print.h"

// Pending: the print job is not built yet. The page size is whatever was set
// (zero without a printer) and the stretch is only remembered.
namespace {
int pageWidth = 0, pageHeight = 0;
}

void Print_Page_Size(int& a, int& b, int& width, int& height) {
  YV_PENDING();
  a = 0;
  b = 0;
  width = pageWidth;
  height = pageHeight;
}

void print_stretch_image(int x, int y, int width, int height, int imageWidth, int imageHeight,
                         const unsigned char* /*bgr*/) {
  YV_PENDING();
  yv::lastPrintedImage() = yv::Printed_Image{x, y, width, height, imageWidth, imageHeight};
}

yv::Printed_Image& yv::lastPrintedImage() {
  static Printed_Image image;
  return image;
}
YV_ENGINE_RESET_HOOK([] { yv::lastPrintedImage() = yv::Printed_Image{}; });

void yv::setPendingPageSize(int width, int height) {
  pageWidth = width;
  pageHeight = height;
}
