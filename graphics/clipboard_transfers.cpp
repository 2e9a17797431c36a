#include "graphics/clipboard_transfers.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "bridge/message_box.h"
#include "graphics/block_transfers.h"
#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "gui/gui_cursors.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/window/clipboard.h"

namespace {

pl::Window drawingWindow() { return pl::Window{Device_State.window}; }

// The box of a clipboard that another window holds open.
void clipboardBusy() {
  yv::showBox(yv::clipboard::kBusyText, yv::clipboard::kBusyCaption,
              yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
}

// The backing-store bitmap back in the memory context, and the whole
// window copied into it or from it.
void selectBackingStore() {
  if (Device_State.backingBitmap != 0)
    pl::selectObject(Device_State.backingDc, Device_State.backingBitmap);
}
void saveWindow() {
  selectBackingStore();
  block_copy(Device_State.backingDc, 0, 0, Device_State.clientWidth, Device_State.clientHeight,
             Device_State.windowDc, 0, 0, pl::rop3::SrcCopy);
}
void restoreWindow() {
  selectBackingStore();
  block_copy(Device_State.windowDc, 0, 0, Device_State.clientWidth, Device_State.clientHeight,
             Device_State.backingDc, 0, 0, pl::rop3::SrcCopy);
}

// Client row of the upper-left corner given in viewport device points.
int clientTop(const Viewport_Entry& v, int y) { return v.top + v.height - y - 1; }

struct Placement {
  int left, top, width, height;  // on the window
  int sx, sy;                    // in the bitmap
};

Placement placement(int mode, int x, int y, int width, int height, int bw, int bh) {
  const Viewport_Entry& v = yv::device::currentViewport();
  if (mode == yv::clipboard::kPasteIntoRectangle) {
    // The lower-left part of a larger bitmap; a smaller one lies in the
    // rectangle's lower-left corner, so that nothing outside the bitmap is
    // read.
    const int w = std::min(width, bw), h = std::min(height, bh);
    return {v.left + x, clientTop(v, y) + (height - h), w, h, 0, bh - h};
  }
  // The upper-left part, cut to the viewport (and to the bitmap when it is
  // larger one way only).
  if (bw > v.width || bh > v.height)
    return {v.left, v.top, std::min(bw, v.width), std::min(bh, v.height), 0, 0};
  return {v.left + (v.width - bw) / 2, v.top + (v.height - bh) / 2, bw, bh, 0, 0};
}

}  // namespace

std::uint32_t grab_window_bitmap(int left, int top, int width, int height) {
  const std::uint32_t window = Device_State.windowDc;
  const pl::Hbitmap bitmap = pl::createCompatibleBitmap(window, width, height);
  if (bitmap == 0) return 0;
  // A direct copy, not a block transfer: the grab works while the screen
  // primitives are suppressed.
  const std::uint32_t memory = Device_State.backingDc;
  const pl::Hgdiobj previous = pl::selectObject(memory, bitmap);
  pl::bitBlt(memory, 0, 0, width, height, window, left, top, pl::rop3::SrcCopy);
  if (previous != 0) pl::selectObject(memory, previous);
  const Viewport_Table_Record& t = Viewport_Table;
  const int n = t.clipNumber >= 0 && t.clipNumber < yv::kDeviceViewportCount ? t.clipNumber
                                                                             : yv::kWholeWindow;
  if (window != 0) pl::selectClipRgn(window, t.clipRegion[n]);
  return bitmap;
}

void copy_to_clipboard(int x, int y, int width, int height, int& status) {
  status = 1;
  guiSetBusyCursor(1);
  if (!pl::openClipboard(drawingWindow())) {
    guiSetBusyCursor(0);
    clipboardBusy();
    return;
  }
  saveWindow();
  const Viewport_Entry& v = yv::device::currentViewport();
  const pl::Hbitmap bitmap = grab_window_bitmap(v.left + x, clientTop(v, y), width, height);
  // The clipboard keeps its own copy of the pixels; the bitmap is ours.
  const pl::SurfacePtr pixels = bitmap != 0 ? pl::bitmapSurface(bitmap) : nullptr;
  const bool given = pl::emptyClipboard() && pixels && pl::setClipboardBitmap(*pixels);
  pl::closeClipboard();
  if (bitmap != 0) pl::deleteObject(bitmap);
  restoreWindow();
  guiSetBusyCursor(0);
  if (given) status = 0;
}

void paste_from_clipboard(int mode, int x, int y, int width, int height) {
  if (!pl::openClipboard(drawingWindow())) {
    clipboardBusy();
    return;
  }
  std::optional<pl::Surface> pixels = pl::clipboardBitmap();
  pl::closeClipboard();
  if (!pixels) return;
  const pl::Hbitmap bitmap = pl::bitmapFromSurface(std::make_shared<pl::Surface>(*pixels));
  if (bitmap == 0) return;
  const std::uint32_t memory = Device_State.backingDc;
  const pl::Hgdiobj previous = pl::selectObject(memory, bitmap);
  const Placement p = placement(mode, x, y, width, height, pixels->width(), pixels->height());
  block_copy(Device_State.windowDc, p.left, p.top, p.width, p.height, memory, p.sx, p.sy,
             pl::rop3::SrcCopy);
  if (previous != 0) pl::selectObject(memory, previous);
  pl::deleteObject(bitmap);
}
