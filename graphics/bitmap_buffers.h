#pragma once
// The header block and pixel buffer of a picture as the image writers and
// readers exchange them: the 40-byte bitmap header with its colour table
// after it, and the picture's rows copied out into a buffer of their own.
#include <cstdint>
#include <vector>

#include "graphics/raster_bitmaps.h"

struct Bitmap_Header {
  std::int32_t size = 40, width = 0, height = 0;
  std::int16_t planes = 1, bitCount = 0;
  std::int32_t compression = 0, imageSize = 0, xPixelsPerMetre = 0, yPixelsPerMetre = 0;
  std::int32_t coloursUsed = 0, coloursImportant = 0;
};

// What the bitmap layer keeps between calls: the last buffer made by
// hget_bitmap_bits (the BMP readers fill it), the button-load flag the
// toolbar sets around loading its button pictures, and the StretchMode
// setting once read.
struct Bitmap_Layer_State {
  std::vector<std::uint8_t>* pixelBuffer = nullptr;
  int buttonLoad = 0;
  int stretchSettingRead = 0;
  int stretchSetting = 0;
};
extern Bitmap_Layer_State Bitmap_Layer;

// Makes the picture (imgCreateDIB) and fills the header for it: size 40,
// the width brought down to a multiple of 4, the height, 1 plane, the bit
// count, the rest 0.
bool imgCreateDIB(Raster_Bitmap& bitmap, Bitmap_Header& header, int width, int height,
                  int bitCount);
// The zero-filled header block: the header's size plus 4 bytes for each
// colour of its bit count (no colours at 24 bits). False, after "Unable to
// allocate bitmap header", when it cannot be made.
bool imgAllocHeader(const Bitmap_Header& header, std::vector<std::uint8_t>& block);
// Fills the header for the picture (image size and colours used made up
// when 0), makes the buffer of the image size and, with the copy flag, the
// picture's rows and colour table into it and the block. The buffer's
// address, or null after the failure's message box.
std::uint8_t* get_bitmap_bits(const Raster_Bitmap& bitmap, Bitmap_Header& header,
                              std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& buffer,
                              bool copy);
// The same, the buffer kept in Bitmap_Layer.pixelBuffer; always 0.
int hget_bitmap_bits(const Raster_Bitmap& bitmap, Bitmap_Header& header,
                     std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& buffer,
                     bool copy);

// Set to 1 before and 0 after the toolbar loads each button picture.
void imgSetButtonLoad(int flag);
