/*
 * Creates pictures in memory, works out where they go in an area and transfers them to a device
 * context. The bits are packed in rows from the bottom up, with a colour table below 24 bits.
 * Functions taking a context draw wherever they are told; their counterparts for the drawing
 * window first check that drawing is possible, erase the visible echo and choose the window's
 * target. Both end in a transfer from a temporary surface, either opaque or with a key colour left
 * transparent through a mask.
 */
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

// Rows are rounded up to whole 16-bit words: 20 pixels of 1 bit give 35 / 16 * 2 = 4 bytes, and 4
// pixels of 24 bits give 12. The product is formed in long long so that a great width does not
// overflow.
long long imgRowBytes(int bitCount, int width) {
  return (static_cast<long long>(bitCount) * width + 15) / 16 * 2;
}

// The old picture is dropped before the checks, so a refusal leaves an empty one. On success the
// bits are zero and the colour table is still empty, for the caller to fill.
bool imgCreateDIB(Raster_Bitmap& bitmap, int width, int height, int bitCount) {
  bitmap = Raster_Bitmap{};
  constexpr int kBitCounts[] = {1, 4, 8, 24};
  if (std::find(std::begin(kBitCounts), std::end(kBitCounts), bitCount) == std::end(kBitCounts))
    return false;
  // The width is cut down to a multiple of 4: 10 becomes 8, and 3 becomes 0 and is refused below.
  // Callers have to use bitmap.width afterwards, not the width they asked for.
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

// Each direction is handled by itself. A picture 100 wide in a window of 600 goes to x 250 in
// full; one 1000 wide starts at x 2 and shows 600 pixels from source column 200, its middle part.
// The position is never less than 2.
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

// The picture keeps its shape and touches the window on the tighter side: 400 by 200 in 300 by 300
// compares 60000 with 120000, takes the scale 0.75 and becomes 300 by 150 at y 75. Sizes are
// truncated, so 1000 by 1 in the same window gets height 0, and callers must test the result
// before drawing.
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

// An index beyond the colour table gives black, so a short or empty table is no error. The top
// byte of an entry is ignored.
std::uint32_t colourOf(const Raster_Bitmap& b, unsigned index) {
  return index < b.colours.size() ? b.colours[index] & 0xFFFFFFu : 0u;
}

}  // namespace

// Expands the packed pixels to one colour value each. The size of the bits is not checked here; a
// caller must make sure that all rows are present, as hasRows does for the transfers below.
pl::SurfacePtr yv::rasterSurface(const Raster_Bitmap& b) {
  auto surface = pl::makeSurface(b.width, b.height);
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  for (int y = 0; y < b.height; ++y) {
    // The surface runs from the top down and the bits from the bottom up: with height 100, surface
    // row 0 reads stored row 99.
    const std::uint8_t* row = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
    pl::Pixel* out = surface->row(y);
    for (int x = 0; x < b.width; ++x) {
      switch (b.bitCount) {
        case 24: {
          const std::uint8_t* p = row + 3 * x;
          // The bytes are stored blue, green, red.
          out[x] = (pl::Pixel{p[2]} << 16) | (pl::Pixel{p[1]} << 8) | p[0];
          break;
        }
        case 8: out[x] = colourOf(b, row[x]); break;
        // The left pixel of a pair is in the high half of the byte: 0x5A gives index 5, then 10.
        case 4: out[x] = colourOf(b, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu); break;
        // The leftmost pixel is the highest bit: pixel 10 is bit 5 of byte 1.
        default: out[x] = colourOf(b, (row[x / 8] >> (7 - x % 8)) & 1u); break;
      }
    }
  }
  return surface;
}

namespace {

pl::SurfacePtr surfaceOf(const Raster_Bitmap& b) { return yv::rasterSurface(b); }

// Confirms that the bits cover the stated size, since the fields could be set without them and the
// pixel loops read by size alone.
bool hasRows(const Raster_Bitmap& b) {
  return !b.empty() &&
         b.bits.size() >= static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width) * b.height);
}

bool canDraw(const Raster_Bitmap& b) {
  return hasRows(b) && Device_State.windowDc != 0 && !yv::device::printing() &&
         !yv::device::suppressedOnScreen();
}

// Where the other primitives draw: a redraw that draws into the window's
// backing picture and then shows it keeps the picture too.
std::uint32_t target() {
  return Device_State.outputDc != 0 ? Device_State.outputDc : Device_State.windowDc;
}

// A surface selected into a memory context for the time of one transfer.
struct Selected {
  // The order of these members matters: they are initialised as declared, and previous needs both
  // the bitmap and the context to exist.
  pl::Hbitmap bitmap;
  pl::Hdc dc;
  pl::Hgdiobj previous;
  Selected(pl::Hdc model, pl::SurfacePtr surface, bool monochrome = false)
      : bitmap(pl::bitmapFromSurface(std::move(surface), monochrome)),
        dc(pl::createCompatibleDc(model)),
        previous(pl::selectObject(dc, bitmap)) {}
  ~Selected() {
    // The old object goes back in before the deletions, because a bitmap must not be deleted while
    // it is selected into a context.
    pl::selectObject(dc, previous);
    pl::deleteDc(dc);
    pl::deleteObject(bitmap);
  }
};

constexpr int kFirstKeyMode = 9;

// The key colour of a transparent mode (9 and above), 0x00RRGGBB.
std::uint32_t keyColourOf(int mode) {
  constexpr std::uint32_t kMagenta = 0xFF00FF;
  static constexpr std::uint32_t kKeys[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  // Modes 10 to 14 pick the five listed keys, from black to white. Mode 9 gives -1 and falls back
  // to magenta, as do modes from 15 up.
  const int k = mode - 10;
  return k >= 0 && k < static_cast<int>(std::size(kKeys)) ? kKeys[k] : kMagenta;
}

bool stretchOpaque(pl::Hdc dc, int sourceX, int sourceY, int sourceWidth, int sourceHeight, int x,
                   int y, int width, int height, const Raster_Bitmap& bitmap) {
  Selected source(dc, surfaceOf(bitmap));
  const pl::StretchMode previous = pl::setStretchBltMode(dc, pl::StretchMode::Halftone);
  // Halftone stretching uses the brush origin, which has to be set again after the mode is chosen
  // to keep the pattern aligned.
  pl::setBrushOrg(dc, {0, 0});
  const bool drawn = pl::stretchBlt(dc, x, y, width, height, source.dc, sourceX, sourceY,
                                    sourceWidth, sourceHeight, pl::rop3::SrcCopy);
  pl::setStretchBltMode(dc, previous);
  return drawn;
}

// The key-colour pixels keep what is under them: the mask clears the target
// where the picture is opaque (AND), then the picture, its key pixels made
// black, is merged in (OR). Both are stretched colour on colour, so that
// they take the same source pixels and no key colour is blended into an edge.
bool stretchKeyed(pl::Hdc dc, int sourceX, int sourceY, int sourceWidth, int sourceHeight, int x,
                  int y, int width, int height, const Raster_Bitmap& bitmap, int mode) {
  // The mask step blackens the key pixels in place, so it works on a copy and the caller's picture
  // stays as it is.
  Raster_Bitmap picture = bitmap;
  const Raster_Bitmap mask = imgMakeMask(picture, keyColourOf(mode));
  if (mask.empty()) return false;
  Selected maskSource(dc, surfaceOf(mask), true);
  Selected pictureSource(dc, surfaceOf(picture));
  const pl::StretchMode previous = pl::setStretchBltMode(dc, pl::StretchMode::ColourOnColour);
  // A monochrome source takes the text colour for its 0 bits and the background colour for its 1
  // bits. Opaque pixels therefore become black and clear the target, while key pixels become white
  // and keep it under AND; other colours in the context would tint the result.
  const pl::Colour text = pl::setTextColour(dc, pl::rgb(0, 0, 0));
  const pl::Colour back = pl::setBkColour(dc, pl::rgb(255, 255, 255));
  bool drawn = pl::stretchBlt(dc, x, y, width, height, maskSource.dc, sourceX, sourceY, sourceWidth,
                              sourceHeight, pl::rop3::SrcAnd);
  // The call stands before the && so that the picture is transferred even if the mask failed;
  // success needs both.
  drawn = pl::stretchBlt(dc, x, y, width, height, pictureSource.dc, sourceX, sourceY, sourceWidth,
                         sourceHeight, pl::rop3::SrcPaint) &&
          drawn;
  pl::setTextColour(dc, text);
  pl::setBkColour(dc, back);
  pl::setStretchBltMode(dc, previous);
  return drawn;
}

}  // namespace

// Returns a 1-bit mask whose set bits mark the key colour, and blackens that colour in the
// picture. An empty mask means that nothing was changed. The colour table is altered after the
// pixel loop, because the loop still compares its entries with the key.
Raster_Bitmap imgMakeMask(Raster_Bitmap& bitmap, std::uint32_t keyColour) {
  Raster_Bitmap mask;
  if (!hasRows(bitmap) || !imgCreateDIB(mask, bitmap.width, bitmap.height, 1)) return mask;
  mask.colours = {0x000000, 0xFFFFFF};
  keyColour &= 0xFFFFFFu;
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(bitmap.bitCount, bitmap.width));
  const std::size_t maskRowBytes = static_cast<std::size_t>(imgRowBytes(1, mask.width));
  for (int y = 0; y < bitmap.height; ++y) {
    std::uint8_t* row = bitmap.bits.data() + static_cast<std::size_t>(y) * rowBytes;
    // Mask and picture are both stored from the bottom up, so the same row number serves both
    // without a flip.
    std::uint8_t* maskRow = mask.bits.data() + static_cast<std::size_t>(y) * maskRowBytes;
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t colour = 0;
      switch (bitmap.bitCount) {
        case 24: {
          const std::uint8_t* p = row + 3 * x;
          colour = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
          break;
        }
        case 8: colour = colourOf(bitmap, row[x]); break;
        case 4: colour = colourOf(bitmap, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu); break;
        default: colour = colourOf(bitmap, (row[x / 8] >> (7 - x % 8)) & 1u); break;
      }
      if (colour != keyColour) continue;
      // Pixel 10 sets 0x20 in byte 1, the same bit order that rasterSurface reads.
      maskRow[x / 8] = static_cast<std::uint8_t>(maskRow[x / 8] | (0x80u >> (x % 8)));
      // Pixels of 24 bits are blackened one by one; indexed pixels keep their index and change
      // through the table.
      if (bitmap.bitCount == 24) std::fill_n(row + 3 * x, 3, std::uint8_t{0});
    }
  }
  // A picture of colour numbers has its key entries made black instead.
  for (std::uint32_t& c : bitmap.colours)
    if ((c & 0xFFFFFFu) == keyColour) c = 0;
  return mask;
}

bool imgBlitTo(std::uint32_t dc, int sourceX, int sourceY, int x, int y, int width, int height,
               const Raster_Bitmap& bitmap) {
  if (dc == 0 || !hasRows(bitmap)) return false;
  Selected source(dc, surfaceOf(bitmap));
  return pl::bitBlt(dc, x, y, width, height, source.dc, sourceX, sourceY, pl::rop3::SrcCopy);
}

bool imgStretchDrawTo(std::uint32_t dc, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                      int x, int y, int width, int height, const Raster_Bitmap& bitmap, int mode) {
  if (dc == 0 || !hasRows(bitmap)) return false;
  // Modes below 9 are all drawn alike, as opaque pictures.
  if (mode >= kFirstKeyMode)
    return stretchKeyed(dc, sourceX, sourceY, sourceWidth, sourceHeight, x, y, width, height,
                        bitmap, mode);
  return stretchOpaque(dc, sourceX, sourceY, sourceWidth, sourceHeight, x, y, width, height,
                       bitmap);
}

bool imgShowCentredIn(std::uint32_t dc, int areaWidth, int areaHeight,
                      const Raster_Bitmap& bitmap) {
  const Picture_Placement p =
      imgCentredPlacement(bitmap.width, bitmap.height, areaWidth, areaHeight);
  return imgBlitTo(dc, p.sourceX, p.sourceY, p.x, p.y, p.width, p.height, bitmap);
}

bool imgShowFittedIn(std::uint32_t dc, int areaWidth, int areaHeight, const Raster_Bitmap& bitmap) {
  const Picture_Placement p =
      imgFittedPlacement(bitmap.width, bitmap.height, areaWidth, areaHeight);
  // A very narrow picture can shrink to nothing, and then there is nothing to stretch.
  if (p.width <= 0 || p.height <= 0) return false;
  return imgStretchDrawTo(dc, 0, 0, bitmap.width, bitmap.height, p.x, p.y, p.width, p.height,
                          bitmap, 0);
}

// The whole picture covers the whole area, so its shape is distorted when the proportions differ.
bool imgShowFilledIn(std::uint32_t dc, int areaWidth, int areaHeight, const Raster_Bitmap& bitmap,
                     int mode) {
  if (areaWidth <= 0 || areaHeight <= 0) return false;
  return imgStretchDrawTo(dc, 0, 0, bitmap.width, bitmap.height, 0, 0, areaWidth, areaHeight,
                          bitmap, mode);
}

bool imgBlit(int sourceX, int sourceY, int x, int y, int width, int height,
             const Raster_Bitmap& bitmap) {
  if (!canDraw(bitmap)) return false;
  // Erased only once the picture is sure to be attempted, and before it is drawn, so a refused
  // call leaves the echo alone.
  yv::device::eraseVisibleEcho();
  return imgBlitTo(target(), sourceX, sourceY, x, y, width, height, bitmap);
}

bool imgStretchDraw(int sourceX, int sourceY, int sourceWidth, int sourceHeight, int x, int y,
                    int width, int height, const Raster_Bitmap& bitmap, int mode) {
  if (!canDraw(bitmap)) return false;
  yv::device::eraseVisibleEcho();
  return imgStretchDrawTo(target(), sourceX, sourceY, sourceWidth, sourceHeight, x, y, width,
                          height, bitmap, mode);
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

bool imgShowFilled(const Raster_Bitmap& bitmap, int mode) {
  if (Device_State.clientWidth <= 0 || Device_State.clientHeight <= 0) return false;
  return imgStretchDraw(0, 0, bitmap.width, bitmap.height, 0, 0, Device_State.clientWidth,
                        Device_State.clientHeight, bitmap, mode);
}

// Overhang in one direction is enough, and up to 99 pixels are tolerated: in a client width of
// 1000, a picture of 1099 need not be fitted and one of 1100 must be.
bool imgNeedsFitting(int bitmapWidth, int bitmapHeight, int clientWidth, int clientHeight) {
  constexpr int kMostOverhang = 99;
  return bitmapWidth - clientWidth > kMostOverhang || bitmapHeight - clientHeight > kMostOverhang;
}
