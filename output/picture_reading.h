#pragma once
// Reading picture files (TIFF, BMP and JPEG) into pictures in memory, the
// reader chosen by the file's extension or by its first two bytes. A file
// that cannot be read gives an empty picture and, where it is malformed, a
// message box saying why.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/raster_bitmaps.h"

// An opened picture file: its bytes and the position of the next read.
struct Picture_File {
  std::string bytes;
  std::size_t position = 0;
  // False for an offset beyond the end of the file.
  bool seek(std::uint32_t offset);
  // Up to n bytes into out; the number read.
  std::size_t read(void* out, std::size_t n);
};

// The bytes of a strip taken 4096 (or, for LZW, a strip's size) at a time,
// refilled from the file's current position when used up.
struct Picture_Input_Buffer {
  std::vector<std::uint8_t> data;
  std::size_t size = 0, next = 0;
  std::uint32_t at = 0;  // the offset of the next byte to fill from
  // Empty, the next fill reading from the offset (where the file was sought).
  void start(std::uint32_t offset);
  bool fill(Picture_File& file);
};
// Up to n bytes from the offset (where the file stands) into out: all of
// them, or as many as there are before the picture ends; the bytes read.
// Each read asks for whole pieces, halved after one that does not fit.
std::size_t imgReadWhatRemains(Picture_File& file, std::uint32_t offset, std::uint8_t* out,
                               std::size_t n);
// The next byte; false at the end of the file. Inline: the decoders take
// most of their bytes one at a time, and a refill is rare.
inline bool imgReadByte(Picture_File& file, Picture_Input_Buffer& in, std::uint8_t& byte) {
  if (in.next >= in.size && !in.fill(file)) return false;
  byte = in.data[in.next++];
  return true;
}
// The next n bytes; false when the file ends first.
bool imgReadBytes(Picture_File& file, Picture_Input_Buffer& in, std::uint8_t* out, std::size_t n);

// The values of the image file directory that the decoders use.
struct Tiff_Directory {
  bool swap = false;
  int width = 0, height = 0;
  int bitsPerSample = 1, samplesPerPixel = 1, bitsPerPixel = 1;
  int compression = 1;
  int rowsPerStrip = 0;
  std::vector<std::uint32_t> stripOffsets, stripByteCounts;
  std::vector<std::uint32_t> colours;  // the ColorMap, 0x00RRGGBB
};

// The private words of the last program-written TIFF file read.
struct Tiff_Private_Words {
  int count = 0;
  std::uint32_t words[64] = {};
};
extern Tiff_Private_Words Tiff_Words;

// The byte order and first directory of a TIFF file whose first two bytes
// are the mark; false, after a message box, for a file that is not TIFF.
bool imgTiffHeader(Picture_File& file, const char* name, int mark, bool& swap, std::uint32_t& ifd);
// The picture of the directory at the offset; empty when it cannot be read.
Raster_Bitmap imgTiffReadDirectory(Picture_File& file, bool swap, std::uint32_t ifd);
// The picture decoded from the directory's strips.
Raster_Bitmap imgTiffDecode(Picture_File& file, const Tiff_Directory& d);

// The strip decoders: the strips into the picture's rows, the first row of
// the file into the last row of the picture; false for a file that ends
// early or a strip that cannot be decoded.
bool imgTiffReadRaw(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap);
bool imgTiffUnpackBits(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap);
bool imgTiffDecodeLzw(Picture_File& file, const Tiff_Directory& d, Raster_Bitmap& bitmap);

// The state of one LZW strip. The strip is decoded into a buffer of its
// own, where the string of every code in the table has been written
// before: a code keeps where that was, its length and its first and last
// bytes, and its string is copied from there.
struct Tiff_Lzw {
  std::vector<std::uint32_t> place;
  std::vector<std::uint16_t> length;
  std::vector<std::uint8_t> first, last;
  std::vector<std::uint8_t> strip;  // the strip's bytes, as far as decoded
  std::size_t written = 0;
  std::uint32_t reservoir = 0;
  int reservoirBits = 0;
  int width = 9;
  int nextFree = 258;
  bool ended = false;  // the strip's data ran out
};
// The next code, most significant bit first; 257 (end) once the data ends.
int imgLzwNextCode(Picture_File& file, Picture_Input_Buffer& in, Tiff_Lzw& lzw);
// The length of the code's string; 0 for a code not in the table or a
// string longer than one code may make (a chain of 4000 prefixes).
std::size_t imgLzwLength(const Tiff_Lzw& lzw, int code);
// Appends the string of a code that imgLzwLength accepted to the strip,
// which has room for it.
void imgLzwString(Tiff_Lzw& lzw, int code);

// What the readers keep between reads: the size of the last JPEG file read
// (before any reduction) and whether it is set, and the switch that hands
// the private words of a TIFF file to the shaded view as they are read.
struct Picture_Reader_State {
  int jpegSizeKnown = 0;
  int jpegWidth = 0, jpegHeight = 0;
  int shadingWords = 0;
};
extern Picture_Reader_State Picture_Reader;

// The BMP readers, from the start of the file: imgReadBmpFile for
// imgLoadFile, imgReadBmpPicture for imgLoadPicture. They differ in the
// pixel count of a header that gives none (the file's size after the pixel
// offset, or the rows the picture takes) and in the colour count of bit
// counts other than 1, 4 and 8 (256, or none).
Raster_Bitmap imgReadBmpFile(Picture_File& file);
Raster_Bitmap imgReadBmpPicture(Picture_File& file);
// Reads up to count bytes from the offset in pieces of 7168 bytes, handing
// each to take, until done or a piece comes back short; the bytes read.
std::size_t imgReadBmpBits(Picture_File& file, std::uint32_t from, std::size_t count,
                           const std::function<void(const std::uint8_t*, std::size_t)>& take);
// Turns the picture upside down: row k exchanged with row height - 1 - k.
void imgFlipMonoRows(Raster_Bitmap& bitmap);

// The picture of a JPEG file at the scale of Image_Settings, through
// libjpeg; empty for a greyscale or damaged file and in the size-only mode
// (the size is then kept in Picture_Reader).
Raster_Bitmap imgReadJpeg(const char* name);
// libjpeg's exit on an error: its message printed, then back to the reader.
struct jpeg_common_struct;
void imgJpegErrorExit(jpeg_common_struct* info);

// The picture of a BMP, TIFF or JPEG file, the reader chosen by the name's
// extension; empty when it cannot be read. status is set to 0. JPEG files
// are decoded at the scale of Image_Settings (size only: empty, with the
// size kept).
Raster_Bitmap imgLoadFile(const std::string& name, int& status);
// The loaded picture's size; after a JPEG read, the JPEG file's own size.
void imgPictureSize(const Raster_Bitmap& bitmap, int& width, int& height);
// The picture of the file (BMP or TIFF, by its first two bytes, also the
// picture of the read slot of a picture container while container reading
// is on); empty when it cannot be read.
Raster_Bitmap imgLoadPicture(const std::string& name);
