#include "output/zbuffer_print.h"

#include "base/engine_reset.h"
#include "graphics/printer_device.h"
#include "output/print_device.h"
#include "output/print_job_state.h"

// The picture goes onto the page at the printer mapping: (x, y) counts from
// the page's origin with y growing upwards, as the drawing does.
void print_stretch_image(int x, int y, int width, int height, int imageWidth, int imageHeight,
                         const unsigned char* bgr) {
  yv::lastPrintedImage() = yv::Printed_Image{x, y, width, height, imageWidth, imageHeight};
  yv::printer::stretchImage(print_dc(), x + print_origin_x(), y + print_origin_y(), width, height,
                            imageWidth, imageHeight, bgr);
}

yv::Printed_Image& yv::lastPrintedImage() {
  static Printed_Image image;
  return image;
}
YV_ENGINE_RESET_HOOK([] { yv::lastPrintedImage() = yv::Printed_Image{}; });

void yv::setPendingPageSize(int width, int height) {
  Print_Job_State.pageWidth = width;
  Print_Job_State.pageHeight = height;
}
