/*
 * Draws pixels, palette rows and images into one picture held in memory, which deviceImage hands
 * out. resetDeviceImage has to size it first: until then it is 0 by 0 and the bounds tests drop
 * whatever is drawn.
 */
#include "base/palette_colours.h"
#include "base/pending.h"
#include "graphics/device_records.h"
#include "graphics/viewports.h"
#include "graphics/zbuffer_device.h"

// Pending: the display device draws no shaded pictures yet. The drawing
// window is a memory image of the drawing-area viewport; pixels and rows are written into it in the
// colours of the display palette.
namespace {
// Holds a palette entry, not a colour; put looks the colour up for each pixel.
int lineColour = 0;

void put(int x, int y, int entry) {
  auto& image = yv::deviceImage();
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  unsigned char bgr[3] = {0, 0, 0};
  penToBGR(entry, bgr);
  // Rows follow one another without padding: in an image 100 wide, pixel (2, 1) starts at byte 3 *
  // (100 + 2) = 306.
  unsigned char* p = &image.bgr[3 * (static_cast<std::size_t>(y) * image.width + x)];
  p[0] = bgr[0];
  p[1] = bgr[1];
  p[2] = bgr[2];
}
}  // namespace

void set_pixel_dev(int n, int x, int y) {
  YV_PENDING();
  put(x, y, n);
}

void set_device_palette_colour(int n) {
  YV_PENDING();
  lineColour = n;
}

void draw_palette_row_dev(int x1, int x2, int y) {
  YV_PENDING();
  // An empty or reversed range draws nothing, and put drops the pixels outside the image.
  for (int x = x1; x < x2; ++x) put(x, y, lineColour);
}

void put_device_image(int x, int y, int width, int height, const unsigned char* bgr) {
  YV_PENDING();
  auto& image = yv::deviceImage();
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const int tx = x + col, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
      // The source is indexed by its own row and column, so clipping does not shift the picture:
      // at x = -2, source column 2 lands in column 0.
      const unsigned char* s = bgr + 3 * (static_cast<std::size_t>(row) * width + col);
      unsigned char* d = &image.bgr[3 * (static_cast<std::size_t>(ty) * image.width + tx)];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
}

std::uint32_t yv::Device_Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const unsigned char* p = &bgr[3 * (static_cast<std::size_t>(y) * width + x)];
  return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
}

yv::Device_Image& yv::deviceImage() {
  static Device_Image image;
  return image;
}

void yv::resetDeviceImage(int width, int height) {
  auto& image = deviceImage();
  image.width = width;
  image.height = height;
  // Clears the picture to black and keeps the buffer's size in step with width and height, on
  // which the pixel offsets rely.
  image.bgr.assign(3 * static_cast<std::size_t>(width) * height, 0);
  set_viewport(kDrawingArea, 0, 0, width, height);
  select_output_viewport(kDrawingArea);
}
