#include "graphics/raster_bitmaps.h"

#include <algorithm>
#include <memory>

#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "graphics/raster_surface.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/surface.h"

long long imgRowBytes(int bitCount, int width) {
  return (static_cast<long long>(bitCount) * width + 15) / 16 * 2;
}

bool imgCreateDIB(Raster_Bitmap& bitmap, int width, int height, int bitCount) {
  bitmap = Raster_Bitmap{};
  constexpr int kBitCounts[] = {1, 4, 8, 24};
  if (std::find(std::begin(kBitCounts), std::end(kBitCounts), bitCount) == std::end(kBitCounts))
    return false;
  width -= width % 4;
  if (width <= 0 || height <= 0) return false;
  const long long bytes = imgRowBytes(bitCount, width) * height;
  if (bytes > kMostBitmapBytes) return false;
  bitmap.bits.assign(static_cast<std::size_t>(bytes), 0);
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bitCount = bitCount;
  return true;
}

Picture_Placement imgCentredPlacement(int bitmapWidth, int bitmapHeight, int windowWidth,
                                      int windowHeight) {
  Picture_Placement p;
  p.x = std::max((windowWidth - bitmapWidth) / 2, 2);
  p.y = std::max((windowHeight - bitmapHeight) / 2, 2);
  p.sourceX = std::max((bitmapWidth - windowWidth) / 2, 0);
  p.sourceY = std::max((bitmapHeight - windowHeight) / 2, 0);
  p.width = p.sourceWidth = std::min(bitmapWidth, windowWidth);
  p.height = p.sourceHeight = std::min(bitmapHeight, windowHeight);
  return p;
}

Picture_Placement imgFittedPlacement(int bitmapWidth, int bitmapHeight, int windowWidth,
                                     int windowHeight) {
  Picture_Placement p;
  p.sourceWidth = bitmapWidth;
  p.sourceHeight = bitmapHeight;
  if (bitmapWidth <= 0 || bitmapHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return p;
  // Compared as products, so that no division rounds the two shapes apart.
  if (static_cast<long long>(windowWidth) * bitmapHeight >=
      static_cast<long long>(bitmapWidth) * windowHeight) {
    const double scale = static_cast<double>(windowHeight) / bitmapHeight;
    p.width = static_cast<int>(bitmapWidth * scale);
    p.height = windowHeight;
    p.x = (windowWidth - p.width) / 2;
  } else {
    const double scale = static_cast<double>(windowWidth) / bitmapWidth;
    p.width = windowWidth;
    p.height = static_cast<int>(bitmapHeight * scale);
    p.y = (windowHeight - p.height) / 2;
  }
  return p;
}

namespace {

std::uint32_t colourOf(const Raster_Bitmap& b, unsigned index) {
  return index < b.colours.size() ? b.colours[index] & 0xFFFFFFu : 0u;
}

}  // namespace

pl::SurfacePtr yv::rasterSurface(const Raster_Bitmap& b) {
  auto surface = pl::makeSurface(b.width, b.height);
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  for (int y = 0; y < b.height; ++y) {
    const std::uint8_t* row = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
    pl::Pixel* out = surface->row(y);
    for (int x = 0; x < b.width; ++x) {
      switch (b.bitCount) {
        case 24: {
          const std::uint8_t* p = row + 3 * x;
          out[x] = (pl::Pixel{p[2]} << 16) | (pl::Pixel{p[1]} << 8) | p[0];
          break;
        }
        case 8: out[x] = colourOf(b, row[x]); break;
        case 4: out[x] = colourOf(b, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu); break;
        default: out[x] = colourOf(b, (row[x / 8] >> (7 - x % 8)) & 1u); break;
      }
    }
  }
  return surface;
}

namespace {

pl::SurfacePtr surfaceOf(const Raster_Bitmap& b) { return yv::rasterSurface(b); }

bool canDraw(const Raster_Bitmap& b) {
  return !b.empty() &&
         b.bits.size() >= static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width) * b.height) &&
         Device_State.windowDc != 0 && !yv::device::printing() && !yv::device::suppressedOnScreen();
}

// Where the other primitives draw: a redraw that draws into the window's
// backing picture and then shows it keeps the picture too.
std::uint32_t target() {
  return Device_State.outputDc != 0 ? Device_State.outputDc : Device_State.windowDc;
}

// The picture selected into a memory context for the time of one transfer.
struct Selected {
  pl::Hbitmap bitmap;
  pl::Hdc dc;
  pl::Hgdiobj previous;
  explicit Selected(const Raster_Bitmap& b)
      : bitmap(pl::bitmapFromSurface(surfaceOf(b))),
        dc(pl::createCompatibleDc(target())),
        previous(pl::selectObject(dc, bitmap)) {}
  ~Selected() {
    pl::selectObject(dc, previous);
    pl::deleteDc(dc);
    pl::deleteObject(bitmap);
  }
};

}  // namespace

bool imgBlit(int sourceX, int sourceY, int x, int y, int width, int height,
             const Raster_Bitmap& bitmap) {
  if (!canDraw(bitmap)) return false;
  Selected source(bitmap);
  yv::device::eraseVisibleEcho();
  return pl::bitBlt(target(), x, y, width, height, source.dc, sourceX, sourceY, pl::rop3::SrcCopy);
}

bool imgStretchDraw(int sourceX, int sourceY, int sourceWidth, int sourceHeight, int x, int y,
                    int width, int height, const Raster_Bitmap& bitmap, int /*mode*/) {
  if (!canDraw(bitmap)) return false;
  // Only the opaque modes are drawn here; a transparent key colour (modes 9
  // and above) is the dialog pictures' and drawn opaque too.
  Selected source(bitmap);
  yv::device::eraseVisibleEcho();
  const pl::Hdc dc = target();
  const pl::StretchMode previous = pl::setStretchBltMode(dc, pl::StretchMode::Halftone);
  const bool drawn = pl::stretchBlt(dc, x, y, width, height, source.dc, sourceX, sourceY,
                                    sourceWidth, sourceHeight, pl::rop3::SrcCopy);
  pl::setStretchBltMode(dc, previous);
  return drawn;
}

bool imgShowCentred(const Raster_Bitmap& bitmap) {
  const Picture_Placement p = imgCentredPlacement(
      bitmap.width, bitmap.height, Device_State.clientWidth, Device_State.clientHeight);
  return imgBlit(p.sourceX, p.sourceY, p.x, p.y, p.width, p.height, bitmap);
}

bool imgShowFitted(const Raster_Bitmap& bitmap) {
  const Picture_Placement p = imgFittedPlacement(
      bitmap.width, bitmap.height, Device_State.clientWidth, Device_State.clientHeight);
  if (p.width <= 0 || p.height <= 0) return false;
  return imgStretchDraw(0, 0, bitmap.width, bitmap.height, p.x, p.y, p.width, p.height, bitmap, 0);
}

bool imgNeedsFitting(int bitmapWidth, int bitmapHeight, int clientWidth, int clientHeight) {
  constexpr int kMostOverhang = 99;
  return bitmapWidth - clientWidth > kMostOverhang || bitmapHeight - clientHeight > kMostOverhang;
}
