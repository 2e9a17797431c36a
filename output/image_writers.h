#pragma once
// The pieces of a written picture file, each appended to the file's bytes:
// the TIFF header with the private word block, its one directory, its
// PackBits strip, and the BMP file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "output/image_writing.h"

// Little-endian words appended to a file's bytes, as both files store them.
inline void imgPut16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void imgPut32(std::string& out, std::uint32_t v) {
  imgPut16(out, v & 0xFFFF);
  imgPut16(out, v >> 16);
}

// The colours of a picture below 24 bits: 1 << bits per sample values in
// three runs, the reds, then the greens, then the blues (0 to 255 each).
using Palette_Words = std::vector<std::uint16_t>;
Palette_Words imgPaletteWords(const Raster_Bitmap& bitmap, int bitsPerSample);

inline constexpr int kTiffPackBits = 32773;
// The software text of every TIFF file written: "Yorvane 7.0" and four zero
// bytes.
inline constexpr std::size_t kTiffSoftwareBytes = 15;

// "II", 42 and the offset h of the directory; with the private block on
// (Image_Writer's switch 1) the word count and the words at offset 8.
void imgTiffWriteHeader(std::string& out, const Image_Writer_State& words);
// One entry: tag, type, count and the value (a SHORT in the low two bytes).
void imgTiffWriteEntry(std::string& out, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                       std::uint32_t value);
// The directory at the end of out (11 entries at 24 bits, 12 with the
// colour map below), the software text and the colour map; the pixels are
// to follow at once.
void imgTiffWriteDirectory(std::string& out, const Image_Description& d,
                           const Palette_Words& palette);
// The rows of the pixel buffer (bottom row first, d.rowBytes apart) packed
// top row first; at 24 bits the buffer's blue and red bytes are exchanged
// first, so that it holds red, green, blue afterwards.
void imgTiffWritePixels(std::string& out, std::vector<std::uint8_t>& buffer,
                        const Image_Description& d);

// PackBits: each of count rows of length bytes packed on its own, the rows
// taken from first on, stride bytes apart (negative: upwards in memory).
void imgPackBitsRows(std::string& out, const std::uint8_t* first, std::ptrdiff_t stride,
                     std::size_t length, int count);
// One packet: the header byte, then n bytes.
void imgPackBitsPacket(std::string& out, int header, const std::uint8_t* bytes, std::size_t n);

// The whole TIFF file of the pixel buffer.
std::string imgTiffFileBytes(std::vector<std::uint8_t>& buffer, const Image_Description& d,
                             const Palette_Words& palette, const Image_Writer_State& words);
// The whole BMP file: file header, the description's bitmap header, the
// colours (blue, green, red, 0) and the rows of the buffer, each padded to
// a multiple of 4 bytes as BMP rows are.
std::string imgBmpFileBytes(const std::vector<std::uint8_t>& buffer, const Image_Description& d,
                            const Palette_Words& palette);
// Writes the BMP file (always a plain file, replaced only once complete);
// 0, or the errno of the failure (ENOMEM when its bytes cannot be had; the
// old file then as it was).
int imgWriteBmp(const std::vector<std::uint8_t>& buffer, const char* name,
                const Image_Description& d, const Palette_Words& palette);
