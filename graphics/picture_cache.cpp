#include "graphics/picture_cache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "base/engine_reset.h"
#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "graphics/picture_decoding.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"

YV_ENGINE_RECORD(Picture_Decodes_Record, Picture_Decodes);

namespace {

// A decoded picture is known by its file (as it is now), reduction and
// quarter turns: symbols that show the same file the same way share one
// decoding, and the picture goes when the last of their handles does.
using Picture_Key = std::tuple<std::string, int, int, std::uintmax_t, long long>;

Picture_Key keyOf(const std::string& name, int reduction, int turns) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(name, ec);
  const auto written = std::filesystem::last_write_time(name, ec);
  return {name, reduction, turns, ec ? 0 : size, ec ? 0 : written.time_since_epoch().count()};
}

// The picture turned counterclockwise by turns quarter turns (0 to 3).
pl::SurfacePtr turned(const pl::SurfacePtr& picture, int turns) {
  if (turns == 0) return picture;
  const int w = picture->width(), h = picture->height();
  const bool across = turns % 2 != 0;
  pl::SurfacePtr out = pl::makeSurface(across ? h : w, across ? w : h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows count from the top: a counterclockwise turn takes the
      // picture's right column to the top row.
      const pl::Pixel p = picture->pixel(x, y);
      switch (turns) {
        case 1: out->setPixel(y, w - 1 - x, p); break;
        case 2: out->setPixel(w - 1 - x, h - 1 - y, p); break;
        default: out->setPixel(h - 1 - y, x, p); break;
      }
    }
  return out;
}

struct Kept_Pictures {
  std::map<int, pl::SurfacePtr> byHandle;
  std::map<Picture_Key, std::weak_ptr<pl::Surface>> byFile;
  int lastHandle = 0;
};
Kept_Pictures g_kept;
// A new drawing starts with no picture kept: the symbols that held the
// handles are gone.
YV_ENGINE_RESET_HOOK([] { g_kept = {}; });

}  // namespace

namespace yv {

int cachePicture(const std::string& name, int reduction, int quarterTurns) {
  const int turns = ((quarterTurns % 4) + 4) % 4;
  const Picture_Key key = keyOf(name, reduction, turns);
  pl::SurfacePtr picture = g_kept.byFile[key].lock();
  if (!picture) {
    picture = decodePictureFile(name, reduction);
    if (picture) picture = turned(picture, turns);
  }
  if (!picture) {
    g_kept.byFile.erase(key);
    return 0;
  }
  g_kept.byFile[key] = picture;
  const int handle = ++g_kept.lastHandle;
  g_kept.byHandle.emplace(handle, std::move(picture));
  return handle;
}

bool drawCachedPicturePart(int handle, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                           int x, int y, int width, int height) {
  const auto found = g_kept.byHandle.find(handle);
  if (found == g_kept.byHandle.end() || width <= 0 || height <= 0 || sourceWidth <= 0 ||
      sourceHeight <= 0 || !canShowPicturesNow())
    return false;
  const std::uint32_t target =
      Device_State.outputDc != 0 ? Device_State.outputDc : Device_State.windowDc;
  const pl::Hbitmap bitmap = pl::bitmapFromSurface(found->second);
  const pl::Hdc memory = pl::createCompatibleDc(target);
  const pl::Hgdiobj old = pl::selectObject(memory, bitmap);
  device::eraseVisibleEcho();
  const pl::StretchMode previous = pl::setStretchBltMode(target, pl::StretchMode::Halftone);
  const bool drawn =
      pl::stretchBlt(target, device::outputX(x), device::outputY(y + height - 1), width, height,
                     memory, sourceX, sourceY, sourceWidth, sourceHeight, pl::rop3::SrcCopy);
  pl::setStretchBltMode(target, previous);
  pl::selectObject(memory, old);
  pl::deleteDc(memory);
  pl::deleteObject(bitmap);
  return drawn;
}

bool cachedPictureBitmap(int handle, Raster_Bitmap& bitmap) {
  const auto found = g_kept.byHandle.find(handle);
  if (found == g_kept.byHandle.end()) return false;
  const pl::Surface& s = *found->second;
  if (!imgCreateDIB(bitmap, s.width(), s.height(), 24)) return false;
  // The bitmap's width is the picture's brought down to a multiple of 4.
  const long long rowBytes = imgRowBytes(24, bitmap.width);
  for (int y = 0; y < bitmap.height; ++y) {
    const pl::Pixel* from = s.row(s.height() - 1 - y);
    std::uint8_t* to = bitmap.bits.data() + y * rowBytes;
    for (int x = 0; x < bitmap.width; ++x) {
      to[3 * x] = static_cast<std::uint8_t>(from[x]);
      to[3 * x + 1] = static_cast<std::uint8_t>(from[x] >> 8);
      to[3 * x + 2] = static_cast<std::uint8_t>(from[x] >> 16);
    }
  }
  return true;
}

bool cachedPictureSize(int handle, int& width, int& height) {
  const auto found = g_kept.byHandle.find(handle);
  if (found == g_kept.byHandle.end()) return false;
  width = found->second->width();
  height = found->second->height();
  return true;
}

void releaseCachedPicture(int handle) {
  g_kept.byHandle.erase(handle);
  std::erase_if(g_kept.byFile, [](const auto& entry) { return entry.second.expired(); });
}

void deletePictureHandle(int& slot) {
  releaseCachedPicture(slot);
  slot = 0;
}

int cachedPictureCount() { return static_cast<int>(g_kept.byHandle.size()); }

}  // namespace yv
