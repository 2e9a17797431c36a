/*
 * Records drawing calls as ops on a page and replays them, scaled, onto another context. Creating
 * a recording context copies the reference's geometry and hands one shared page both to the new
 * context and to a map keyed by handle. Closing takes the entry out of the map and wraps the page
 * as a read-only recording. Playback turns the frame into device pixels, derives one scale from it
 * and the destination, then draws the ops in order, each with its own pen, brush, font, colours
 * and clip. The map is shared by all threads under one mutex, while a finished recording is played
 * without it.
 */
#include "platform/print/page_recording.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "platform/fonts/font.h"
#include "platform/fonts/font_face.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/region.h"
#include "platform/print/print_document.h"

namespace pl::print {

using detail::RecordedKind;
using detail::RecordedOp;
using detail::RecordedPage;

namespace {

// What closing needs to know about a context still recording; the page is the same object the
// context was created with.
struct OpenRecording {
  DeviceGeometry device;
  Rect frame;
  std::shared_ptr<RecordedPage> page;
};

std::mutex openMutex;
// Callers hold openMutex for as long as they use the map or an iterator into it.
std::map<Hdc, OpenRecording>& openRecordings() {
  static std::map<Hdc, OpenRecording> m;
  return m;
}

DeviceGeometry geometryOf(Hdc reference) {
  DeviceGeometry g;
  g.width = getDeviceCaps(reference, DeviceCap::HorzRes);
  g.height = getDeviceCaps(reference, DeviceCap::VertRes);
  g.pixelsPerInchX = getDeviceCaps(reference, DeviceCap::LogPixelsX);
  g.pixelsPerInchY = getDeviceCaps(reference, DeviceCap::LogPixelsY);
  g.physicalWidth = getDeviceCaps(reference, DeviceCap::PhysicalWidth);
  g.physicalHeight = getDeviceCaps(reference, DeviceCap::PhysicalHeight);
  g.offsetX = getDeviceCaps(reference, DeviceCap::PhysicalOffsetX);
  g.offsetY = getDeviceCaps(reference, DeviceCap::PhysicalOffsetY);
  // The one value not taken from the reference: the context reports itself as a metafile even when
  // the reference is a printer.
  g.technology = technology::Metafile;
  return g;
}

// Maps recorded device pixels onto the destination rectangle.
struct Scale {
  // x0, y0 is the frame's corner in recorded pixels and dx, dy the destination's corner. With x0 =
  // 0, sx = 0.1 and dx = 50, recorded x 1234 lands on 173.4, rounded to 173.
  double x0, y0, sx, sy;
  double dx, dy;
  Point point(Point p) const {
    return {static_cast<int>(std::lround(dx + (p.x - x0) * sx)),
            static_cast<int>(std::lround(dy + (p.y - y0) * sy))};
  }
  // Lengths stay positive when a negative sx mirrors the picture.
  int width(int w) const { return static_cast<int>(std::lround(w * std::fabs(sx))); }
};

Hpen penFor(const PenInfo& pen, const Scale& s) {
  // Widths of 0 and 1 pass unscaled, so thin lines stay thin at any enlargement. Wider pens never
  // fall below 1: width 3 at 0.1 rounds to 0 and becomes 1.
  const int width = pen.width <= 1 ? pen.width : std::max(1, s.width(pen.width));
  return createPen(pen.style, width, pen.colour);
}

Hbrush brushFor(const BrushInfo& brush) {
  switch (brush.style) {
    case BrushStyle::Null: return getStockObject(StockObject::NullBrush);
    case BrushStyle::Hatched: return createHatchBrush(brush.hatch, brush.colour);
    default: return createSolidBrush(brush.colour);  // a pattern keeps only its colour
  }
}

// The recorded font at the playback's scale; a zero height is the default
// 16-pixel cell.
Hfont fontFor(const Font& font, const Scale& s) {
  LogFont lf = font.logFont();
  const double h = lf.height == 0 ? 16 : lf.height;
  lf.height = static_cast<int>(std::lround(h * std::fabs(s.sy)));
  // A height rounded to 0 would select the default size, so the smallest height is used instead,
  // keeping the sign of the recorded one.
  if (lf.height == 0) lf.height = h < 0 ? -1 : 1;
  lf.width = lf.width == 0 ? 0 : std::max(1, s.width(lf.width));
  return createFont(lf);
}

// The recorded clip at the playback's scale, inside the target's own clip.
Region clipFor(const RecordedOp& op, const Scale& s, const std::optional<Region>& base) {
  std::vector<Rect> rects;
  for (const Rect& r : op.clip) {
    const Point a = s.point({r.left, r.top}), b = s.point({r.right, r.bottom});
    // A mirroring scale swaps the mapped corners, so they are put back in order before they form a
    // rectangle.
    rects.push_back(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  }
  const Region region = Region::fromRects(rects);
  return base ? region.intersect(*base) : region;
}

// Draws one op; the caller has already set the clip. Pen, brush and font stay selected only while
// drawing, because stock objects must replace them before they are deleted.
void play(Hdc dc, const RecordedOp& op, const Scale& s) {
  std::vector<Point> pts;
  pts.reserve(op.points.size());
  for (const Point& p : op.points) pts.push_back(s.point(p));
  setRop2(dc, op.rop2);
  setPolyFillMode(dc, op.fill);
  setTextColour(dc, op.text);
  setBkColour(dc, op.bk);
  setBkMode(dc, op.bkMode);
  setTextAlign(dc, op.textAlign);
  const Hpen pen = penFor(op.pen, s);
  const Hbrush brush = brushFor(op.brush);
  selectObject(dc, pen);
  selectObject(dc, brush);
  switch (op.kind) {
    case RecordedKind::Line:
      moveTo(dc, pts[0].x, pts[0].y);
      lineTo(dc, pts[1].x, pts[1].y);
      break;
    case RecordedKind::Polyline: polyline(dc, pts); break;
    // The points of all outlines lie end to end: counts 4 and 3 take points 0 to 3 and 4 to 6.
    // They go out in one call so that the fill mode acts across outlines, which is what keeps
    // holes open.
    case RecordedKind::Polygons: {
      std::vector<std::span<const Point>> polys;
      std::size_t at = 0;
      for (std::size_t n : op.counts) {
        polys.emplace_back(pts.data() + at, n);
        at += n;
      }
      polyPolygon(dc, polys);
      break;
    }
    case RecordedKind::Rectangle: rectangle(dc, pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
    case RecordedKind::Ellipse: ellipse(dc, pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
    case RecordedKind::FillRect:
      fillRect(dc, {pts[0].x, pts[0].y, pts[1].x, pts[1].y}, brush);
      break;
    case RecordedKind::Text: {
      if (!op.font) break;
      const Hfont font = fontFor(*op.font, s);
      selectObject(dc, font);
      if (op.steps.empty()) {
        textOut(dc, pts[0].x, pts[0].y, op.chars);
      } else {
        std::vector<int> steps;
        for (int step : op.steps) steps.push_back(static_cast<int>(std::lround(step * s.sx)));
        textOutSteps(dc, pts[0].x, pts[0].y, op.chars, steps.data());
      }
      selectObject(dc, getStockObject(StockObject::SystemFont));
      deleteObject(font);
      break;
    }
    // The size is the difference of the mapped corners, not a scaled size, so pictures that share
    // an edge in the recording still share it after rounding.
    case RecordedKind::Image:
      if (op.bits)
        stretchDibBits(dc, pts[0].x, pts[0].y, pts[1].x - pts[0].x, pts[1].y - pts[0].y,
                       {op.imageWidth, op.imageHeight, 24, {}}, *op.bits);
      break;
  }
  selectObject(dc, getStockObject(StockObject::BlackPen));
  selectObject(dc, getStockObject(StockObject::WhiteBrush));
  deleteObject(pen);
  deleteObject(brush);
}

}  // namespace

PageRecording::PageRecording(DeviceGeometry device, Rect frame,
                             std::shared_ptr<const detail::RecordedPage> page)
    : device_(device), frame_(frame), page_(std::move(page)) {}

std::size_t PageRecording::callCount() const { return page_->ops.size(); }

Rect physicalFrame(Hdc reference) {
  const int ppiX = getDeviceCaps(reference, DeviceCap::LogPixelsX);
  const int ppiY = getDeviceCaps(reference, DeviceCap::LogPixelsY);
  if (ppiX <= 0 || ppiY <= 0) return {};
  // 64-bit, since the product with 2540 can exceed an int. 4960 pixels at 600 per inch give 20997,
  // the fraction being dropped.
  const long long w = getDeviceCaps(reference, DeviceCap::PhysicalWidth);
  const long long h = getDeviceCaps(reference, DeviceCap::PhysicalHeight);
  return {0, 0, static_cast<int>(w * 2540 / ppiX), static_cast<int>(h * 2540 / ppiY)};
}

Hdc createRecordingDc(Hdc reference, const Rect* frame) {
  Hdc display = 0;
  if (reference == 0) reference = display = createSurfaceDc(nullptr);
  if (!isDc(reference)) return 0;
  OpenRecording r{geometryOf(reference), frame ? *frame : physicalFrame(reference),
                  std::make_shared<RecordedPage>()};
  // The temporary display context can go only now, after its geometry and page size have been
  // read.
  if (display) deleteDc(display);
  const Hdc dc = detail::createDeviceDc(r.device, r.page);
  std::lock_guard lock(openMutex);
  openRecordings()[dc] = std::move(r);
  return dc;
}

std::shared_ptr<const PageRecording> closeRecordingDc(Hdc dc) {
  OpenRecording r;
  {
    std::lock_guard lock(openMutex);
    auto it = openRecordings().find(dc);
    if (it == openRecordings().end()) return nullptr;
    // Removing the entry under the lock means a second close of the same handle finds nothing and
    // returns null.
    r = std::move(it->second);
    openRecordings().erase(it);
  }
  deleteDc(dc);
  return std::make_shared<PageRecording>(r.device, r.frame, std::move(r.page));
}

bool playRecording(Hdc target, const PageRecording& recording, const Rect& dest) {
  if (!isDc(target)) return false;
  const DeviceGeometry& g = recording.device();
  const Rect& f = recording.frame();
  // Also keeps the divisions by the frame's size below from dividing by zero.
  if (f.empty() || g.pixelsPerInchX <= 0 || g.pixelsPerInchY <= 0) return false;
  // The frame in the reference device's pixels.
  const double fx = f.left * g.pixelsPerInchX / 2540.0, fy = f.top * g.pixelsPerInchY / 2540.0;
  const double fw = f.width() * g.pixelsPerInchX / 2540.0;
  const double fh = f.height() * g.pixelsPerInchY / 2540.0;
  const Scale s{fx, fy, dest.width() / fw, dest.height() / fh, double(dest.left), double(dest.top)};
  const int saved = saveDc(target);
  const detail::DcPtr d = detail::findDc(target);
  // The target's own clip, read before any op changes it; no value means unclipped.
  const std::optional<Region> base = d ? d->a.clip : std::nullopt;
  for (const RecordedOp& op : recording.page().ops) {
    if (op.clipped) {
      const Region clip = clipFor(op, s, base);
      selectClipRegion(target, &clip);
    }
    play(target, op, s);
    // The next op may carry no clip, and must then see the target's own rather than this one.
    if (op.clipped) selectClipRegion(target, base ? &*base : nullptr);
  }
  restoreDc(target, saved);
  return true;
}

}  // namespace pl::print
