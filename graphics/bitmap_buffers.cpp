/*
 * Sizes and fills the header block and pixel buffer through which pictures are exchanged. A caller
 * that wants the pixels first makes the block with imgAllocHeader and then calls one of the two
 * get functions, which share the helper bits. The vectors belong to the caller; Bitmap_Layer keeps
 * just a pointer to the last buffer. Failed allocations and copies show a message box and are
 * reported by false or null.
 */
#include "graphics/bitmap_buffers.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/system_hooks.h"

YV_ENGINE_RECORD(Bitmap_Layer_State, Bitmap_Layer);

namespace {

constexpr const char* kMemoryCaption = "Memory Allocation Error";
constexpr std::size_t kColourBytes = 4;

void memoryBox(const char* text) { yv::above::showBox(text, kMemoryCaption, yv::box::IconStop); }

// Depths of 1 to 8 bits have a colour table, 256 entries at 8 bits; other depths give 0.
std::size_t colourCount(int bitCount) {
  return bitCount >= 1 && bitCount <= 8 ? std::size_t{1} << bitCount : 0;
}

// A zero-filled block of n bytes; false when it cannot be had.
bool allocate(std::vector<std::uint8_t>& block, long long n) {
  // The size is checked before the cast, which would turn a negative number into a huge one.
  if (n < 0 || n > kMostBitmapBytes) return false;
  try {
    block.assign(static_cast<std::size_t>(n), 0);
  } catch (const std::bad_alloc&) { return false; }
  return true;
}

std::uint8_t* bits(const Raster_Bitmap& bitmap, Bitmap_Header& header,
                   std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& buffer, bool copy,
                   const char* failure) {
  header.width = bitmap.width;
  header.height = bitmap.height;
  header.planes = 1;
  header.bitCount = static_cast<std::int16_t>(bitmap.bitCount);
  // A size already in the header is kept, so a header reused for another picture needs 0 here to
  // have it worked out again.
  if (header.imageSize == 0)
    header.imageSize = static_cast<std::int32_t>(
        std::min(imgRowBytes(bitmap.bitCount, bitmap.width) * bitmap.height, kMostBitmapBytes));
  if (header.coloursUsed == 0)
    header.coloursUsed = static_cast<std::int32_t>(colourCount(bitmap.bitCount));
  if (!allocate(buffer, header.imageSize)) {
    memoryBox("Unable to allocate bitmap bits");
    return nullptr;
  }
  // Without the copy flag the buffer stays zero-filled and the block is not touched, though the
  // header is already filled.
  if (!copy) return buffer.data();
  const std::size_t colours = std::min(bitmap.colours.size(), colourCount(bitmap.bitCount));
  // Guards the copies below against running past either vector. With 256 colours the block must
  // hold 40 + 1024 = 1064 bytes.
  if (bitmap.empty() || bitmap.bits.size() < buffer.size() ||
      block.size() < sizeof header + colours * kColourBytes) {
    yv::above::showBox(failure, "Error - ", yv::box::IconExclamation);
    return nullptr;
  }
  std::memcpy(buffer.data(), bitmap.bits.data(), buffer.size());
  // Copied last, so that the block receives the sizes worked out above.
  std::memcpy(block.data(), &header, sizeof header);
  for (std::size_t i = 0; i < colours; ++i)
    std::memcpy(block.data() + sizeof header + i * kColourBytes, &bitmap.colours[i], kColourBytes);
  return buffer.data();
}

}  // namespace

bool imgCreateDIB(Raster_Bitmap& bitmap, Bitmap_Header& header, int width, int height,
                  int bitCount) {
  header = Bitmap_Header{};
  // Just the header's width is rounded down, 10 becoming 8; the picture is made with the full
  // width.
  header.width = width - width % 4;
  header.height = height;
  header.bitCount = static_cast<std::int16_t>(bitCount);
  return imgCreateDIB(bitmap, width, height, bitCount);
}

bool imgAllocHeader(const Bitmap_Header& header, std::vector<std::uint8_t>& block) {
  // A negative header size counts as 0. The usual 40 bytes give 1064 at 8 bits and 40 at 24 bits.
  const long long size = static_cast<long long>(std::max<std::int32_t>(header.size, 0)) +
                         static_cast<long long>(kColourBytes * colourCount(header.bitCount));
  if (allocate(block, size)) return true;
  memoryBox("Unable to allocate bitmap header");
  return false;
}

std::uint8_t* get_bitmap_bits(const Raster_Bitmap& bitmap, Bitmap_Header& header,
                              std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& buffer,
                              bool copy) {
  return bits(bitmap, header, block, buffer, copy, "GetDIBits failed (get_bitmap_bits)");
}

int hget_bitmap_bits(const Raster_Bitmap& bitmap, Bitmap_Header& header,
                     std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& buffer,
                     bool copy) {
  // The caller's vector is not copied, so it must outlive the use of pixelBuffer. As the return
  // value is always 0, a failure shows only as a null pointer here.
  Bitmap_Layer.pixelBuffer =
      bits(bitmap, header, block, buffer, copy, "GetDIBits failed (hget_bitmap_bits)") != nullptr
          ? &buffer
          : nullptr;
  return 0;
}

void imgSetButtonLoad(int flag) { Bitmap_Layer.buttonLoad = flag; }
