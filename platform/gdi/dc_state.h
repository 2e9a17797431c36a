// Inside the drawing layer: the object and context tables and the state of a
// context. Only platform/gdi and platform/fonts include this.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/recorded_page.h"

namespace pl {

class Font;  // platform/fonts

namespace detail {

struct PenObj {
  PenInfo info;
};
struct BrushObj {
  BrushInfo info;
  SurfacePtr pattern;  // copy of the pattern bitmap
  bool patternMono = false;
};
struct BitmapObj {
  SurfacePtr surface;
  bool mono = false;
};
struct RegionObj {
  Region region;
};
struct FontObj {
  std::shared_ptr<const Font> font;
};

struct GdiObject {
  ObjectKind kind = ObjectKind::None;
  bool stock = false;
  std::variant<PenObj, BrushObj, BitmapObj, RegionObj, FontObj> data;
};
using ObjectPtr = std::shared_ptr<GdiObject>;

// A selected object: its handle (for the caller) and the object itself.
struct Selected {
  Hgdiobj handle = 0;
  ObjectPtr object;
};

struct Attributes {
  Selected pen, brush, font, bitmap;
  Point position;
  Colour text = rgb(0, 0, 0);
  Colour bk = rgb(255, 255, 255);
  BkMode bkMode = BkMode::Opaque;
  Rop2 rop2 = Rop2::CopyPen;
  FillMode fill = FillMode::Alternate;
  unsigned textAlign = 0;
  StretchMode stretch = StretchMode::BlackOnWhite;
  Point brushOrg;
  std::optional<Region> clip;  // logical coordinates
  int styleStep = 0;           // position in the pen's dash pattern
  MapMode mapMode = MapMode::Text;
  Size windowExt{1, 1}, viewportExt{1, 1};
  Point windowOrg, viewportOrg;
};

struct DcState {
  bool memory = false;
  SurfacePtr surface;
  Point origin;
  std::optional<Region> visible;  // logical coordinates
  Attributes a;
  std::vector<Attributes> saved;
  // Clip in surface coordinates: surface bounds, visible area and clip.
  Region clip;
  bool clipValid = false;
  // A printer's or a recording's device, reported by the device caps in
  // place of the display's.
  std::optional<DeviceGeometry> device;
  // A recording context keeps its drawing calls here instead of drawing.
  std::shared_ptr<RecordedPage> recording;

  const Region& surfaceClip();
  // Drawing goes to a monochrome bitmap.
  bool mono() const;
  // New compatible bitmaps are monochrome: only for a memory context that
  // holds a monochrome bitmap of its own (not the 1x1 one it starts with).
  bool monoCompatible() const;
};
using DcPtr = std::shared_ptr<DcState>;

// A context without pixels for a device other than the display (a printer's
// page, or a recording when recording is set).
Hdc createDeviceDc(const DeviceGeometry& device, std::shared_ptr<RecordedPage> recording = {});

ObjectPtr findObject(Hgdiobj h);
Hgdiobj addObject(ObjectPtr object);
DcPtr findDc(Hdc h);
ObjectPtr stockObject(StockObject which);
std::shared_ptr<const Font> createStockFont(StockObject which);

template <class T>
T* as(const ObjectPtr& o) {
  return o ? std::get_if<T>(&o->data) : nullptr;
}

}  // namespace detail
}  // namespace pl
