#pragma once
// Writing pictures: a bitmap as a BMP file, or as a TIFF file of one
// PackBits strip ("II" order), optionally carrying the private word block
// and optionally stored in a picture container slot.
#include <cstdint>

#include "graphics/raster_bitmaps.h"

// What is written: the picture's header fields and its layout; slot -1 is a
// plain file, 0 and above a picture container slot.
struct Image_Description {
  // The bitmap header as written to a BMP file (40 bytes).
  std::int32_t headerSize = 40, headerWidth = 0, headerHeight = 0;
  std::int16_t planes = 1, bitCount = 0;
  std::int32_t compression = 0, imageSize = 0, xPixelsPerMetre = 0, yPixelsPerMetre = 0;
  std::int32_t coloursUsed = 0, coloursImportant = 0;
  int width = 0, rowBytes = 0, height = 0;
  int bitsPerSample = 8, samplesPerPixel = 1, bitsPerPixel = 8;
  int slot = -1;
};

// The private word block a window grab puts in the next TIFF file written
// (switch 1), and the writer's quiet-error counter: while it is 1 or more
// the open and allocation failures are counted in it instead of shown.
struct Image_Writer_State {
  int privateSwitch = 0;
  int wordCount = 0;
  std::int32_t words[64] = {};
  int quietErrors = 0;
};
extern Image_Writer_State Image_Writer;

// The image writers count their failures from now on instead of showing
// them (the counter starts at 1); the count taken back ends the counting:
// 1 means nothing failed.
void Begin_Image_Error_Count();
int Take_Image_Error_Count();

// The description of the picture as it is: its size and layout, 8 bits in
// each of three samples at 24 bits, else one sample; the slot as given.
Image_Description imgDescribeBitmap(const Raster_Bitmap& bitmap, int slot = -1);

// Writes the bitmap as the current output format (Image_Settings) to the
// file named, or as TIFF into the container slot of the description; failures show their message (or count it when quiet) and
// give false. The description must tell the bitmap's own size and layout
// (as imgDescribeBitmap gives it): one that does not is refused as pixels
// that cannot be had, and a slot above 126 is refused too.
bool imgWriteImageFile(const Raster_Bitmap& bitmap, const char* name, const Image_Description& d);
