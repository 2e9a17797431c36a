/*
 * Keeps the table of drawing contexts and the state behind each handle. A create call builds a
 * DcState, gives it stock objects and stores it under a fresh handle; the other calls turn the
 * handle back into that state through findDc, which answers from a per-thread cache while no
 * context has come or gone. The clip is worked out lazily: calls that change the surface, the
 * origin, the visible area or the clip clear clipValid, and surfaceClip rebuilds the cached region
 * when it is next needed. Drawing attributes form one block, so saving and restoring copies them
 * whole.
 */
#include <atomic>
#include <cstdint>
#include <unordered_map>

#include "platform/gdi/dc_state.h"

namespace pl {
namespace detail {

namespace {

// Guards the table, nextDc and the changes of the generation, but not the fields of a DcState once
// findDc has returned it.
std::mutex dcMutex;
// Changes with every context added or deleted (under the mutex), so that a
// thread's last lookup can be answered again without the table.
std::atomic<std::uint64_t> dcGeneration{0};
struct Last_Lookup {
  Hdc handle = 0;
  std::uint64_t generation = ~std::uint64_t{0};
  DcPtr dc;
};
// Drawing code asks for the same context call after call.
thread_local Last_Lookup lastLookup;

std::unordered_map<Hdc, DcPtr>& dcTable() {
  static std::unordered_map<Hdc, DcPtr> t;
  return t;
}
Hdc nextDc = 0x100;

Selected stock(StockObject which) {
  const Hgdiobj h = getStockObject(which);
  return {h, findObject(h)};
}

// Stock objects are looked up before the mutex is taken, so the object calls run outside it. The
// caller fills in the surface and, for a memory context, the bitmap beforehand, because other
// threads can reach the state as soon as it is in the table.
Hdc addDc(DcPtr d) {
  d->a.pen = stock(StockObject::BlackPen);
  d->a.brush = stock(StockObject::WhiteBrush);
  d->a.font = stock(StockObject::SystemFont);
  std::lock_guard lock(dcMutex);
  const Hdc h = nextDc++;
  dcTable()[h] = std::move(d);
  dcGeneration.fetch_add(1, std::memory_order_release);
  return h;
}

// The 1x1 monochrome bitmap a new memory context holds.
Selected defaultBitmap() {
  // Made once, on first use, and shared by all new memory contexts, which is why monoCompatible
  // can recognise it by its handle.
  static const Hbitmap h = [] {
    const Hbitmap b = createBitmap(1, 1, 1);
    findObject(b)->stock = true;
    return b;
  }();
  return {h, findObject(h)};
}

}  // namespace

DcPtr findDc(Hdc h) {
  Last_Lookup& last = lastLookup;
  // With handle 0x100 cached at generation 5, creating or deleting a context moves the count to 6
  // and sends the next lookup back to the table.
  if (last.handle == h && last.dc &&
      last.generation == dcGeneration.load(std::memory_order_acquire))
    return last.dc;
  std::lock_guard lock(dcMutex);
  auto it = dcTable().find(h);
  if (it == dcTable().end()) return nullptr;
  // Relaxed order is enough here, since the generation changes only under the mutex this thread
  // now holds. A failed lookup is not cached, so an unknown handle takes the lock each time.
  last = {h, dcGeneration.load(std::memory_order_relaxed), it->second};
  return it->second;
}

// Surface coordinates are logical ones plus the origin: with origin (10, 20), a clip of (0,
// 0)-(50, 50) covers surface pixels (10, 20)-(60, 70). Starting from the surface bounds keeps the
// result within the surface.
const Region& DcState::surfaceClip() {
  if (!clipValid) {
    clip = Region(surface ? surface->bounds() : Rect{});
    if (visible) clip = clip.intersect(visible->offset(origin.x, origin.y));
    if (a.clip) clip = clip.intersect(a.clip->offset(origin.x, origin.y));
    clipValid = true;
  }
  return clip;
}

bool DcState::monoCompatible() const { return mono() && a.bitmap.handle != defaultBitmap().handle; }

bool DcState::mono() const {
  auto* b = as<BitmapObj>(a.bitmap.object);
  return memory && b && b->mono;
}

}  // namespace detail

using namespace detail;

Hdc createSurfaceDc(SurfacePtr surface, Point origin) {
  auto d = std::make_shared<DcState>();
  d->surface = surface ? std::move(surface) : makeSurface(0, 0);
  d->origin = origin;
  return addDc(std::move(d));
}

namespace detail {
Hdc createDeviceDc(const DeviceGeometry& device, std::shared_ptr<RecordedPage> recording) {
  auto d = std::make_shared<DcState>();
  d->surface = makeSurface(0, 0);
  d->device = device;
  d->recording = std::move(recording);
  return addDc(std::move(d));
}
}  // namespace detail

Hdc createCompatibleDc(Hdc) {
  auto d = std::make_shared<DcState>();
  d->memory = true;
  d->a.bitmap = defaultBitmap();
  // The surface mirrors the selected bitmap's; selectObject and restoreDc keep the two in step.
  d->surface = as<BitmapObj>(d->a.bitmap.object)->surface;
  return addDc(std::move(d));
}

bool deleteDc(Hdc dc) {
  // The cache holds a shared pointer, which would keep the state alive on this thread after its
  // table entry is gone.
  if (lastLookup.handle == dc) lastLookup = {};
  std::lock_guard lock(dcMutex);
  const bool erased = dcTable().erase(dc) > 0;
  dcGeneration.fetch_add(1, std::memory_order_release);
  return erased;
}

bool isDc(Hdc dc) { return findDc(dc) != nullptr; }

bool setDcSurface(Hdc dc, SurfacePtr surface, Point origin) {
  auto d = findDc(dc);
  // A memory context draws on its selected bitmap, so its surface changes through selection
  // instead.
  if (!d || d->memory || !surface) return false;
  d->surface = std::move(surface);
  d->origin = origin;
  d->clipValid = false;
  return true;
}

bool setDcVisibleRegion(Hdc dc, const Region& logicalArea) {
  auto d = findDc(dc);
  if (!d) return false;
  d->visible = logicalArea;
  d->clipValid = false;
  return true;
}

bool clearDcVisibleRegion(Hdc dc) {
  auto d = findDc(dc);
  if (!d) return false;
  d->visible.reset();
  d->clipValid = false;
  return true;
}

SurfacePtr dcSurface(Hdc dc) {
  auto d = findDc(dc);
  return d ? d->surface : nullptr;
}

Point dcOrigin(Hdc dc) {
  auto d = findDc(dc);
  return d ? d->origin : Point{};
}

bool isMemoryDc(Hdc dc) {
  auto d = findDc(dc);
  return d && d->memory;
}

// The slot takes a shared pointer along with the handle, so the object lives at least as long as
// it stays selected. A bitmap also replaces the surface, whose bounds are part of the cached clip.
Hgdiobj selectObject(Hdc dc, Hgdiobj object) {
  auto d = findDc(dc);
  auto o = findObject(object);
  if (!d || !o) return 0;
  Selected* slot = nullptr;
  switch (o->kind) {
    case ObjectKind::Pen: slot = &d->a.pen; break;
    case ObjectKind::Brush: slot = &d->a.brush; break;
    case ObjectKind::Font: slot = &d->a.font; break;
    case ObjectKind::Bitmap:
      if (!d->memory) return 0;
      slot = &d->a.bitmap;
      break;
    case ObjectKind::Region:
      return static_cast<Hgdiobj>(selectClipRegion(dc, &std::get<RegionObj>(o->data).region));
    case ObjectKind::None: return 0;
  }
  const Hgdiobj previous = slot->handle;
  *slot = {object, o};
  if (o->kind == ObjectKind::Bitmap) {
    d->surface = std::get<BitmapObj>(o->data).surface;
    d->clipValid = false;
  }
  return previous;
}

Hgdiobj currentObject(Hdc dc, ObjectKind kind) {
  auto d = findDc(dc);
  if (!d) return 0;
  switch (kind) {
    case ObjectKind::Pen: return d->a.pen.handle;
    case ObjectKind::Brush: return d->a.brush.handle;
    case ObjectKind::Font: return d->a.font.handle;
    case ObjectKind::Bitmap: return d->memory ? d->a.bitmap.handle : 0;
    default: return 0;
  }
}

// Surface, origin and visible area lie outside the saved block, so a later restoreDc does not
// bring back their old values.
int saveDc(Hdc dc) {
  auto d = findDc(dc);
  if (!d) return 0;
  d->saved.push_back(d->a);
  return static_cast<int>(d->saved.size());
}

bool restoreDc(Hdc dc, int level) {
  auto d = findDc(dc);
  if (!d) return false;
  const int n = static_cast<int>(d->saved.size());
  // Negative levels count from the newest. With three saved states, -1 becomes 3, restores
  // saved[2] and leaves two; level 1 restores saved[0] and drops all three; -4 becomes 0 and is
  // refused.
  if (level < 0) level = n + 1 + level;
  if (level < 1 || level > n) return false;
  d->a = d->saved[level - 1];
  d->saved.resize(level - 1);
  if (d->memory) d->surface = as<BitmapObj>(d->a.bitmap.object)->surface;
  d->clipValid = false;
  return true;
}

namespace {

// Swaps one attribute and returns the old value; the fallback is for an unknown handle. It leaves
// clipValid alone, so it suits only attributes that surfaceClip does not read.
template <class T>
T setField(Hdc dc, T Attributes::*field, T value, T fallback) {
  auto d = findDc(dc);
  if (!d) return fallback;
  T previous = d->a.*field;
  d->a.*field = value;
  return previous;
}

template <class T>
T getField(Hdc dc, T Attributes::*field, T fallback) {
  auto d = findDc(dc);
  return d ? d->a.*field : fallback;
}

}  // namespace

Colour setTextColour(Hdc dc, Colour c) {
  return setField(dc, &Attributes::text, c & 0xFFFFFF, invalidColour);
}
Colour textColour(Hdc dc) { return getField(dc, &Attributes::text, invalidColour); }
Colour setBkColour(Hdc dc, Colour c) {
  return setField(dc, &Attributes::bk, c & 0xFFFFFF, invalidColour);
}
Colour bkColour(Hdc dc) { return getField(dc, &Attributes::bk, invalidColour); }
BkMode setBkMode(Hdc dc, BkMode mode) {
  return setField(dc, &Attributes::bkMode, mode, BkMode::Opaque);
}
BkMode bkMode(Hdc dc) { return getField(dc, &Attributes::bkMode, BkMode::Opaque); }
Rop2 setRop2(Hdc dc, Rop2 mode) {
  const int m = static_cast<int>(mode);
  // A code outside 1 to 16, such as 17, changes nothing and returns the mode in force.
  if (m < 1 || m > 16) return getField(dc, &Attributes::rop2, Rop2::CopyPen);
  return setField(dc, &Attributes::rop2, mode, Rop2::CopyPen);
}
Rop2 rop2(Hdc dc) { return getField(dc, &Attributes::rop2, Rop2::CopyPen); }
FillMode setPolyFillMode(Hdc dc, FillMode mode) {
  return setField(dc, &Attributes::fill, mode, FillMode::Alternate);
}
FillMode polyFillMode(Hdc dc) { return getField(dc, &Attributes::fill, FillMode::Alternate); }
unsigned setTextAlign(Hdc dc, unsigned flags) {
  return setField(dc, &Attributes::textAlign, flags, 0u);
}
unsigned textAlign(Hdc dc) { return getField(dc, &Attributes::textAlign, 0u); }
StretchMode setStretchBltMode(Hdc dc, StretchMode mode) {
  return setField(dc, &Attributes::stretch, mode, StretchMode::BlackOnWhite);
}
StretchMode stretchBltMode(Hdc dc) {
  return getField(dc, &Attributes::stretch, StretchMode::BlackOnWhite);
}
Point setBrushOrg(Hdc dc, Point origin) {
  return setField(dc, &Attributes::brushOrg, origin, Point{});
}

// The result describes what is left after combining with the surface and visible area, so a region
// lying wholly off the surface reports an empty area, not its own shape.
RegionKind selectClipRegion(Hdc dc, const Region* region) {
  auto d = findDc(dc);
  if (!d) return RegionKind::Error;
  if (region)
    d->a.clip = *region;
  else
    d->a.clip.reset();
  d->clipValid = false;
  return regionKindOf(d->surfaceClip());
}

RegionKind selectClipRgn(Hdc dc, Hrgn region) {
  if (!region) return selectClipRegion(dc, nullptr);
  auto* r = as<RegionObj>(findObject(region));
  if (!r) return RegionKind::Error;
  return selectClipRegion(dc, &r->region);
}

namespace {

// The current clip in logical coordinates; with none, everything.
Region logicalClip(DcState& d) {
  // The square is 2^30 wide, which fits an int, and its edges still fit after a shift by an origin
  // of up to about 1.6 billion.
  constexpr int far = 1 << 29;
  return d.a.clip ? *d.a.clip : Region(Rect{-far, -far, far, far});
}

}  // namespace

RegionKind intersectClipRect(Hdc dc, int left, int top, int right, int bottom) {
  auto d = findDc(dc);
  if (!d) return RegionKind::Error;
  const Region r = logicalClip(*d).intersect(Region(Rect{left, top, right, bottom}));
  return selectClipRegion(dc, &r);
}

RegionKind excludeClipRect(Hdc dc, int left, int top, int right, int bottom) {
  auto d = findDc(dc);
  if (!d) return RegionKind::Error;
  // With no clip set, the hole is cut from the huge square of logicalClip, and the context has an
  // explicit clip from then on.
  const Region r = logicalClip(*d).subtract(Region(Rect{left, top, right, bottom}));
  return selectClipRegion(dc, &r);
}

Region drawableRegion(Hdc dc) {
  auto d = findDc(dc);
  if (!d) return {};
  return d->surfaceClip().offset(-d->origin.x, -d->origin.y);
}

RegionKind getClipBox(Hdc dc, Rect& out) {
  auto d = findDc(dc);
  if (!d) return RegionKind::Error;
  const Region r = drawableRegion(dc);
  out = r.bounds();
  return regionKindOf(r);
}

}  // namespace pl
