// Update regions, painting and the composed picture of a window.
#include "platform/window/menu_bar.h"
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/window/backend.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace detail {

// Keeps the region of each window that still needs painting, and hands out the device contexts
// that draw into its surface. Invalidating grows the region and wakes the window's queue; a paint
// message then comes from the message loop or straight from updateWindow. Its handler draws
// between beginPaint, which clips the context to the region and then empties it, and endPaint,
// which lifts the clip and returns the context. composeWindow later stacks the surfaces of a
// window and its children into one picture.
void copySurface(Surface& dst, const Surface& src, int x, int y) {
  // Clipping first keeps both row copies in bounds. With x = -5, a source 20 wide and a target 100
  // wide, columns 0 to 15 are filled, starting from source column 5.
  const Rect target = Rect{x, y, x + src.width(), y + src.height()}.intersect(dst.bounds());
  for (int row = target.top; row < target.bottom; ++row)
    std::copy_n(src.row(row - y) + (target.left - x), target.width(), dst.row(row) + target.left);
}

}  // namespace detail

bool invalidateRegion(Window w, const Region& area, bool erase) {
  WindowData* d = find(w);
  if (!d || !d->surface) return false;
  const Region part = area.intersect(Region(d->surface->bounds()));
  if (part.empty()) return true;
  d->update = d->update.unite(part);
  // The flag is only ever raised here: a later call with erase false does not cancel an erase
  // already asked for.
  if (erase) d->erase = true;
  if (d->queue) d->queue->wake();
  return true;
}

bool invalidateRect(Window w, const Rect* r, bool erase) {
  WindowData* d = find(w);
  if (!d || !d->surface) return false;
  const Rect all = d->surface->bounds();
  // A window already to be painted whole (a list taking line after line
  // during long work) gains nothing but the erase: no region is combined and
  // its queue, woken when the painting became due, is not woken again.
  if (d->update.isRectangle() && d->update.bounds() == all) {
    if (erase) d->erase = true;
    return true;
  }
  return invalidateRegion(w, Region(r ? *r : all), erase);
}

bool validateRect(Window w, const Rect* r) {
  WindowData* d = find(w);
  if (!d) return false;
  if (!r)
    d->update = Region();
  else
    d->update = d->update.subtract(Region(*r));
  if (d->update.empty()) d->erase = false;
  return true;
}

bool updateRect(Window w, Rect& r) {
  WindowData* d = find(w);
  r = d ? d->update.bounds() : Rect{};
  return !r.empty();
}

Region updateRegion(Window w) {
  WindowData* d = find(w);
  return d ? d->update : Region();
}

void updateWindow(Window w) {
  WindowData* d = find(w);
  if (!d || d->update.empty() || !isVisible(w)) return;
  // Sent rather than posted, so the handler has run by the time this returns.
  sendMessage(w, msg::paint, 0, 0);
  // What it painted reaches the display now (within a frame's time), not at
  // the next look at the queue: a program busy with long work shows it.
  if (registry().displayQueue == &myQueue()) presentDirty();
}

void updateWindowOncePerFrame(Window w) {
  WindowData* d = find(w);
  if (!d || d->update.empty() || !isVisible(w)) return;
  const std::uint64_t now = nowMs();
  // A skipped call leaves the update region alone, so a later call or the message loop still
  // paints it.
  if (d->lastPacedPaintMs && now - *d->lastPacedPaintMs < kFrameMs) return;
  d->lastPacedPaintMs = now;
  updateWindow(w);
}

Hdc getDC(Window w) {
  WindowData* d = find(w);
  if (!d || !d->surface) return 0;
  markDirty(w);
  if (d->cls->wc.style & cs::ownDC) {
    if (!d->ownDc) d->ownDc = createSurfaceDc(d->surface);
    return d->ownDc;
  }
  if (d->cls->wc.style & cs::classDC) {
    Hdc& dc = d->cls->classDc;
    // One context serves all windows of the class, so it is pointed at the surface of whichever
    // window asks, and the clip of its last use is dropped.
    if (!dc || !isDc(dc))
      dc = createSurfaceDc(d->surface);
    else
      setDcSurface(dc, d->surface, {});
    clearDcVisibleRegion(dc);
    return dc;
  }
  const Hdc dc = createSurfaceDc(d->surface);
  if (dc) d->lentDcs.push_back(dc);
  return dc;
}

bool releaseDC(Window w, Hdc dc) {
  WindowData* d = find(w);
  if (!d || !dc) return false;
  markDirty(w);
  // Own and class contexts live on for the next getDC; only those in lentDcs are deleted.
  if (dc == d->ownDc || dc == d->cls->classDc) return true;
  auto it = std::find(d->lentDcs.begin(), d->lentDcs.end(), dc);
  if (it == d->lentDcs.end()) return false;
  d->lentDcs.erase(it);
  deleteDc(dc);
  return true;
}

PaintInfo beginPaint(Window w) {
  PaintInfo info;
  WindowData* d = find(w);
  if (!d) return info;
  notePaintForRecords(w);
  caretBeforePaint(w);
  info.dc = getDC(w);
  const Region area = d->update;
  info.paint = area.bounds();
  if (info.dc) setDcVisibleRegion(info.dc, area);
  if (d->erase) {
    d->erase = false;
    // A result of 0 means the handler did not erase, and info.erase passes that job on to the
    // painting code.
    info.erase = sendMessage(w, msg::eraseBackground, static_cast<WParam>(info.dc), 0) == 0;
  }
  // The handler above may have destroyed the window, hence the second lookup. Emptying the region
  // is what stops the queue from reporting the same paint again.
  if ((d = find(w))) d->update = Region();
  return info;
}

void endPaint(Window w, const PaintInfo& info) {
  if (info.dc && isDc(info.dc)) clearDcVisibleRegion(info.dc);
  if (info.dc) releaseDC(w, info.dc);
  caretAfterPaint(w);
  markDirty(w);
}

SurfacePtr windowSurface(Window w) {
  WindowData* d = find(w);
  return d ? d->surface : nullptr;
}

Surface composeWindow(Window w) {
  WindowData* d = find(w);
  if (!d || !d->surface) return {};
  Surface out = *d->surface;
  // Walked backwards so that the first child in the list is copied last and covers its siblings.
  for (auto it = d->children.rbegin(); it != d->children.rend(); ++it) {
    WindowData* c = find(*it);
    if (!c || !(c->style & ws::visible)) continue;
    const Rect cr = clientRectOf(*c);
    copySurface(out, composeWindow(*it), cr.left, cr.top);
  }
  return out;
}

namespace detail {

void invalidateAll(WindowData& d) { invalidateRect(d.handle, nullptr, true); }

}  // namespace detail

}  // namespace pl
