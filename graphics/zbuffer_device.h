#pragma once
// Pixel and palette services of the device that shaded pictures are put out
// through, and a memory image standing for the drawing window until the
// display device draws there.
#include <cstdint>
#include <vector>

// Pixel (x, y) of the output device context in palette entry n (wrapped into
// the pens as pen colours are).
void set_pixel_dev(int n, int x, int y);
// Palette entry n becomes the device colour for lines.
void set_device_palette_colour(int n);
// A horizontal line of row y from x1 up to (not including) x2 in the device
// colour for lines.
void draw_palette_row_dev(int x1, int x2, int y);
// Copies a 24-bit bottom-up image (blue, green, red; rows of width * 3
// bytes) to the drawing window at (x, y), a plain source copy.
void put_device_image(int x, int y, int width, int height, const unsigned char* bgr);

namespace yv {
// The drawing window's picture: width x height pixels of blue, green, red,
// row 0 at the bottom.
struct Device_Image {
  int width = 0, height = 0;
  std::vector<unsigned char> bgr;
  // Blue, green and red of a pixel as 0x00RRGGBB (0 outside).
  std::uint32_t pixel(int x, int y) const;
};
Device_Image& deviceImage();
// A blank image of the size; the drawing-area viewport becomes the whole of
// it and is selected.
void resetDeviceImage(int width, int height);
}  // namespace yv
