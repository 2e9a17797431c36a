#include "output/bitmap_entities.h"

#include <algorithm>
#include <cmath>

#include "graphics/device_primitives.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_output.h"
#include "graphics/world_coordinates.h"
#include "output/bitmap_entity_print.h"
#include "shell/text_slots.h"

namespace {
using namespace yv::bitmap_entity;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// One axis of the cut: the target from `at` for `length` pixels against
// 0 .. limit, the source from `from` for `count` pixels.
void cutAxis(int& at, int& length, int limit, int& from, int& count) {
  if (length <= 0) return;
  if (at < 0) {
    const int dropped = rounded(static_cast<double>(-at) * count / length);
    from += dropped;
    count -= dropped;
    length += at;
    at = 0;
  }
  if (length > 0 && at + length > limit) {
    const int kept = std::max(0, limit - at);
    count = rounded(static_cast<double>(count) * kept / length);
    length = kept;
  }
}

std::string pictureName() {
  const int length = yv::textSlotLength(1);
  return length > 0 ? yv::textSlot(1).substr(0, static_cast<std::size_t>(length)) : std::string();
}

// The screen's target of the whole picture: the entity's rectangle in
// device pixels, or centred in the viewport at its pixel size.
Bitmap_Entity_Cut screenTarget(double x, double y, double width, double height, int pw, int ph) {
  Bitmap_Entity_Cut t;
  t.sourceWidth = pw;
  t.sourceHeight = ph;
  if (x < kUnplaced && y < kUnplaced) {
    t.width = pw;
    t.height = ph;
    t.x = (Current_Viewport_Rect.width - pw) / 2;
    t.y = (Current_Viewport_Rect.height - ph) / 2;
    return t;
  }
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  World_To_Device_Real(x, y, x0, y0);
  World_To_Device_Real(x + width, y + height, x1, y1);
  t.x = rounded(std::min(x0, x1));
  t.y = rounded(std::min(y0, y1));
  t.width = rounded(std::abs(x1 - x0));
  t.height = rounded(std::abs(y1 - y0));
  return t;
}

}  // namespace

Bitmap_Entity_Cut imgCutToViewport(int pw, int ph, int x, int y, int width, int height,
                                   int viewWidth, int viewHeight) {
  Bitmap_Entity_Cut c{0, 0, pw, ph, x, y, width, height};
  cutAxis(c.x, c.width, viewWidth, c.sourceX, c.sourceWidth);
  // Source rows count from the top, target rows from the bottom: a target
  // cut at the top drops the source's first rows, at the bottom its last.
  int top = viewHeight - (c.y + c.height);
  int fromTop = 0;
  cutAxis(top, c.height, viewHeight, fromTop, c.sourceHeight);
  c.sourceY = fromTop;
  c.y = viewHeight - top - c.height;
  return c;
}

void imgDrawBitmapEntity(double x, double y, double frameX, double frameY, double width,
                         double height, double frameWidth, double frameHeight, int& pw, int& ph,
                         int& slot, int flags, int curve, int /*area*/, int loadSize) {
  if (slot == 0) {
    const std::string name = pictureName();
    if (name.empty()) return;
    slot = yv::cachePicture(name, std::max(1, loadSize));
    if (slot == 0) return;
  }
  flush_output();
  if (!yv::cachedPictureSize(slot, pw, ph) || pw <= 0 || ph <= 0) return;
  imgSetCurveClip(flags, curve, x, y, width, height, frameX, frameY, frameWidth, frameHeight);
  if (yv::printerOutputOn()) {
    yv::printBitmapEntity(slot, x, y, width, height, pw, ph);
  } else {
    const Bitmap_Entity_Cut whole = screenTarget(x, y, width, height, pw, ph);
    const Bitmap_Entity_Cut c =
        imgCutToViewport(pw, ph, whole.x, whole.y, whole.width, whole.height,
                         Current_Viewport_Rect.width, Current_Viewport_Rect.height);
    if (!c.empty())
      yv::drawCachedPicturePart(slot, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight, c.x, c.y,
                                c.width, c.height);
  }
  flush_output();
  imgRestoreClip();
}

void imgDeleteObject(int& object) { yv::deletePictureHandle(object); }
