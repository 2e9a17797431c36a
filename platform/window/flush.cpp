// Flushing to the display: each shown top-level window keeps a back buffer of
// what the display shows. Only the areas marked dirty since the last flush,
// and the windows that hold a drawing context (they may draw at any time),
// are composed into it; only pixels that differ from it are sent, as a few
// rectangles.
#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/window/backend.h"
#include "platform/window/menu_bar.h"
#include "platform/window/state.h"

namespace pl::detail {

namespace {

// Flushes a frame's time apart: a program that peeks between drawing steps
// is not slowed by the display.
constexpr std::uint64_t kFlushIntervalMs = kFrameMs;
// Windows that hold a context are compared whole, so less often.
constexpr std::uint64_t kHeldLookIntervalMs = 40;
// More changed rectangles than this in one flush are sent as their bounds.
constexpr std::size_t kMostRects = 64;

std::uint64_t steadyMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Where w's outer rectangle lies in the shown image of the top-level window
// that holds it (set in top); a top-level window covers its whole image.
Rect shownAreaOf(const WindowData& d, Window& top) {
  if (d.parent == kNoWindow) {
    top = d.handle;
    const Rect c = clientRectOf(d);
    return {0, 0, c.width(), c.height() + menuBarHeightOf(d)};
  }
  Rect r = d.rect;
  for (const WindowData* p = find(d.parent); p; p = find(p->parent)) {
    if (p->parent == kNoWindow) {
      top = p->handle;
      return r.offset(0, menuBarHeightOf(*p));
    }
    const Rect c = clientRectOf(*p);
    r = r.offset(c.left, c.top);
  }
  top = kNoWindow;
  return {};
}

// A window drawing through a context it holds changes its pixels without
// telling the window layer; such windows are compared at every flush.
bool holdsContext(const WindowData& d) {
  if (d.ownDc || !d.lentDcs.empty()) return true;
  const Hdc classDc = d.cls ? d.cls->classDc : 0;
  return classDc && d.surface && isDc(classDc) && dcSurface(classDc) == d.surface;
}

// The rows of a rectangle that differ between src (placed with its top-left
// at origin) and the image are copied into it; each run of changed rows adds
// the rectangle that bounds its changed pixels.
void copyChanged(Surface& image, const Surface& src, Point origin, const Rect& r,
                 std::vector<Rect>& changed) {
  Rect band;
  bool open = false;
  const auto close = [&] {
    if (open) changed.push_back(band);
    open = false;
  };
  const int n = r.width();
  for (int y = r.top; y < r.bottom; ++y) {
    const Pixel* s = src.row(y - origin.y) + (r.left - origin.x);
    Pixel* d = image.row(y) + r.left;
    if (std::memcmp(s, d, static_cast<std::size_t>(n) * sizeof(Pixel)) == 0) {
      close();
      continue;
    }
    int first = 0, last = n - 1;
    while (s[first] == d[first]) ++first;
    while (s[last] == d[last]) --last;
    std::copy(s + first, s + last + 1, d + first);
    const int left = r.left + first, right = r.left + last + 1;
    if (!open) {
      band = {left, y, right, y + 1};
      open = true;
    } else {
      band = {std::min(band.left, left), band.top, std::max(band.right, right), y + 1};
    }
  }
  close();
}

// Composes the window (its client area at origin in the image) and its
// children within clip, each pixel taken from the one window that shows it:
// children over their parent, the first child over the later ones.
void composeChanged(Surface& image, const WindowData& d, Point origin, Region clip,
                    std::vector<Rect>& changed) {
  const Surface& s = *d.surface;
  clip =
      clip.intersect(Region(Rect{origin.x, origin.y, origin.x + s.width(), origin.y + s.height()}));
  if (clip.empty()) return;
  Region covered;
  for (Window c : d.children) {
    const WindowData* cd = find(c);
    if (!cd || !(cd->style & ws::visible) || !cd->surface) continue;
    const Rect cr = clientRectOf(*cd);
    const Point at{origin.x + cr.left, origin.y + cr.top};
    const Region area(Rect{at.x, at.y, at.x + cd->surface->width(), at.y + cd->surface->height()});
    composeChanged(image, *cd, at, clip.intersect(area).subtract(covered), changed);
    covered = covered.unite(area);
  }
  const Region own = clip.subtract(covered);
  for (const Rect& r : own.rects()) copyChanged(image, s, origin, r, changed);
}

// Adds the areas of the windows of the tree that hold a context: their own
// pixels only, without their children's, which are added when they hold one.
void addHeldAreas(const WindowData& d, Region& damage) {
  if (!(d.style & ws::visible)) return;
  if (holdsContext(d)) {
    Window top = kNoWindow;
    const Rect area = shownAreaOf(d, top);
    const Rect client = clientRectOf(d);
    const Point origin = d.parent == kNoWindow ? Point{0, menuBarHeightOf(d)}
                                               : Point{area.left + client.left - d.rect.left,
                                                       area.top + client.top - d.rect.top};
    Region own(area);
    for (Window c : d.children) {
      const WindowData* cd = find(c);
      if (!cd || !(cd->style & ws::visible) || !cd->surface) continue;
      const Rect cr = clientRectOf(*cd).offset(origin.x, origin.y);
      own = own.subtract(Region(
          Rect{cr.left, cr.top, cr.left + cd->surface->width(), cr.top + cd->surface->height()}));
    }
    damage = damage.unite(own);
  }
  for (Window c : d.children)
    if (const WindowData* cd = find(c)) addHeldAreas(*cd, damage);
}

// Brings one top-level window's back buffer up to date and sends the display
// what changed in it and what it asked for again.
void flushTop(WindowData& d, ShownImage& shown, bool lookAtHeld) {
  const int barH = menuBarHeightOf(d);
  const Rect client = clientRectOf(d);
  const int width = client.width(), height = client.height() + barH;
  if (shown.image.width() != width || shown.image.height() != height) {
    // The display keeps the top-left part of a window that changes size, as
    // the back buffer does; the rest is composed again.
    shown.image.resize(width, height);
    shown.damage = Region(shown.image.bounds());
    shown.barDamaged = true;
  }
  Region damage = shown.damage;
  if (lookAtHeld) addHeldAreas(d, damage);
  damage = damage.intersect(Region(shown.image.bounds()));
  std::vector<Rect> changed;
  if (barH > 0 && shown.barDamaged) {
    const Rect bar{0, 0, width, barH};
    if (!damage.intersect(Region(bar)).empty())
      copyChanged(shown.image, menuBarImage(d.handle, width), {0, 0}, bar, changed);
  }
  if (d.surface)
    composeChanged(shown.image, d, {0, barH},
                   damage.intersect(Region(Rect{0, barH, width, height})), changed);
  Region parts = Region::fromRects(changed).unite(shown.exposed);
  parts = parts.intersect(Region(shown.image.bounds()));
  shown.damage = Region();
  shown.exposed = Region();
  shown.barDamaged = false;
  if (parts.empty()) return;
  std::vector<Rect> rects = parts.rects();
  if (rects.size() > kMostRects) rects = {parts.bounds()};
  backend().present(d, shown.image, rects);
}

}  // namespace

void markDirty(Window w) {
  auto& r = registry();
  if (!r.backend || !r.backend->showsWindows()) return;
  std::lock_guard lock(r.mutex);
  const WindowData* d = find(w);
  if (!d) return;
  Window top = kNoWindow;
  const Rect area = shownAreaOf(*d, top);
  if (top == kNoWindow) return;
  ShownImage& shown = r.shown[top];
  shown.damage = shown.damage.unite(Region(area));
  if (top == w) shown.barDamaged = true;
}

void displayExposed(Window top, const Rect& area) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (!find(top)) return;
  ShownImage& shown = r.shown[top];
  shown.exposed = shown.exposed.unite(Region(area));
}

int flushDueInMs() {
  auto& r = registry();
  if (!r.backend || !r.backend->showsWindows()) return -1;
  bool waiting = r.takenSinceFlush;
  {
    std::lock_guard lock(r.mutex);
    for (const auto& [top, shown] : r.shown)
      waiting = waiting || !shown.damage.empty() || !shown.exposed.empty();
  }
  const std::uint64_t now = steadyMs();
  const auto dueIn = [&](std::uint64_t last, std::uint64_t interval) {
    return now - last >= interval ? 0 : static_cast<int>(interval - (now - last));
  };
  int due = waiting ? dueIn(r.lastFlushMs, kFlushIntervalMs) : -1;
  if (r.heldLookDue) {
    const int held = dueIn(r.lastHeldLookMs, kHeldLookIntervalMs);
    due = due < 0 ? held : std::min(due, held);
  }
  return due;
}

void presentDirty(bool now) {
  auto& r = registry();
  if (!r.backend || !r.backend->showsWindows()) return;
  const std::uint64_t at = steadyMs();
  if (!now && at - r.lastFlushMs < kFlushIntervalMs) return;
  r.lastFlushMs = at;
  r.takenSinceFlush = false;
  const bool lookAtHeld = now || at - r.lastHeldLookMs >= kHeldLookIntervalMs;
  if (lookAtHeld) r.lastHeldLookMs = at;
  r.heldLookDue = !lookAtHeld;
  std::vector<Window> tops;
  {
    std::lock_guard lock(r.mutex);
    tops = r.topLevels;
    // Windows that are no longer top-level keep no back buffer.
    for (auto it = r.shown.begin(); it != r.shown.end();)
      it = std::find(tops.begin(), tops.end(), it->first) == tops.end() ? r.shown.erase(it)
                                                                        : std::next(it);
  }
  for (Window t : tops) {
    std::lock_guard lock(r.mutex);
    WindowData* d = find(t);
    if (!d || !(d->style & ws::visible)) continue;
    flushTop(*d, r.shown[t], lookAtHeld);
  }
}

}  // namespace pl::detail
