// The TIFF file of a picture: "II" order, the private word block at offset
// 8, one directory, the software text, the colour map below 24 bits and one
// PackBits strip, top row first.
#include <algorithm>
#include <utility>

#include "output/image_writers.h"

namespace {

enum Type : std::uint16_t { kAscii = 2, kShort = 3, kLong = 4 };

constexpr std::uint32_t kPlainHeader = 8;
constexpr int kMostWords = 64;
// The array is longer than or equal to the text and its terminator; whatever is left over is zero,
// so appending the full array length gives a terminated string of fixed size.
constexpr char kSoftware[kTiffSoftwareBytes] = "Yorvane 7.0";

bool trueColour(const Image_Description& d) { return d.bitsPerPixel >= 24; }
std::uint32_t colourCount(const Image_Description& d) {
  // The clamp keeps the shift between 2 and 256 entries: 4 bits give 16. imgPaletteWords clamps
  // the same way, and the two must agree or the green and blue runs shift in the map.
  return trueColour(d) ? 0 : 1u << std::clamp(d.bitsPerSample, 1, 8);
}
// The bytes of one row in the file: the picture's width, no padding.
std::size_t fileRowBytes(const Image_Description& d) {
  // Rounds up to whole bytes, as the reader does: 5 pixels of 4 bits are 20 bits, (20 + 7) / 8 = 3
  // bytes.
  return (static_cast<std::size_t>(d.bitsPerPixel) * static_cast<std::size_t>(d.width) + 7) / 8;
}
// Sizes are SHORT values; one beyond them is written as a LONG.
void sizeEntry(std::string& out, std::uint16_t tag, int size) {
  const auto v = static_cast<std::uint32_t>(size);
  imgTiffWriteEntry(out, tag, v > 0xFFFF ? kLong : kShort, 1, v);
}

}  // namespace

// The words lie in three runs, as the colour map wants them: with n = 16, colour 3 has its red at
// 3, green at 19 and blue at 35. Missing colours stay black and surplus ones are dropped.
Palette_Words imgPaletteWords(const Raster_Bitmap& bitmap, int bitsPerSample) {
  const std::size_t n = std::size_t{1} << std::clamp(bitsPerSample, 1, 8);
  Palette_Words words(3 * n, 0);
  for (std::size_t i = 0; i < n && i < bitmap.colours.size(); ++i) {
    const std::uint32_t c = bitmap.colours[i];
    words[i] = static_cast<std::uint16_t>((c >> 16) & 0xFF);
    words[n + i] = static_cast<std::uint16_t>((c >> 8) & 0xFF);
    words[2 * n + i] = static_cast<std::uint16_t>(c & 0xFF);
  }
  return words;
}

void imgTiffWriteHeader(std::string& out, const Image_Writer_State& words) {
  const bool withWords = words.privateSwitch == 1;
  const int n = withWords ? std::clamp(words.wordCount, 0, kMostWords) : 0;
  out += "II";
  imgPut16(out, 42);
  // The directory follows the count at offset 8 and the words from 12 on, so 3 words put it at 24.
  // Offset 8 itself tells the reader that there is no block.
  imgPut32(out, withWords ? 12 + 4 * static_cast<std::uint32_t>(n) : kPlainHeader);
  if (!withWords) return;
  imgPut32(out, static_cast<std::uint32_t>(n));
  for (int i = 0; i < n; ++i) imgPut32(out, static_cast<std::uint32_t>(words.words[i]));
}

void imgTiffWriteEntry(std::string& out, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                       std::uint32_t value) {
  imgPut16(out, tag);
  imgPut16(out, type);
  imgPut32(out, count);
  // A SHORT fills the first two bytes of the four-byte field. This holds for an offset passed with
  // that type too, so the colour map must start below 65536.
  if (type == kShort) {
    imgPut16(out, value);
    imgPut16(out, 0);
  } else {
    imgPut32(out, value);
  }
}

void imgTiffWriteDirectory(std::string& out, const Image_Description& d,
                           const Palette_Words& palette) {
  // Offsets are counted from the start of out, so it must hold the file from its first byte and
  // end where the directory begins.
  const auto h = static_cast<std::uint32_t>(out.size());
  const std::uint32_t colours = colourCount(d);
  const std::uint16_t entries = trueColour(d) ? 11 : 12;
  // Past the directory's 2-byte count, its 12-byte entries and the 4-byte link: with h = 8 and 12
  // entries, 8 + 144 + 6 = 158. The entry count must match the calls below, or every later offset
  // is wrong.
  const std::uint32_t text = h + 12u * entries + 6;
  const std::uint32_t colourMap = text + kTiffSoftwareBytes;
  const std::uint32_t pixels = colourMap + 6 * colours;
  constexpr std::uint16_t kRgb = 2, kPalette = 3;
  imgPut16(out, entries);
  imgTiffWriteEntry(out, 254, kLong, 1, 0);
  sizeEntry(out, 256, d.width);
  sizeEntry(out, 257, d.height);
  imgTiffWriteEntry(out, 258, kShort, 1, static_cast<std::uint32_t>(d.bitsPerSample));
  imgTiffWriteEntry(out, 259, kShort, 1, kTiffPackBits);
  imgTiffWriteEntry(out, 262, kShort, 1, trueColour(d) ? kRgb : kPalette);
  imgTiffWriteEntry(out, 277, kShort, 1, static_cast<std::uint32_t>(d.samplesPerPixel));
  imgTiffWriteEntry(out, 273, kLong, 1, pixels);
  imgTiffWriteEntry(out, 278, kLong, 1, static_cast<std::uint32_t>(d.height));
  imgTiffWriteEntry(out, 284, kShort, 1, 1);
  imgTiffWriteEntry(out, 305, kAscii, kTiffSoftwareBytes, text);
  if (!trueColour(d)) imgTiffWriteEntry(out, 320, kShort, 3 * colours, colourMap);
  imgPut32(out, 0);  // no further directory
  out.append(kSoftware, kTiffSoftwareBytes);
  // Each colour value v as the 16-bit value v x 256.
  for (std::uint32_t i = 0; i < 3 * colours; ++i)
    imgPut16(out, i < palette.size() ? std::uint32_t{palette[i]} << 8 : 0);
}

void imgTiffWritePixels(std::string& out, std::vector<std::uint8_t>& buffer,
                        const Image_Description& d) {
  const auto rowBytes = static_cast<std::size_t>(d.rowBytes);
  const auto rows = static_cast<std::size_t>(d.height);
  // Also keeps rows - 1 below from wrapping round when there are no rows.
  if (rowBytes == 0 || rows == 0 || buffer.size() < rowBytes * rows) return;
  if (trueColour(d)) {
    // Blue, green, red becomes red, green, blue in the caller's own buffer, which stays swapped
    // afterwards.
    for (std::size_t r = 0; r < rows; ++r) {
      std::uint8_t* p = buffer.data() + r * rowBytes;
      for (std::size_t x = 0; x + 3 <= rowBytes && x < 3 * static_cast<std::size_t>(d.width);
           x += 3)
        std::swap(p[x], p[x + 2]);
    }
  }
  const std::size_t length = std::min(fileRowBytes(d), rowBytes);
  // The buffer's last row is the picture's top, so packing starts there and steps back: 3 rows of
  // 8 bytes are taken at 16, 8 and 0.
  imgPackBitsRows(out, buffer.data() + (rows - 1) * rowBytes,
                  -static_cast<std::ptrdiff_t>(rowBytes), length, static_cast<int>(rows));
}

// The order of the three calls is fixed: the directory takes its place from what the header wrote,
// and its strip offset expects the pixels directly after the colour map.
std::string imgTiffFileBytes(std::vector<std::uint8_t>& buffer, const Image_Description& d,
                             const Palette_Words& palette, const Image_Writer_State& words) {
  std::string out;
  imgTiffWriteHeader(out, words);
  imgTiffWriteDirectory(out, d, palette);
  imgTiffWritePixels(out, buffer, d);
  return out;
}
