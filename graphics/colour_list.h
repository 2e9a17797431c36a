#pragma once
// Device colours, pens and the colour list: colour numbers, drawing modes,
// dash styles and pen widths become the device pen, background colour and
// raster operation of the current output context.
//
// Colour list: entry 0 background, 1 foreground, 2 the colour of pixels
// drawn in a non-normal mode, 3 the canvas and gradient colour, pen colour n
// at entry n + 3 (1 <= n <= N - 4), the frame colours at N .. N + 4 and pure
// red, green, blue at N + 5 .. N + 7.
#include <cstdint>

// Chooses the pen colour by colour number (-99: the next choice applies).
void set_device_pen_colour(int n);
// 0 normal, 1 erase (background colour), 2 XOR highlight.
void set_device_draw_mode(int mode);
// 0 solid, 1 dashed, 2 dotted.
void set_device_dash_style(int style);
void set_device_pen_width(int width);
// Defines a colour: n below -20 special places (value packed hexadecimal
// RRGGBB for -99, else decimal rrggbb), -2 the canvas colour, 1 .. N - 4 a pen.
void set_pen_rgb(int n, int value);
// Pen colour n takes the three bytes unchanged (1 <= n <= N - 4).
void set_pen_rgb_bytes(int n, int red, int green, int blue);
void set_device_colour_index(int n);
// The colour as set_device_colour_index, then one pixel at output point (x, y).
void draw_pixel_in_colour(int n, int x, int y);
// Bits per pixel times colour planes of the display.
int get_colour_depth();
// Entry 3 while the canvas is on, else entry 0 (a colour word).
void get_background_colour(std::uint32_t& colour);
int background_darker();
// Re-selects background colour, raster operation and pen from the pen
// viewport's entry.
void apply_device_pen();
// -1 keeps the cached value. style: 0 solid, 2 dotted, 5 null.
void select_device_pen(std::uint32_t dc, std::int64_t colour, int width, int style);
void set_device_background(std::uint32_t dc, std::uint32_t colour, int rop, int modeWord);
// Builds the base and the current colour list from the drawing colours and
// the frame colours of the settings.
void build_colour_list();

namespace yv {
// List size and usable colour count N for a display.
void colourListSizes(int bitsPerPixel, int planes, int numColours, int& listSize, int& usable);
// Positive colour numbers fold into 1 .. N - 4.
int foldColourNumber(int n, int usable);
}  // namespace yv
