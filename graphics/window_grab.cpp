/*
 * Copies window pixels into a memory bitmap and stores them in a picture, as 24-bit colours or as
 * numbers of the nearest colours in the display's list. At factor 1 the copy is direct; otherwise
 * a full-size copy is made first and then shrunk. The stretch mode combines a setting kept in
 * Bitmap_Layer with the background and colour ramps in force at the time of the grab. Two helper
 * structs put contexts back and free bitmaps on every way out.
 */
#include "graphics/window_grab.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "base/settings.h"
#include "graphics/bitmap_buffers.h"
#include "graphics/device_records.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/surface.h"

namespace {

constexpr int kBlackOnWhite = 1, kWhiteOnBlack = 2, kColourOnColour = 3;
constexpr int kOffsetSettings = 1000;

// The settings file is read at the first call, and later calls use the kept value. Text that is
// not a number counts as 0, the setting that follows the background.
int setting() {
  if (Bitmap_Layer.stretchSettingRead == 0) {
    char text[32] = {};
    iniReadString("Miscellaneous", "StretchMode", "0", text, sizeof text, yv::mainIniFile());
    int value = 0;
    if (std::sscanf(text, "%d", &value) != 1) value = 0;
    Bitmap_Layer.stretchSetting = value;
    Bitmap_Layer.stretchSettingRead = 1;
  }
  return Bitmap_Layer.stretchSetting;
}

pl::Colour colourRef(int entry) {
  const auto& e = drawingPalette.entries;
  // Without a palette entry, 0 is black and any other number white, so a shrinking copy still has
  // two distinct colours.
  if (entry < 0 || entry >= static_cast<int>(e.size()))
    return entry == 0 ? pl::rgb(0, 0, 0) : pl::rgb(255, 255, 255);
  return pl::rgb(e[entry].red, e[entry].green, e[entry].blue);
}

// The colour table of a picture of colour numbers: the display's colour list.
void setColourTable(Raster_Bitmap& b) {
  const std::size_t n = std::size_t{1} << b.bitCount;
  // Entries beyond the end of the display's list stay black.
  b.colours.assign(n, 0);
  for (std::size_t i = 0; i < n && i < drawingPalette.entries.size(); ++i) {
    const Palette_Entry& p = drawingPalette.entries[i];
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, the layout nearestColour
    // expects when it compares entries with pixels.
    b.colours[i] = (std::uint32_t{p.red} << 16) | (std::uint32_t{p.green} << 8) | p.blue;
  }
}

unsigned nearestColour(const Raster_Bitmap& b, pl::Pixel p) {
  unsigned best = 0;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (unsigned i = 0; i < b.colours.size(); ++i) {
    const auto d = [&](int shift) {
      // Both components are made signed before the subtraction, since an unsigned difference below
      // zero would wrap round.
      const long long v = static_cast<long long>((b.colours[i] >> shift) & 0xFF) -
                          static_cast<long long>((p >> shift) & 0xFF);
      return v * v;
    };
    const long long distance = d(16) + d(8) + d(0);
    // The strict comparison lets the lowest number win when two entries are equally near.
    if (distance < bestDistance) bestDistance = distance, best = i;
  }
  return best;
}

// The surface's pixels into the picture's rows, bottom row first.
void storeRows(const pl::Surface& surface, Raster_Bitmap& b) {
  if (b.bitCount != 24) setColourTable(b);
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  // The packed pixels below are joined into their bytes with OR, so every byte has to start at
  // zero.
  std::fill(b.bits.begin(), b.bits.end(), std::uint8_t{0});
  for (int y = 0; y < b.height; ++y) {
    // The top line of the surface goes into the last row: with a height of 10, y = 0 is stored in
    // row 9.
    std::uint8_t* row = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
    for (int x = 0; x < b.width; ++x) {
      const pl::Pixel p = surface.pixel(x, y);
      if (b.bitCount == 24) {
        row[3 * x] = static_cast<std::uint8_t>(p);
        row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
        continue;
      }
      const unsigned index = nearestColour(b, p);
      const int perByte = 8 / b.bitCount;
      // The leftmost pixel takes the highest bits of a byte. With 4 bits the shifts are 4 and 0,
      // with 1 bit they run from 7 down to 0, and with 8 bits the shift is 0.
      const int shift = 8 - b.bitCount * (x % perByte + 1);
      row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | (index << shift));
    }
  }
}

// The context's colours and modes of a shrinking copy, put back afterwards.
struct Shrink_Setup {
  pl::Hdc dc;
  pl::Colour bk, text;
  pl::BkMode mode;
  pl::StretchMode stretch;
  // Each setter returns the value it replaces, so one call both changes the context and saves what
  // the destructor puts back.
  Shrink_Setup(pl::Hdc d, pl::StretchMode s)
      : dc(d),
        bk(pl::setBkColour(d, colourRef(0))),
        text(pl::setTextColour(d, colourRef(1))),
        mode(pl::setBkMode(d, pl::BkMode::Transparent)),
        stretch(pl::setStretchBltMode(d, s)) {}
  ~Shrink_Setup() {
    pl::setBkColour(dc, bk);
    pl::setTextColour(dc, text);
    pl::setBkMode(dc, mode);
    pl::setStretchBltMode(dc, stretch);
  }
};

// Owns a memory context with a bitmap selected in it. The members are initialised in the order
// they are declared, and previous has to come last because it uses the other two.
struct Memory_Picture {
  pl::Hdc dc;
  pl::Hbitmap bitmap;
  pl::Hgdiobj previous;
  Memory_Picture(pl::Hdc model, int w, int h)
      : dc(pl::createCompatibleDc(model)),
        bitmap(pl::createCompatibleBitmap(model, w, h)),
        previous(pl::selectObject(dc, bitmap)) {}
  ~Memory_Picture() {
    // The original bitmap goes back in first, so that ours is no longer selected when it is
    // deleted.
    pl::selectObject(dc, previous);
    pl::deleteObject(bitmap);
    pl::deleteDc(dc);
  }
  bool ready() const { return dc != 0 && bitmap != 0; }
};

}  // namespace

int imgStretchModeOf(int value, bool darkBackground, bool shadedPalette) {
  if (shadedPalette && value < kOffsetSettings) return kColourOnColour;
  // A setting above 1000 names the mode directly and holds even with colour ramps on: 1004 gives
  // 4, while a plain 4 gives 3 there.
  if (value > kOffsetSettings) return value - kOffsetSettings;
  switch (value) {
    case 0: return darkBackground ? kWhiteOnBlack : kBlackOnWhite;
    case 1: return kBlackOnWhite;
    case 2: return kColourOnColour;
    default: return value;
  }
}

int imgStretchMode() {
  return imgStretchModeOf(setting(), Colour_List.lightBackground == 0, Colour_Ramps.on != 0);
}

// The picture's bits and colours are written after every step that can fail, so a false result
// leaves them as they were.
bool imgStretchBitmap(int x, int y, int factor, Raster_Bitmap& bitmap) {
  const pl::Hdc window = Device_State.windowDc;
  if (window == 0 || bitmap.empty() || factor < 1) return false;
  const int w = bitmap.width, h = bitmap.height;
  Memory_Picture picture(window, w, h);
  if (!picture.ready()) return false;
  if (factor == 1) {
    pl::bitBlt(picture.dc, 0, 0, w, h, window, x, y, pl::rop3::SrcCopy);
  } else {
    // Whatever the setting says, only the modes the device knows are used.
    const auto mode = static_cast<pl::StretchMode>(std::clamp(imgStretchMode(), 1, 4));
    Shrink_Setup source(window, mode);
    Memory_Picture work(window, factor * w, factor * h);
    if (!work.ready()) return false;
    // Declared after work, so it is destroyed first and restores the context while that context
    // still exists.
    Shrink_Setup workSetup(work.dc, mode);
    Shrink_Setup targetSetup(picture.dc, mode);
    // For a picture of 100 by 50 at factor 3, 300 by 150 window pixels are copied here and then
    // shrunk.
    pl::bitBlt(work.dc, 0, 0, factor * w, factor * h, window, x, y, pl::rop3::SrcCopy);
    pl::stretchBlt(picture.dc, 0, 0, w, h, work.dc, 0, 0, factor * w, factor * h,
                   pl::rop3::SrcCopy);
  }
  const pl::SurfacePtr surface = pl::bitmapSurface(picture.bitmap);
  if (!surface) return false;
  storeRows(*surface, bitmap);
  return true;
}
