#include "graphics/picture_cache.h"

#include <map>

#include "base/engine_reset.h"
#include "graphics/device_internal.h"
#include "graphics/picture_decoding.h"

YV_ENGINE_RECORD(Picture_Decodes_Record, Picture_Decodes);

namespace {

struct Kept_Pictures {
  std::map<int, pl::SurfacePtr> byHandle;
  int lastHandle = 0;
};
Kept_Pictures g_kept;
// A new drawing starts with no picture kept: the symbols that held the
// handles are gone.
YV_ENGINE_RESET_HOOK([] { g_kept = {}; });

}  // namespace

namespace yv {

int cachePicture(const std::string& name, int reduction) {
  pl::SurfacePtr picture = decodePictureFile(name, reduction);
  if (!picture) return 0;
  const int handle = ++g_kept.lastHandle;
  g_kept.byHandle.emplace(handle, std::move(picture));
  return handle;
}

bool drawCachedPicture(int handle, int x, int y, int width, int height) {
  const auto found = g_kept.byHandle.find(handle);
  if (found == g_kept.byHandle.end() || width <= 0 || height <= 0 || !canShowPicturesNow())
    return false;
  return blitPicture(found->second, device::outputX(x), device::outputY(y + height - 1), width,
                     height);
}

bool cachedPictureSize(int handle, int& width, int& height) {
  const auto found = g_kept.byHandle.find(handle);
  if (found == g_kept.byHandle.end()) return false;
  width = found->second->width();
  height = found->second->height();
  return true;
}

void releaseCachedPicture(int handle) { g_kept.byHandle.erase(handle); }

void deletePictureHandle(int& slot) {
  releaseCachedPicture(slot);
  slot = 0;
}

int cachedPictureCount() { return static_cast<int>(g_kept.byHandle.size()); }

}  // namespace yv
