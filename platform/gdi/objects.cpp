/*
 * Keeps the drawing objects in one table from handle to shared object, and creates, queries,
 * changes and deletes them through it. The create functions build an object and pass it to
 * addObject, which hands out the handle; the queries go back through findObject. Stock objects are
 * built at their first request, remembered by index and kept for good. Handle 0 stands for failure
 * throughout. One mutex guards the table, the handle counter and the stock handles, but not the
 * contents of an object once it has been found.
 */
#include <array>
#include <new>
#include <unordered_map>

#include "platform/gdi/dc_state.h"

namespace pl {
namespace detail {

namespace {

// Not recursive: code that holds it must not call findObject, addObject or getStockObject, which
// lock it themselves.
std::mutex tableMutex;
std::unordered_map<Hgdiobj, ObjectPtr>& table() {
  // Built at first use, so objects can be created while other static objects are still being
  // initialised.
  static std::unordered_map<Hgdiobj, ObjectPtr> t;
  return t;
}
// Only counts up, so the handle of a deleted object is not given to a newer one unless the counter
// wraps.
Hgdiobj nextHandle = 0x1000;

constexpr int stockCount = static_cast<int>(StockObject::DefaultGuiFont) + 1;
// Indexed by the StockObject value; 0 means not created yet.
std::array<Hgdiobj, stockCount> stockHandles{};

ObjectPtr makePen(PenStyle s, int w, Colour c) {
  auto o = std::make_shared<GdiObject>();
  o->kind = ObjectKind::Pen;
  o->data = PenObj{{s, w, c}};
  return o;
}
ObjectPtr makeBrush(BrushStyle s, Colour c, HatchStyle h = HatchStyle::Horizontal) {
  auto o = std::make_shared<GdiObject>();
  o->kind = ObjectKind::Brush;
  o->data = BrushObj{{s, c, h}, nullptr, false};
  return o;
}

ObjectPtr makeStock(StockObject which) {
  switch (which) {
    case StockObject::WhiteBrush: return makeBrush(BrushStyle::Solid, rgb(255, 255, 255));
    case StockObject::LightGrayBrush: return makeBrush(BrushStyle::Solid, rgb(192, 192, 192));
    case StockObject::GrayBrush: return makeBrush(BrushStyle::Solid, rgb(128, 128, 128));
    case StockObject::DarkGrayBrush: return makeBrush(BrushStyle::Solid, rgb(64, 64, 64));
    case StockObject::BlackBrush: return makeBrush(BrushStyle::Solid, rgb(0, 0, 0));
    case StockObject::NullBrush: return makeBrush(BrushStyle::Null, 0);
    case StockObject::WhitePen: return makePen(PenStyle::Solid, 1, rgb(255, 255, 255));
    case StockObject::BlackPen: return makePen(PenStyle::Solid, 1, rgb(0, 0, 0));
    case StockObject::NullPen: return makePen(PenStyle::Null, 1, 0);
    // Any other value in range is taken for a font; if createStockFont has none for it,
    // getStockObject returns 0.
    default: {
      auto font = createStockFont(which);
      if (!font) return nullptr;
      auto o = std::make_shared<GdiObject>();
      o->kind = ObjectKind::Font;
      o->data = FontObj{font};
      return o;
    }
  }
}

}  // namespace

ObjectPtr findObject(Hgdiobj h) {
  std::lock_guard lock(tableMutex);
  auto it = table().find(h);
  // The caller gets a share in the object, so it outlives a deleteObject on its handle for as long
  // as that pointer is held.
  return it == table().end() ? nullptr : it->second;
}

Hgdiobj addObject(ObjectPtr object) {
  if (!object) return 0;
  std::lock_guard lock(tableMutex);
  const Hgdiobj h = nextHandle++;
  table()[h] = std::move(object);
  return h;
}

ObjectPtr stockObject(StockObject which) { return findObject(getStockObject(which)); }

}  // namespace detail

using namespace detail;

Hpen createPen(PenStyle style, int width, Colour colour) {
  // Widths below 1 become 1, and the mask drops the top byte of the colour: 0xFF123456 is stored
  // as 0x123456.
  return addObject(makePen(style, width < 1 ? 1 : width, colour & 0xFFFFFF));
}

Hbrush createSolidBrush(Colour colour) {
  return addObject(makeBrush(BrushStyle::Solid, colour & 0xFFFFFF));
}

Hbrush createHatchBrush(HatchStyle hatch, Colour colour) {
  return addObject(makeBrush(BrushStyle::Hatched, colour & 0xFFFFFF, hatch));
}

Hbrush createPatternBrush(Hbitmap bitmap) {
  auto* b = as<BitmapObj>(findObject(bitmap));
  // An empty bitmap has no pixel to repeat, so it is refused.
  if (!b || b->surface->width() == 0 || b->surface->height() == 0) return 0;
  auto o = makeBrush(BrushStyle::Pattern, 0);
  auto& br = std::get<BrushObj>(o->data);
  // The brush gets a Surface of its own, constructed from the bitmap's, instead of sharing the
  // bitmap's pointer.
  br.pattern = std::make_shared<Surface>(*b->surface);
  br.patternMono = b->mono;
  return addObject(o);
}

Hgdiobj getStockObject(StockObject which) {
  const int i = static_cast<int>(which);
  if (i < 0 || i >= stockCount) return 0;
  {
    std::lock_guard lock(tableMutex);
    if (stockHandles[i]) return stockHandles[i];
  }
  // Built without the lock held, so two threads may both get here for the same object. The second
  // check below lets the first one in register its object; the other drops its own and returns the
  // handle already stored.
  ObjectPtr o = makeStock(which);
  if (!o) return 0;
  // Set before the object enters the table, so deleteObject can never find it unmarked.
  o->stock = true;
  std::lock_guard lock(tableMutex);
  if (!stockHandles[i]) {
    // Registered by hand because addObject would lock the mutex a second time.
    stockHandles[i] = nextHandle++;
    table()[stockHandles[i]] = o;
  }
  return stockHandles[i];
}

bool isStockObject(Hgdiobj h) {
  auto o = findObject(h);
  return o && o->stock;
}

bool deleteObject(Hgdiobj h) {
  std::lock_guard lock(tableMutex);
  auto it = table().find(h);
  if (it == table().end()) return false;
  // Deleting a stock object succeeds but leaves it in place, so callers need not tell the two
  // sorts apart.
  if (!it->second->stock) table().erase(it);
  return true;
}

ObjectKind objectKind(Hgdiobj h) {
  auto o = findObject(h);
  return o ? o->kind : ObjectKind::None;
}

bool penInfo(Hpen h, PenInfo& out) {
  auto* p = as<PenObj>(findObject(h));
  if (!p) return false;
  out = p->info;
  return true;
}

bool brushInfo(Hbrush h, BrushInfo& out) {
  auto* b = as<BrushObj>(findObject(h));
  if (!b) return false;
  out = b->info;
  return true;
}

// The bitmap shares the surface with the caller, so drawing on it through either is seen by both.
// The flag is only recorded; no pixel is converted.
Hbitmap bitmapFromSurface(SurfacePtr surface, bool monochrome) {
  if (!surface) return 0;
  auto o = std::make_shared<GdiObject>();
  o->kind = ObjectKind::Bitmap;
  o->data = BitmapObj{std::move(surface), monochrome};
  return addObject(o);
}

Hbitmap createBitmap(int width, int height, int bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return 0;
  // A bitmap that cannot be had is a failure the caller reports, not a crash.
  constexpr long long maxPixels = 1LL << 28;
  // Multiplied in 64 bits, as the product can overflow an int. 16384 x 16384 is exactly the limit
  // and passes.
  if (static_cast<long long>(width) * height > maxPixels) return 0;
  SurfacePtr s;
  try {
    s = makeSurface(width, height, 0);
  } catch (const std::bad_alloc&) { return 0; }
  // Without bits the surface stays as makeSurface left it. Otherwise bits must cover every row in
  // the layout read below.
  if (bits) {
    const auto* b = static_cast<const std::uint8_t*>(bits);
    if (bitsPerPixel == 1) {
      // Rows of one-bit data are padded to 16 bits: a width of 17 gives (17 + 15) / 16 * 2 = 4
      // bytes. The highest bit is the leftmost pixel, so x = 10 is mask 0x20 in byte 1. Set bits
      // become white.
      const int stride = (width + 15) / 16 * 2;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if (b[y * stride + x / 8] & (0x80 >> (x % 8))) s->row(y)[x] = 0xFFFFFF;
    } else {
      const auto* p = static_cast<const Pixel*>(bits);
      // Source rows follow one another without padding, and the top byte of each pixel is cleared.
      for (std::size_t i = 0; i < s->pixels().size(); ++i) s->pixels()[i] = p[i] & 0xFFFFFF;
    }
  }
  return bitmapFromSurface(s, bitsPerPixel == 1);
}

Hbitmap createCompatibleBitmap(Hdc dc, int width, int height) {
  auto d = findDc(dc);
  if (!d || width < 0 || height < 0) return 0;
  return createBitmap(width, height, d->monoCompatible() ? 1 : 32);
}

SurfacePtr bitmapSurface(Hbitmap h) {
  auto* b = as<BitmapObj>(findObject(h));
  return b ? b->surface : nullptr;
}

bool bitmapIsMonochrome(Hbitmap h) {
  auto* b = as<BitmapObj>(findObject(h));
  return b && b->mono;
}

bool bitmapSize(Hbitmap h, Size& out) {
  auto* b = as<BitmapObj>(findObject(h));
  if (!b) return false;
  out = {b->surface->width(), b->surface->height()};
  return true;
}

RegionKind regionKindOf(const Region& r) {
  // Emptiness is tested first, so an empty region is Null whatever isRectangle says of it.
  return r.empty() ? RegionKind::Null : r.isRectangle() ? RegionKind::Simple : RegionKind::Complex;
}

Hrgn createRegion(const Region& region) {
  auto o = std::make_shared<GdiObject>();
  o->kind = ObjectKind::Region;
  o->data = RegionObj{region};
  return addObject(o);
}

Hrgn createRectRgn(int left, int top, int right, int bottom) {
  // The corners may come in any order: (10, 20, 0, 5) gives the rectangle (0, 5, 10, 20).
  return createRegion(Region(Rect{std::min(left, right), std::min(top, bottom),
                                  std::max(left, right), std::max(top, bottom)}));
}

Hrgn createPolygonRgn(std::span<const Point> points, FillMode mode) {
  return createRegion(Region::fromPolygon(points, mode));
}

RegionKind combineRgn(Hrgn dest, Hrgn a, Hrgn b, RegionOp op) {
  auto* d = as<RegionObj>(findObject(dest));
  auto* ra = as<RegionObj>(findObject(a));
  // Copy does not look at b, which may then be 0; a stands in for it so that the check below
  // passes.
  auto* rb = op == RegionOp::Copy ? ra : as<RegionObj>(findObject(b));
  if (!d || !ra || !rb) return RegionKind::Error;
  // dest must already be a region; its contents are replaced and its handle stays valid. It may
  // also be a or b, since the result is assigned only once it is complete.
  d->region = Region::combine(ra->region, rb->region, op);
  return regionKindOf(d->region);
}

bool setRectRgn(Hrgn h, int left, int top, int right, int bottom) {
  auto* r = as<RegionObj>(findObject(h));
  if (!r) return false;
  r->region = Region(Rect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                          std::max(top, bottom)});
  return true;
}

RegionKind offsetRgn(Hrgn h, int dx, int dy) {
  auto* r = as<RegionObj>(findObject(h));
  if (!r) return RegionKind::Error;
  r->region = r->region.offset(dx, dy);
  return regionKindOf(r->region);
}

RegionKind getRgnBox(Hrgn h, Rect& out) {
  auto* r = as<RegionObj>(findObject(h));
  if (!r) return RegionKind::Error;
  // On an error out keeps its old value; an empty region still writes its bounds and returns Null.
  out = r->region.bounds();
  return regionKindOf(r->region);
}

bool ptInRegion(Hrgn h, int x, int y) {
  auto* r = as<RegionObj>(findObject(h));
  // False means either outside the region or no such region.
  return r && r->region.contains(x, y);
}

bool regionOf(Hrgn h, Region& out) {
  auto* r = as<RegionObj>(findObject(h));
  if (!r) return false;
  out = r->region;
  return true;
}

}  // namespace pl
