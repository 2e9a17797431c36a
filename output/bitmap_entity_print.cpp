/*
 * Prints a picture by working out in world units which of its pixels fall inside the print clip,
 * then sending that block alone, stretched to its own share of the entity. The start and end
 * functions give half-open pixel ranges for each axis, with rows counted from the bottom as in
 * Packed_Dib, so the same numbers serve for the target box and for copying. The bitmap is fetched
 * only after the range and target size have passed their tests.
 */
#include "output/bitmap_entity_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/picture_cache.h"
#include "graphics/world_coordinates.h"
#include "output/bitmap_entities.h"
#include "output/print_page_view.h"
#include "output/zbuffer_print.h"

namespace {
using namespace yv::bitmap_entity;

constexpr int kDropMargin = 2;  // pixels outside before any are dropped

int rounded(double v) { return static_cast<int>(std::lround(v)); }

bool withinPrinterLimits(int v) { return v >= -kMostPrinterPixels && v <= kMostPrinterPixels; }

// Rows (bottom first) first..first+rows, columns from..from+columns of the
// packed picture, as tightly packed 24-bit rows on 4-byte boundaries.
std::vector<unsigned char> part(const Packed_Dib& dib, int from, int columns, int first, int rows) {
  // Five columns need 15 bytes: (120 + 31) / 32 * 4 gives a stride of 16.
  const long long stride = (24LL * columns + 31) / 32 * 4;
  // The vector starts zeroed, so the padding after each row's pixels stays 0.
  std::vector<unsigned char> out(static_cast<std::size_t>(stride * rows));
  for (int r = 0; r < rows; ++r)
    std::memcpy(out.data() + r * stride, dib.bits.data() + (first + r) * dib.rowBytes() + 3 * from,
                static_cast<std::size_t>(3 * columns));
  return out;
}

}  // namespace

void imgSourceStart(double outside, double pixelSize, int& start) {
  start = 0;
  // An entity of no width or height gives pixelSize 0; this keeps it out of the division.
  if (outside <= 0.0 || pixelSize <= 0.0) return;
  const int pixels = rounded(outside / pixelSize);
  // With outside 10 and pixelSize 2, five pixels lie out and start is 4. There is no upper bound:
  // a picture wholly outside can start past its end, which the caller must test.
  if (pixels >= kDropMargin) start = pixels - 1;
}

void imgSourceEnd(double overhang, double pixelSize, int size, int& end) {
  end = size;
  if (overhang <= 0.0 || pixelSize <= 0.0) return;
  // For size 100, overhang 10 and pixelSize 2 this is 96; an overhang of one pixel gives 100, so
  // nothing is cut.
  const int last = size - rounded(overhang / pixelSize) + 1;
  if (last < size) end = std::max(0, last);
}

void imgSourceStartX(double outside, double pixelSize, int& start) {
  imgSourceStart(outside, pixelSize, start);
}
void imgSourceStartY(double outside, double pixelSize, int& start) {
  imgSourceStart(outside, pixelSize, start);
}
void imgSourceEndX(double overhang, double pixelSize, int size, int& end) {
  imgSourceEnd(overhang, pixelSize, size, end);
}
void imgSourceEndY(double overhang, double pixelSize, int size, int& end) {
  imgSourceEnd(overhang, pixelSize, size, end);
}

Packed_Dib imgPackedDib(const Raster_Bitmap& bitmap) {
  Packed_Dib dib;
  dib.width = bitmap.width;
  dib.height = bitmap.height;
  dib.bitCount = bitmap.bitCount > 8 ? 24 : bitmap.bitCount;
  dib.colours = bitmap.colours;
  dib.imageSize = static_cast<std::uint32_t>(dib.rowBytes() * dib.height);
  dib.bits.assign(dib.imageSize, 0);
  const long long from = imgRowBytes(bitmap.bitCount, bitmap.width);
  // Source and packed rows can differ in length; copying the shorter keeps within both, and any
  // remainder stays 0.
  const std::size_t copied = static_cast<std::size_t>(std::min(from, dib.rowBytes()));
  for (int y = 0; y < dib.height && !bitmap.bits.empty(); ++y)
    std::memcpy(dib.bits.data() + y * dib.rowBytes(), bitmap.bits.data() + y * from, copied);
  return dib;
}

void yv::printBitmapEntity(int slot, double x, double y, double width, double height, int pw,
                           int ph) {
  int left = 0, bottom = 0, clipWidth = 0, clipHeight = 0;
  get_print_clip(left, bottom, clipWidth, clipHeight);
  double ax0 = 0, ay0 = 0, ax1 = 0, ay1 = 0;
  Device_To_World(left, bottom, ax0, ay0);
  Device_To_World(left + std::max(0, clipWidth), bottom + std::max(0, clipHeight), ax1, ay1);
  const double areaLeft = std::min(ax0, ax1), areaRight = std::max(ax0, ax1);
  const double areaBottom = std::min(ay0, ay1), areaTop = std::max(ay0, ay1);
  const double ex = std::min(x, x + width), ey = std::min(y, y + height);
  // World units a pixel; pw and ph must not be 0, which imgDrawBitmapEntity checks before calling.
  const double sx = std::abs(width) / pw, sy = std::abs(height) / ph;
  int x0 = 0, x1 = pw, y0 = 0, y1 = ph;  // rows counted from the bottom
  imgSourceStartX(areaLeft - ex, sx, x0);
  imgSourceEndX(ex + std::abs(width) - areaRight, sx, pw, x1);
  imgSourceStartY(areaBottom - ey, sy, y0);
  imgSourceEndY(ey + std::abs(height) - areaTop, sy, ph, y1);
  // A 100-pixel picture ending 50 pixels left of the area gets x0 149 and x1 100, and stops here.
  if (x1 <= x0 || y1 <= y0) return;
  double dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
  // The target comes from the cut pixel range, not the area's edges, so the scale stays that of
  // the whole entity.
  World_To_Device_Real(ex + x0 * sx, ey + y0 * sy, dx0, dy0);
  World_To_Device_Real(ex + x1 * sx, ey + y1 * sy, dx1, dy1);
  const int tx = rounded(std::min(dx0, dx1)), ty = rounded(std::min(dy0, dy1));
  const int tw = rounded(std::abs(dx1 - dx0)), th = rounded(std::abs(dy1 - dy0));
  if (!withinPrinterLimits(tw) || !withinPrinterLimits(th) || tw == 0 || th == 0) return;
  Raster_Bitmap picture;
  if (!yv::cachedPictureBitmap(slot, picture)) return;
  const Packed_Dib dib = imgPackedDib(picture);
  // Columns past the bitmap's own width would be read from the next row.
  x1 = std::min(x1, dib.width);
  if (x1 <= x0) return;
  const std::vector<unsigned char> rows = part(dib, x0, x1 - x0, y0, y1 - y0);
  // The page's rows run downwards from its top: the target's top edge,
  // turned over, is where the picture starts.
  print_stretch_image(tx, -(ty + th), tw, th, x1 - x0, y1 - y0, rows.data());
}
