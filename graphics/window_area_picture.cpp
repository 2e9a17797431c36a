/*
 * Copies a window rectangle into a temporary bitmap and reads that back as 24-bit rows; the row
 * size stays 0 unless pixels were obtained.
 */
#include "graphics/window_area_picture.h"

#include <cstdint>

#include "graphics/device_records.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"

std::vector<unsigned char> Window_Area_Picture(int left, int top, int width, int height,
                                               int& rowBytes) {
  rowBytes = 0;
  const std::uint32_t windowDc = Device_State.windowDc;
  if (windowDc == 0 || width <= 0 || height <= 0) return {};
  const pl::Hdc memory = pl::createCompatibleDc(windowDc);
  const pl::Hbitmap bitmap = pl::createCompatibleBitmap(windowDc, width, height);
  std::vector<std::uint8_t> bits;
  if (memory != 0 && bitmap != 0) {
    const pl::Hgdiobj old = pl::selectObject(memory, bitmap);
    pl::bitBlt(memory, 0, 0, width, height, windowDc, left, top, pl::rop3::SrcCopy);
    // The bitmap is taken out of the context before its pixels are read and before it is deleted,
    // as GDI does not delete a selected bitmap.
    pl::selectObject(memory, old);
    pl::DibInfo info;
    if (const pl::SurfacePtr surface = pl::bitmapSurface(bitmap))
      if (!pl::surfaceToDibBits(*surface, 24, info, bits)) bits.clear();
  }
  if (bitmap != 0) pl::deleteObject(bitmap);
  if (memory != 0) pl::deleteDc(memory);
  // Five pixels take 15 bytes and are padded to 16.
  if (!bits.empty()) rowBytes = static_cast<int>(pl::dibStride(width, 24));
  return {bits.begin(), bits.end()};
}
