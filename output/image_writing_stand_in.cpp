// Until the image writer is in: a picture is written as a plain TIFF file
// of the baseline layout (no private words, no container slots).
#include <string_view>

#include "base/engine_reset.h"
#include "base/safe_replace.h"
#include "gui/tiff_pictures.h"
#include "output/image_writing.h"

YV_ENGINE_RECORD(Image_Writer_State, Image_Writer);

// Only the slot is read from the description; size and layout come from the bitmap itself. A
// refused picture gives false with no message from here.
bool imgWriteImageFile(const Raster_Bitmap& bitmap, const char* name, const Image_Description& d) {
  if (name == nullptr || bitmap.empty() || d.slot >= 0) return false;
  std::vector<std::uint32_t> pixels;
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(bitmap.bitCount, bitmap.width));
  // Rows are stored bottom first, so counting down hands the pixels over from the top row.
  for (int y = bitmap.height - 1; y >= 0; --y) {
    const std::uint8_t* row = bitmap.bits.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.bitCount == 24) {
        // Stored as blue, green, red; packed with red in bits 16 to 23.
        pixels.push_back((std::uint32_t{row[3 * x + 2]} << 16) |
                         (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x]);
        continue;
      }
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 shifts by 8 - 4 * 2 = 0 and
      // takes the low half. An index beyond the colour table becomes 0, black.
      const int perByte = 8 / bitmap.bitCount;
      const unsigned index = (row[x / perByte] >> (8 - bitmap.bitCount * (x % perByte + 1))) &
                             ((1u << bitmap.bitCount) - 1);
      pixels.push_back(index < bitmap.colours.size() ? bitmap.colours[index] : 0);
    }
  }
  const auto bytes = yv::tiff::rgbFileBytes(pixels, bitmap.width, bitmap.height);
  return yv::writeWholeFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                   bytes.size())) == 0;
}
