#pragma once
// Pictures in memory as the image readers make them, and their drawing into
// the drawing window: centred at their own size or fitted to its client area.
#include <cstdint>
#include <vector>

// A picture's pixels: rows of imgRowBytes bytes, bottom row first; at 24 bits
// each pixel is blue, green, red; below that a row holds colour numbers
// (most significant bits first) into the colour table.
struct Raster_Bitmap {
  int width = 0;  // a multiple of 4
  int height = 0;
  int bitCount = 0;
  std::vector<std::uint32_t> colours;  // 0x00RRGGBB
  std::vector<std::uint8_t> bits;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The row length of a picture: ((bits x width + 15) / 16) x 2 bytes.
long long imgRowBytes(int bitCount, int width);

// The most bytes of pixels one picture may take: a file may claim a size far
// beyond what it holds, and the rows are allocated before they are decoded.
constexpr long long kMostBitmapBytes = 256LL * 1024 * 1024;

// Makes the picture's zero-filled rows for the width (brought down to a
// multiple of 4), height and bit count (1, 4, 8 or 24). False, the picture
// left empty, for a size below 1, another bit count or rows beyond
// kMostBitmapBytes.
bool imgCreateDIB(Raster_Bitmap& bitmap, int width, int height, int bitCount);

// Where a picture goes in a window: the source rectangle and the target one.
struct Picture_Placement {
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  int x = 0, y = 0, width = 0, height = 0;
};
// Centred at its own size, at least 2 pixels in from the top-left corner;
// the middle of a picture larger than the window.
Picture_Placement imgCentredPlacement(int bitmapWidth, int bitmapHeight, int windowWidth,
                                      int windowHeight);
// The whole picture stretched to the window's height or width, keeping its
// shape, and centred the other way.
Picture_Placement imgFittedPlacement(int bitmapWidth, int bitmapHeight, int windowWidth,
                                     int windowHeight);

// Copies width x height pixels of the picture from (sourceX, sourceY),
// counted from its top, to (x, y) of the drawing window's output; false
// without a window or picture.
bool imgBlit(int sourceX, int sourceY, int x, int y, int width, int height,
             const Raster_Bitmap& bitmap);
// Stretches the rectangle of the picture onto the target rectangle. Modes
// below 9 draw it opaque with halftoning; 9 and above leave the pixels of a
// key colour transparent: 10 black, 11 red, 12 green, 13 blue, 14 white, 9
// and 15 on magenta. False without a window or picture.
bool imgStretchDraw(int sourceX, int sourceY, int sourceWidth, int sourceHeight, int x, int y,
                    int width, int height, const Raster_Bitmap& bitmap, int mode);
// The picture centred in, fitted to, or stretched over (with the mode of
// imgStretchDraw) the drawing window's client area.
bool imgShowCentred(const Raster_Bitmap& bitmap);
bool imgShowFitted(const Raster_Bitmap& bitmap);
bool imgShowFilled(const Raster_Bitmap& bitmap, int mode);

// The same onto any device context of the given area size (a dialog's
// picture area); false without a context or picture.
bool imgBlitTo(std::uint32_t dc, int sourceX, int sourceY, int x, int y, int width, int height,
               const Raster_Bitmap& bitmap);
bool imgStretchDrawTo(std::uint32_t dc, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                      int x, int y, int width, int height, const Raster_Bitmap& bitmap, int mode);
bool imgShowCentredIn(std::uint32_t dc, int areaWidth, int areaHeight, const Raster_Bitmap& bitmap);
bool imgShowFittedIn(std::uint32_t dc, int areaWidth, int areaHeight, const Raster_Bitmap& bitmap);
bool imgShowFilledIn(std::uint32_t dc, int areaWidth, int areaHeight, const Raster_Bitmap& bitmap,
                     int mode);

// The transparency mask of the key colour (0x00RRGGBB): a 1-bit picture of
// the same size, 1 (white) where the picture has the key colour. The key
// pixels of the picture itself become black, so that the picture can be
// merged over what the mask left.
Raster_Bitmap imgMakeMask(Raster_Bitmap& bitmap, std::uint32_t keyColour);

// True when a picture is to be fitted to the client area rather than shown
// centred: it is more than 99 pixels wider or taller than the area.
bool imgNeedsFitting(int bitmapWidth, int bitmapHeight, int clientWidth, int clientHeight);
