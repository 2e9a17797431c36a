/*
 * Turns a recorded page into an enhanced metafile on disk. The whole file is built in memory
 * first: header writes a first record with gaps for the totals, PageWriter replays the recorded
 * calls in order, then stock objects are selected again and an end record closes the list. Only
 * then are the bounds, size and record count known, and they are patched into the header before
 * the bytes go to the file. PageWriter remembers what it last wrote for each setting, so that
 * memory and the record stream must change together.
 */
#include "platform/print/enhanced_metafile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "platform/fonts/font.h"
#include "platform/fonts/font_face.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/recorded_page.h"
#include "platform/print/emf_format.h"
#include "platform/print/emf_records.h"

namespace pl::print {

using detail::RecordedKind;
using detail::RecordedOp;

namespace {

bool samePen(const PenInfo& a, const PenInfo& b) {
  return a.style == b.style && a.width == b.width && a.colour == b.colour;
}

bool sameBrush(const BrushInfo& a, const BrushInfo& b) {
  // The hatch matters only for hatched brushes, since createBrush writes 0 for the others.
  return a.style == b.style && a.colour == b.colour &&
         (a.style != BrushStyle::Hatched || a.hatch == b.hatch);
}

bool sameFont(const LogFont& a, const LogFont& b) {
  // Covers the fields that createFont writes. With one left out here, a changed font would pass
  // for the old one and get no record.
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
         a.pitch == b.pitch && a.faceName == b.faceName;
}

// The font as the page is played: a zero height is the default 16-pixel cell.
LogFont playedFont(const Font& font) {
  LogFont lf = font.logFont();
  // Done before sameFont compares, so heights of 0 and 16 count as the same font.
  if (lf.height == 0) lf.height = 16;
  return lf;
}

// The box text of that width takes at its reference point, inclusive; a
// turned text anywhere around it.
Rect textBox(const Font& font, Point at, int width, unsigned alignment) {
  const TextMetrics& m = font.metrics();
  if (font.logFont().escapement != 0) {
    // No corner lies farther from the reference point than width plus height, whatever the angle:
    // a text 30 wide and 16 high gets 46 pixels to each side.
    const int r = width + m.height;
    return {at.x - r, at.y - r, at.x + r, at.y + r};
  }
  int left = at.x;
  // With at.x 100 and a width of 30 the box runs from 70 to 99 for right alignment, from 85 to 114
  // for centre and from 100 to 129 otherwise.
  if ((alignment & align::HorizontalMask) == align::Right) left -= width;
  if ((alignment & align::HorizontalMask) == align::Centre) left -= width / 2;
  int top = at.y;
  if ((alignment & align::VerticalMask) == align::Baseline) top -= m.ascent;
  if ((alignment & align::VerticalMask) == align::Bottom) top -= m.height;
  // The -1 makes the far sides inclusive, and max keeps the box of an empty text from turning
  // inside out.
  return {left, top, left + std::max(0, width - 1), top + std::max(0, m.height - 1)};
}

// Writes each recorded call with the context state it drew with; a state
// record only when the state changes, so long pages of one pen stay small.
class PageWriter {
 public:
  // scale: hundredths of a millimetre per pixel, for the text records.
  PageWriter(emf::Records& out, float scale) : scale_(scale), out_(out) {}

  void write(const RecordedOp& op) {
    // A call clipped to nothing shows nothing.
    if (op.clipped && op.clip.empty()) return;
    switch (op.kind) {
      case RecordedKind::Line:
      case RecordedKind::Polyline:
        // Tested before state runs, so a call that draws nothing adds neither records nor bounds.
        if (op.points.size() < 2) return;
        state(op, op.pen, op.rop2);
        out_.poly(false, op.points);
        return;
      case RecordedKind::Polygons: polygons(op); return;
      case RecordedKind::Rectangle:
      case RecordedKind::Ellipse: {
        if (op.points.size() < 2) return;
        state(op, op.pen, op.rop2);
        const Point a = op.points[0], b = op.points[1];
        out_.box(op.kind == RecordedKind::Rectangle ? emf::Rectangle : emf::Ellipse,
                 {a.x, a.y, b.x, b.y});
        return;
      }
      case RecordedKind::FillRect: fillRect(op); return;
      case RecordedKind::Text: text(op); return;
      case RecordedKind::Image: image(op); return;
    }
  }

  Rect bounds() const { return bounds_; }

 private:
  void grow(std::span<const Point> pts) {
    const Rect b = emf::inclusiveBounds(pts);
    if (b.right < b.left) return;
    // The first real box replaces the start value; merging with it would pull the bounds to 0,0.
    if (!any_) {
      bounds_ = b;
      any_ = true;
      return;
    }
    bounds_ = {std::min(bounds_.left, b.left), std::min(bounds_.top, b.top),
               std::max(bounds_.right, b.right), std::max(bounds_.bottom, b.bottom)};
  }

  // The clip, pen, brush, raster operation and fill mode of a drawing call,
  // and the background that shows between dashes and hatch lines.
  void state(const RecordedOp& op, const PenInfo& pen, Rop2 rop) {
    clip(op);
    setPen(pen);
    setBrush(op.brush);
    setValue(emf::SetRop2, static_cast<std::uint32_t>(rop), rop2_);
    setValue(emf::SetPolyFillMode, static_cast<std::uint32_t>(op.fill), fill_);
    background(op);
    // Text and image do not pass through state and call grow themselves.
    grow(op.points);
  }

  void background(const RecordedOp& op) {
    setValue(emf::SetBkColour, op.bk & 0xFFFFFF, bk_);
    setValue(emf::SetBkMode, static_cast<std::uint32_t>(op.bkMode), bkMode_);
  }

  void clip(const RecordedOp& op) {
    const std::optional<std::vector<Rect>> wanted =
        op.clipped ? std::optional(op.clip) : std::nullopt;
    // A clip_ without a value means unclipped, so clipKnown_ has to tell that apart from nothing
    // written yet. The first call to get here therefore writes a clip record even when it is
    // unclipped.
    if (clipKnown_ && wanted == clip_) return;
    out_.clipRegion(wanted ? &*wanted : nullptr);
    clip_ = wanted;
    clipKnown_ = true;
  }

  void setValue(std::uint32_t type, std::uint32_t v, std::optional<std::uint32_t>& now) {
    // An optional without a value equals no number, so the first use of a setting is written even
    // when it is 0.
    if (now == v) return;
    out_.value(type, v);
    now = v;
  }

  void setPen(const PenInfo& pen) {
    if (pen_ && samePen(*pen_, pen)) return;
    if (pen.style == PenStyle::Null) {
      out_.value(emf::SelectObject, emf::stock::NullPen);
    } else {
      // An object should not be deleted while it is selected, so a stock pen takes its place
      // before the slot is emptied and filled again.
      out_.value(emf::SelectObject, emf::stock::BlackPen);
      // A null pen leaves the slot filled, so penMade_ and not pen_ tells whether there is
      // something to delete. Red, null and red again deletes the first red pen and makes a second,
      // because only the last pen is remembered.
      if (penMade_) out_.value(emf::DeleteObject, emf::kPenSlot);
      out_.createPen(emf::kPenSlot, pen);
      out_.value(emf::SelectObject, emf::kPenSlot);
      penMade_ = true;
    }
    pen_ = pen;
  }

  void setBrush(const BrushInfo& brush) {
    if (brush_ && sameBrush(*brush_, brush)) return;
    if (brush.style == BrushStyle::Null) {
      out_.value(emf::SelectObject, emf::stock::NullBrush);
    } else {
      // Replaced in the same order as in setPen, with a slot and a flag of its own.
      out_.value(emf::SelectObject, emf::stock::WhiteBrush);
      if (brushMade_) out_.value(emf::DeleteObject, emf::kBrushSlot);
      out_.createBrush(emf::kBrushSlot, brush);
      out_.value(emf::SelectObject, emf::kBrushSlot);
      brushMade_ = true;
    }
    brush_ = brush;
  }

  void setFont(const LogFont& lf) {
    if (font_ && sameFont(*font_, lf)) return;
    // Same order again, but without a null case: once a font is made, the slot holds the one in
    // font_.
    out_.value(emf::SelectObject, emf::stock::SystemFont);
    if (fontMade_) out_.value(emf::DeleteObject, emf::kFontSlot);
    out_.createFont(emf::kFontSlot, lf);
    out_.value(emf::SelectObject, emf::kFontSlot);
    fontMade_ = true;
    font_ = lf;
  }

  void polygons(const RecordedOp& op) {
    // Counts beyond the points kept are cut off.
    std::vector<std::uint32_t> counts;
    std::size_t used = 0;
    for (std::size_t n : op.counts) {
      // Stops at the first polygon whose points are incomplete: counts of 4 and 3 with 5 points
      // keep only the 4. Later counts are dropped too, since their points would start beyond the
      // gap.
      if (used + n > op.points.size()) break;
      counts.push_back(static_cast<std::uint32_t>(n));
      used += n;
    }
    if (counts.empty() || used == 0) return;
    state(op, op.pen, op.rop2);
    const std::span<const Point> pts(op.points.data(), used);
    if (counts.size() == 1)
      out_.poly(true, pts);
    else
      out_.polyPolygon(pts, counts);
  }

  // A filled rectangle is a polygon without outline; filling ignores the
  // raster operation, and an upside-down box is empty.
  void fillRect(const RecordedOp& op) {
    if (op.points.size() < 2) return;
    const Point a = op.points[0], b = op.points[1];
    if (b.x <= a.x || b.y <= a.y || op.brush.style == BrushStyle::Null) return;
    // The pen's width and colour are fixed at 0 so that samePen finds a run of fills equal and the
    // null pen is selected just once.
    state(op, {PenStyle::Null, 0, 0}, Rop2::CopyPen);
    const Point corners[] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    out_.poly(true, corners);
  }

  void text(const RecordedOp& op) {
    if (!op.font || op.points.empty()) return;
    clip(op);
    setFont(playedFont(*op.font));
    setValue(emf::SetTextColour, op.text & 0xFFFFFF, text_);
    background(op);
    // The reference point is already where the current position was.
    setValue(emf::SetTextAlign, op.textAlign & ~align::UpdateCp, align_);
    std::u16string chars;
    std::vector<int> advances;
    int width = 0;
    for (std::size_t i = 0; i < op.chars.size(); ++i) {
      // Each recorded byte becomes one UTF-16 unit and one advance, which keeps the two lists
      // equally long, as textOut needs.
      const char32_t c = westernToUnicode(static_cast<unsigned char>(op.chars[i]));
      chars.push_back(static_cast<char16_t>(c));
      // A recorded step wins over the font's own width. With steps 7 and 8 for three characters,
      // the third gets its advance from the font.
      advances.push_back(i < op.steps.size() ? op.steps[i] : op.font->advance(c));
      width += advances.back();
    }
    const Rect box = textBox(*op.font, op.points[0], width, op.textAlign);
    const Point corners[] = {{box.left, box.top}, {box.right, box.bottom}};
    grow(corners);
    out_.textOut(op.points[0], chars, advances, box, scale_);
  }

  void image(const RecordedOp& op) {
    // A negative height is let through, as it only tells that the rows run top-down; a height of 0
    // is refused.
    if (!op.bits || op.points.size() < 2 || op.imageWidth <= 0 || op.imageHeight == 0) return;
    const std::size_t rows = static_cast<std::size_t>(std::abs(op.imageHeight));
    // A picture with too few bytes is left out whole, so stretchBits has every row its header
    // promises.
    if (op.bits->size() < dibStride(op.imageWidth, 24) * rows) return;
    // A picture needs no pen, brush or fill mode, so of the state only the clip is set.
    clip(op);
    grow(op.points);
    const Point a = op.points[0], b = op.points[1];
    out_.stretchBits({a.x, a.y, b.x, b.y}, op.imageWidth, op.imageHeight, *op.bits);
  }

  float scale_ = 0;
  emf::Records& out_;
  // Goes into the header as it stands when nothing on the page was drawn.
  Rect bounds_{0, 0, -1, -1};
  bool any_ = false;
  std::optional<PenInfo> pen_;
  std::optional<BrushInfo> brush_;
  std::optional<LogFont> font_;
  bool penMade_ = false, brushMade_ = false, fontMade_ = false;
  std::optional<std::uint32_t> rop2_, fill_, text_, bk_, bkMode_, align_;
  std::optional<std::vector<Rect>> clip_;
  bool clipKnown_ = false;
};

// The header, its bounds and counts patched in once the records are known.
void header(emf::Records& out, const PageRecording& recording) {
  const DeviceGeometry& g = recording.device();
  // Rounds to the nearest millimetre: 2480 pixels at 300 per inch give 631420 / 3000 = 210.
  const auto mm = [](int pixels, int ppi) { return (pixels * 254 + ppi * 5) / (ppi * 10); };
  const auto um = [](int pixels, int ppi) {
    // The product leaves the range of a 32-bit int from 84547 pixels on, hence long long. 2480
    // pixels at 300 per inch give 209973.
    return static_cast<std::int32_t>(static_cast<long long>(pixels) * 25400 / ppi);
  };
  // The order of these fields and the record's place at the start of the file are fixed, because
  // writeEnhancedMetafile patches by offset: the bounds at 8, the byte count at 48 and the record
  // count at 52.
  out.begin(emf::Header);
  out.rect({0, 0, -1, -1});
  out.rect(recording.frame());
  out.u32(emf::kSignature);
  out.u32(emf::kVersion);
  out.u32(0);  // bytes
  out.u32(0);  // records
  out.u16(static_cast<std::uint16_t>(emf::kHandles));
  out.u16(0);
  out.u32(0);  // no description
  out.u32(0);
  out.u32(0);  // no palette
  out.i32(g.width);
  out.i32(g.height);
  out.i32(mm(g.width, g.pixelsPerInchX));
  out.i32(mm(g.height, g.pixelsPerInchY));
  out.u32(0);  // no pixel format
  out.u32(0);
  out.u32(0);  // no OpenGL
  out.i32(um(g.width, g.pixelsPerInchX));
  out.i32(um(g.height, g.pixelsPerInchY));
  out.end();
}

void endOfFile(emf::Records& out) {
  out.begin(emf::Eof);
  out.u32(0);   // no palette entries
  out.u32(16);  // where they would start
  // Type, size and three values make 5 * 4 = 20 bytes, so this number changes with the fields
  // above.
  out.u32(20);  // this record's size, repeated at its end
  out.end();
}

}  // namespace

bool writeEnhancedMetafile(const PageRecording& recording, const std::string& path,
                           std::string& error) {
  const DeviceGeometry& g = recording.device();
  // The resolutions are divisors in header and in the text scale, so they must be tested before
  // either is used.
  if (g.width <= 0 || g.height <= 0 || g.pixelsPerInchX <= 0 || g.pixelsPerInchY <= 0) {
    error = "The page recording has no reference device.";
    return false;
  }
  emf::Records out;
  header(out, recording);
  // One pixel in hundredths of a millimetre: 254 pixels per inch give 10.
  PageWriter page(out, static_cast<float>(2540.0 / g.pixelsPerInchX));
  for (const RecordedOp& op : recording.page().ops) page.write(op);
  // Nothing stays selected from the object table.
  out.value(emf::SelectObject, emf::stock::BlackPen);
  out.value(emf::SelectObject, emf::stock::WhiteBrush);
  out.value(emf::SelectObject, emf::stock::SystemFont);
  endOfFile(out);
  const Rect b = page.bounds();
  out.patch32(8, static_cast<std::uint32_t>(b.left));
  out.patch32(12, static_cast<std::uint32_t>(b.top));
  out.patch32(16, static_cast<std::uint32_t>(b.right));
  out.patch32(20, static_cast<std::uint32_t>(b.bottom));
  out.patch32(48, static_cast<std::uint32_t>(out.size()));
  // The count takes in each record that went through end, the header and the end record included.
  out.patch32(52, out.count());

  // Opened only now, as opening empties an existing file; a recording refused above leaves that
  // file alone.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "The file " + path + " cannot be opened for writing.";
    return false;
  }
  file.write(out.bytes().data(), static_cast<std::streamsize>(out.size()));
  // Closed before the test because buffered bytes may fail only when they are flushed, for
  // instance on a full disk.
  file.close();
  if (!file) {
    error = "Writing the file " + path + " failed.";
    return false;
  }
  return true;
}

}  // namespace pl::print
