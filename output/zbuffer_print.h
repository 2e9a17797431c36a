#pragma once
// The print job's page and the stretch of a picture onto it.

// Four integers of the current print job: the third is the printable page
// width, the fourth the page height, in printer device units.
void Print_Page_Size(int& a, int& b, int& width, int& height);
// Stretches a 24-bit bottom-up image (blue, green, red) into the rectangle of
// the printer's output context, a plain source copy.
void print_stretch_image(int x, int y, int width, int height, int imageWidth, int imageHeight,
                         const unsigned char* bgr);

namespace yv {
// The last stretch asked for, and the page size set for a test.
struct Printed_Image {
  int x = 0, y = 0, width = 0, height = 0, imageWidth = 0, imageHeight = 0;
};
Printed_Image& lastPrintedImage();
void setPendingPageSize(int width, int height);
}  // namespace yv
