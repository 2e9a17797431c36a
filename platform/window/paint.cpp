// Update regions, painting and the composed picture of a window.
#include <algorithm>

#include "platform/window/backend.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// What is left of a when r is taken out, as a bounding rectangle.
Rect subtract(const Rect& a, const Rect& r) {
    const Rect i = a.intersect(r);
    if (i.empty()) return a;
    if (i == a) return {};
    Rect out = a;
    if (i.left <= a.left && i.right >= a.right) {  // a full-width band
        if (i.top <= a.top) out.top = i.bottom;
        else if (i.bottom >= a.bottom) out.bottom = i.top;
    } else if (i.top <= a.top && i.bottom >= a.bottom) {  // a full-height band
        if (i.left <= a.left) out.left = i.right;
        else if (i.right >= a.right) out.right = i.left;
    }
    return out;
}

void blit(Surface& dst, const Surface& src, int x, int y) {
    const Rect target = Rect{x, y, x + src.width(), y + src.height()}.intersect(dst.bounds());
    for (int row = target.top; row < target.bottom; ++row)
        std::copy_n(src.row(row - y) + (target.left - x), target.width(), dst.row(row) + target.left);
}

}  // namespace

bool invalidateRect(Window w, const Rect* r, bool erase) {
    WindowData* d = find(w);
    if (!d || !d->surface) return false;
    const Rect area = r ? r->intersect(d->surface->bounds()) : d->surface->bounds();
    if (area.empty()) return true;
    d->update = unite(d->update, area);
    if (erase) d->erase = true;
    if (d->queue) d->queue->wake();
    return true;
}

bool validateRect(Window w, const Rect* r) {
    WindowData* d = find(w);
    if (!d) return false;
    if (!r) d->update = {};
    else d->update = subtract(d->update, *r);
    if (d->update.empty()) d->erase = false;
    return true;
}

bool updateRect(Window w, Rect& r) {
    WindowData* d = find(w);
    r = d ? d->update : Rect{};
    return !r.empty();
}

void updateWindow(Window w) {
    WindowData* d = find(w);
    if (d && !d->update.empty() && isVisible(w)) sendMessage(w, msg::paint, 0, 0);
}

PaintInfo beginPaint(Window w) {
    PaintInfo info;
    WindowData* d = find(w);
    if (!d) return info;
    info.paint = d->update;
    if (d->erase) {
        d->erase = false;
        info.erase = sendMessage(w, msg::eraseBackground, 0, 0) == 0;
    }
    if ((d = find(w))) d->update = {};
    return info;
}

void endPaint(Window w, const PaintInfo&) { markDirty(w); }

SurfacePtr windowSurface(Window w) {
    WindowData* d = find(w);
    return d ? d->surface : nullptr;
}

Surface composeWindow(Window w) {
    WindowData* d = find(w);
    if (!d || !d->surface) return {};
    Surface out = *d->surface;
    for (auto it = d->children.rbegin(); it != d->children.rend(); ++it) {
        WindowData* c = find(*it);
        if (!c || !(c->style & ws::visible)) continue;
        const Rect cr = clientRectOf(*c);
        blit(out, composeWindow(*it), cr.left, cr.top);
    }
    return out;
}

namespace detail {

void markDirty(Window w) {
    const Window top = topLevelOf(w);
    if (top == kNoWindow) return;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.dirtyTops.begin(), r.dirtyTops.end(), top) == r.dirtyTops.end())
        r.dirtyTops.push_back(top);
}

void presentDirty() {
    auto& r = registry();
    std::vector<Window> dirty;
    {
        std::lock_guard lock(r.mutex);
        dirty.swap(r.dirtyTops);
    }
    if (dirty.empty() || !backend().showsWindows()) return;
    for (Window t : dirty) {
        WindowData* d = find(t);
        if (!d || !(d->style & ws::visible)) continue;
        backend().present(*d, composeWindow(t));
    }
}

void invalidateAll(WindowData& d) { invalidateRect(d.handle, nullptr, true); }

}  // namespace detail

}  // namespace pl
