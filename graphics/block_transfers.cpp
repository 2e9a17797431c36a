/*
 * Runs a GDI blit inside a fixed frame: the suppression test, a flush, the whole-window clip, the
 * blit, the former clip, a second flush. block_copy and block_fill only hand their blit to
 * transfer as a lambda. Viewport_Table holds the clip state, so the number select_window_clip
 * returns must go back to restore_viewport_clip.
 */
#include "graphics/block_transfers.h"

#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "platform/gdi/dc.h"

namespace {

bool skipped() { return yv::device::suppressedOnScreen(); }

void selectRegion(std::uint32_t region) {
  if (Device_State.windowDc != 0) pl::selectClipRgn(Device_State.windowDc, region);
}

// Runs one transfer between the two flushes and inside the window clip.
template <class Transfer>
int transfer(Transfer&& run) {
  if (skipped()) return 0;
  flush_polyline();
  const int remembered = select_window_clip();
  const bool done = run();
  restore_viewport_clip(remembered);
  flush_polyline();
  return done ? 1 : 0;
}

}  // namespace

int select_window_clip() {
  Viewport_Table_Record& t = Viewport_Table;
  const int remembered = t.clipNumber;
  // An active temporary clip forces the selection even when the number already says whole window.
  if (t.clipNumber != yv::kWholeWindow || t.tempClipActive != 0) {
    selectRegion(t.clipRegion[yv::kWholeWindow]);
    t.clipNumber = yv::kWholeWindow;
  }
  return remembered;
}

void restore_viewport_clip(int remembered) {
  Viewport_Table_Record& t = Viewport_Table;
  // select_window_clip changed nothing in this case, so there is nothing to put back.
  if (remembered == yv::kWholeWindow && t.tempClipActive == 0) return;
  const bool valid = remembered >= 0 && remembered < yv::kDeviceViewportCount;
  selectRegion(t.tempClipActive != 0 ? t.tempClip
               : valid               ? t.clipRegion[remembered]
                                     : t.clipRegion[yv::kDrawingArea]);
  // The remembered number is kept even when the temporary or drawing-area region was the one
  // selected.
  t.clipNumber = remembered;
}

int block_copy(std::uint32_t target, int tx, int ty, int width, int height, std::uint32_t source,
               int sx, int sy, pl::Rop3 rop) {
  return transfer([&] { return pl::bitBlt(target, tx, ty, width, height, source, sx, sy, rop); });
}

int block_fill(std::uint32_t context, int x, int y, int width, int height, pl::Rop3 rop) {
  return transfer([&] { return pl::patBlt(context, x, y, width, height, rop); });
}
