// Copies of rectangular areas between the window and the backing store.
#include <algorithm>

#include "base/tracing.h"
#include "graphics/block_transfers.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace {

using yv::kBackingStore;

constexpr int kOpCopy = 0, kOpInvert = 1, kOpBlack = 5, kOpXor = 6, kOpOr = 7, kOpNotOr = 8;

// Any viewport number other than the backing store's means the window, even one that has no table
// entry.
std::uint32_t contextOf(int viewport) {
  return viewport == kBackingStore ? Device_State.backingDc : Device_State.windowDc;
}

// A number outside the table falls back to entry 1, so callers get a usable rectangle and never
// index past the array.
const Viewport_Entry& entryOf(int viewport) {
  return Viewport_Table.entry[viewport >= 0 && viewport < yv::kDeviceViewportCount ? viewport : 1];
}

// A rectangle given from a viewport's bottom row: its client left and top.
struct Area {
  int left, top;
};
Area areaOf(int viewport, int x, int y, int height) {
  const Viewport_Entry& v = entryOf(viewport);
  return {v.left + x, v.top + v.height - y - height};
}

// With no bitmap this does nothing; a failed selection is only traced, and the caller carries on.
void selectBackingStore() {
  if (Device_State.backingBitmap != 0 &&
      pl::selectObject(Device_State.backingDc, Device_State.backingBitmap) == 0)
    ctracePrintf("995 err\n");
}

// The echo is erased before the fill covers it. The old brush is put back at the end because the
// clearing brush is deleted and replaced when the canvas setting changes, and should not stay
// selected in the context.
void fillWithClearingBrush(int left, int top, int width, int height) {
  yv::device::eraseVisibleEcho();
  const std::uint32_t dc = Device_State.windowDc;
  const pl::Hgdiobj old = pl::selectObject(dc, Screen_Setup.clearingBrush);
  if (old == 0) {
    ctracePrintf("996 err\n");
    return;
  }
  block_fill(dc, left, top, width, height, pl::rop3::PatCopy);
  pl::selectObject(dc, old);
}

// The raster operation of a copy, or 0 when the operation is a fill.
pl::Rop3 copyOperation(int op, int sourceViewport, bool& isCopy) {
  // The caller branches on isCopy, not on the returned code. Operations 5 to 8 count as copies
  // only when the source is the backing store: 6 from there gives SrcInvert, while 6 from another
  // viewport ends up as a fill with the clearing brush.
  isCopy = true;
  if (op == kOpCopy) return pl::rop3::SrcCopy;
  if (sourceViewport == kBackingStore) {
    switch (op) {
      case kOpBlack: return pl::rop3::Blackness;
      case kOpXor: return pl::rop3::SrcInvert;
      case kOpOr: return pl::rop3::SrcPaint;
      case kOpNotOr: return pl::rop3::MergePaint;
      default: break;
    }
  }
  isCopy = false;
  return 0;
}

void copyWithOperation(int op, int width, int height, int sv, int sx, int sy, int tv, int tx,
                       int ty) {
  if (yv::device::printing()) return;
  // Buffered lines must reach the screen before its pixels are read or overwritten, or they would
  // be missing from the copy or appear on top of it.
  flush_polyline();
  selectBackingStore();
  apply_device_pen();
  const Viewport_Entry& target = entryOf(tv);
  // The size is cut before areaOf runs, because the top row depends on the height: 500 rows asked
  // of a 400-row target become 400.
  width = std::min(width, target.width);
  height = std::min(height, target.height);
  // Negative offsets become 0 and the size stays as it is, so the area is shifted, not trimmed.
  sx = std::max(sx, 0), sy = std::max(sy, 0), tx = std::max(tx, 0), ty = std::max(ty, 0);
  const Area to = areaOf(tv, tx, ty, height);
  const Area from = areaOf(sv, sx, sy, height);
  bool isCopy = false;
  const pl::Rop3 rop = copyOperation(op, sv, isCopy);
  // Inverting is tested first because copyOperation reports it as no copy, which would otherwise
  // lead to the fill. It uses no source.
  if (op == kOpInvert) {
    pl::invertRect(Device_State.windowDc, {to.left, to.top, to.left + width, to.top + height});
  } else if (isCopy) {
    // Without a backing store copies are skipped, even between window areas; inverting and filling
    // still work.
    if (Device_State.backingExists != 0)
      block_copy(contextOf(tv), to.left, to.top, width, height, contextOf(sv), from.left, from.top,
                 rop);
  } else {
    fillWithClearingBrush(to.left, to.top, width, height);
  }
  apply_device_pen();
  flush_polyline();
}

void stretchCopy(std::uint32_t sourceDc, std::uint32_t targetDc, int sv, int sx, int sy, int sw,
                 int sh, int tv, int tx, int ty, int tw, int th) {
  if (yv::device::printing()) return;
  flush_polyline();
  const Viewport_Entry& target = entryOf(tv);
  sw = std::min(sw, target.width), sh = std::min(sh, target.height);
  tw = std::min(tw, target.width), th = std::min(th, target.height);
  const Area to = areaOf(tv, tx, ty, th);
  Area from = areaOf(sv, sx, sy, sh);
  if (from.top < 1) from.top = 1;
  // ColourOnColour drops surplus rows and columns when shrinking instead of combining them. The
  // mode belongs to the context, so the old one is restored after the stretch.
  const pl::StretchMode old = pl::setStretchBltMode(targetDc, pl::StretchMode::ColourOnColour);
  pl::stretchBlt(targetDc, to.left, to.top, tw, th, sourceDc, from.left, from.top, sw, sh,
                 pl::rop3::SrcCopy);
  pl::setStretchBltMode(targetDc, old);
  flush_polyline();
}

}  // namespace

void copy_screen_area(int op, int width, int height, int sourceViewport, int sx, int sy,
                      int targetViewport, int tx, int ty) {
  copyWithOperation(op, width, height, sourceViewport, sx, sy, targetViewport, tx, ty);
}

// The first argument is ignored: this is a plain copy whatever operation number is passed.
void copy_area(int, int width, int height, int sourceViewport, int sx, int sy, int targetViewport,
               int tx, int ty) {
  copyWithOperation(kOpCopy, width, height, sourceViewport, sx, sy, targetViewport, tx, ty);
}

void stretch_copy_area(int, int sourceViewport, int sx, int sy, int sw, int sh, int targetViewport,
                       int tx, int ty, int tw, int th) {
  stretchCopy(contextOf(sourceViewport), contextOf(targetViewport), sourceViewport, sx, sy, sw, sh,
              targetViewport, tx, ty, tw, th);
}

// Both contexts are the window's, even for the backing store's number; the viewports here only
// supply the positions.
void stretch_copy_in_window(int, int sourceViewport, int sx, int sy, int sw, int sh,
                            int targetViewport, int tx, int ty, int tw, int th) {
  stretchCopy(Device_State.windowDc, Device_State.windowDc, sourceViewport, sx, sy, sw, sh,
              targetViewport, tx, ty, tw, th);
}
