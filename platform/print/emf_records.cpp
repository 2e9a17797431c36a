/*
 * Builds the records of an enhanced metafile one after another in a single byte string. Each
 * whole-record method calls begin, appends its fields in the order the format fixes and calls end,
 * which pads the record and fills in its size. The number writers all come down to u8, so the byte
 * order does not depend on the host. Only one record can be open at a time, since a single start
 * offset is kept; the offsets stored inside a record count from that start.
 */
#include "platform/print/emf_records.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/gdi/dib.h"
#include "platform/print/emf_format.h"

namespace pl::print::emf {

namespace {

bool fits16(std::span<const Point> points) {
  constexpr int lo = std::numeric_limits<std::int16_t>::min();
  constexpr int hi = std::numeric_limits<std::int16_t>::max();
  // An empty list fits as well. One coordinate outside -32768..32767 sends the whole list to the
  // 32-bit form.
  return std::all_of(points.begin(), points.end(), [](const Point& p) {
    return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi;
  });
}

void points(Records& r, std::span<const Point> pts, bool small) {
  for (const Point& p : pts) {
    if (small) {
      r.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(p.x)));
      r.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(p.y)));
    } else {
      r.i32(p.x);
      r.i32(p.y);
    }
  }
}

// A UTF-16 name in a fixed field of chars code units, cut to leave its end.
void fixedName(Records& r, const std::u16string& name, std::size_t chars) {
  // The last unit stays 0 whatever the length: of 32 units at most 31 carry the name, and a
  // shorter name is filled up with zeros.
  for (std::size_t i = 0; i < chars; ++i) r.u16(i + 1 < chars && i < name.size() ? name[i] : 0);
}

std::u16string utf16Face(const std::string& face) {
  std::u16string out;
  // Read as unsigned char so that bytes from 128 up are converted as 128..255 and not as negative
  // numbers.
  for (unsigned char c : face) out.push_back(static_cast<char16_t>(westernToUnicode(c)));
  return out;
}

}  // namespace

void Records::begin(std::uint32_t type) {
  start_ = bytes_.size();
  u32(type);
  // Holds the place of the size until end knows it.
  u32(0);
}

void Records::end() {
  while (bytes_.size() % 4 != 0) u8(0);
  // The padding above is part of the size: 8 bytes of type and size with 6 of data give 16, not
  // 14.
  patch32(start_ + 4, static_cast<std::uint32_t>(bytes_.size() - start_));
  ++count_;
}

void Records::u16(std::uint16_t v) {
  u8(static_cast<std::uint8_t>(v));
  u8(static_cast<std::uint8_t>(v >> 8));
}

void Records::u32(std::uint32_t v) {
  u16(static_cast<std::uint16_t>(v));
  u16(static_cast<std::uint16_t>(v >> 16));
}

void Records::f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }

void Records::rect(const Rect& r) {
  i32(r.left);
  i32(r.top);
  i32(r.right);
  i32(r.bottom);
}

void Records::raw(std::span<const std::uint8_t> data) {
  bytes_.append(reinterpret_cast<const char*>(data.data()), data.size());
}

void Records::patch32(std::size_t at, std::uint32_t v) {
  // Lowest byte first, as u32 writes it: 332 becomes 4C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Records::value(std::uint32_t type, std::uint32_t v) {
  begin(type);
  u32(v);
  end();
}

void Records::createPen(std::uint32_t slot, const PenInfo& pen) {
  // A pen wider than a pixel is a geometric one with round ends and joins,
  // as the drawing layer strokes it; a thinner one is a cosmetic pixel pen.
  const bool wide = pen.width > 1;
  begin(ExtCreatePen);
  u32(slot);
  for (int i = 0; i < 4; ++i) u32(0);  // no pattern picture
  // Round ends and round joins are the zero bits of the style, so adding the geometric flag is
  // enough to get them.
  u32(static_cast<std::uint32_t>(pen.style) | (wide ? kGeometricPen : 0));
  u32(wide ? static_cast<std::uint32_t>(pen.width) : 1);
  u32(0);  // solid brush
  u32(pen.colour & 0xFFFFFF);
  u32(0);  // no hatch
  u32(0);  // no style entries
  end();
}

void Records::createBrush(std::uint32_t slot, const BrushInfo& brush) {
  // A pattern keeps only its colour, as when the page is played.
  const bool hatched = brush.style == BrushStyle::Hatched;
  begin(CreateBrushIndirect);
  u32(slot);
  u32(hatched ? 2 : 0);
  u32(brush.colour & 0xFFFFFF);
  // The hatch counts only for a hatched brush; a 0 here keeps the records of equal solid brushes
  // equal.
  u32(hatched ? static_cast<std::uint32_t>(brush.hatch) : 0);
  end();
}

void Records::createFont(std::uint32_t slot, const LogFont& lf) {
  begin(ExtCreateFontIndirectW);
  u32(slot);
  i32(lf.height);
  i32(lf.width);
  i32(lf.escapement);
  i32(lf.orientation);
  i32(lf.weight);
  u8(lf.italic);
  u8(lf.underline);
  u8(lf.strikeOut);
  u8(static_cast<std::uint8_t>(lf.charSet));
  u8(0);  // output precision: default
  u8(0);  // clip precision: default
  u8(0);  // quality: default
  u8(static_cast<std::uint8_t>(lf.pitch));
  // Five numbers, eight single bytes and 32 name units make 20 + 8 + 64 = 92 bytes, which is where
  // the filling loop starts; 228 zeros then bring the logical font to 320. A field added or
  // dropped above would break this sum.
  fixedName(*this, utf16Face(lf.faceName), kFaceNameChars);
  // Full name, style, version ... panose: left empty.
  for (std::size_t i = kLogFontSize; i < kLogFontPanoseSize; ++i) u8(0);
  end();
}

void Records::box(std::uint32_t type, const Rect& r) {
  begin(type);
  rect(r);
  end();
}

void Records::poly(bool closed, std::span<const Point> pts) {
  // This one answer picks both the record type and the point size, which must agree: three points
  // take 12 bytes in the short form and 24 in the long one.
  const bool small = fits16(pts);
  begin(small ? (closed ? Polygon16 : Polyline16) : (closed ? Polygon : Polyline));
  rect(inclusiveBounds(pts));
  u32(static_cast<std::uint32_t>(pts.size()));
  points(*this, pts, small);
  end();
}

void Records::polyPolygon(std::span<const Point> pts, std::span<const std::uint32_t> counts) {
  const bool small = fits16(pts);
  begin(small ? PolyPolygon16 : PolyPolygon);
  rect(inclusiveBounds(pts));
  u32(static_cast<std::uint32_t>(counts.size()));
  u32(static_cast<std::uint32_t>(pts.size()));
  // All counts come before the first point, and they have to add up to pts.size() for a reader to
  // split the points correctly.
  for (std::uint32_t n : counts) u32(n);
  points(*this, pts, small);
  end();
}

void Records::clipRegion(const std::vector<Rect>* rects) {
  // First no clip at all; one rectangle is then intersected with it, which
  // every reader knows, several go as region data.
  begin(ExtSelectClipRgn);
  u32(0);
  u32(kRegionCopy);
  end();
  // Null and empty differ: null stops here with no clip, while an empty list goes on to write a
  // region of no rectangles, which shuts everything out.
  if (rects == nullptr) return;
  if (rects->size() == 1) {
    box(IntersectClipRect, rects->front());
    return;
  }
  Rect bound = rects->empty() ? Rect{} : rects->front();
  for (const Rect& r : *rects)
    bound = {std::min(bound.left, r.left), std::min(bound.top, r.top),
             std::max(bound.right, r.right), std::max(bound.bottom, r.bottom)};
  // Two rectangles take 32 bytes, so with its 32-byte header the region is 64 bytes long.
  const auto rectBytes = static_cast<std::uint32_t>(16 * rects->size());
  begin(ExtSelectClipRgn);
  u32(static_cast<std::uint32_t>(kRegionHeaderSize) + rectBytes);
  u32(kRegionCopy);
  u32(static_cast<std::uint32_t>(kRegionHeaderSize));
  u32(kRegionRectangles);
  u32(static_cast<std::uint32_t>(rects->size()));
  u32(rectBytes);
  rect(bound);
  for (const Rect& r : *rects) rect(r);
  end();
}

void Records::textOut(Point at, const std::u16string& chars, std::span<const int> advances,
                      const Rect& bounds, float scale) {
  // Rounded up to 4 bytes so that the advances start aligned: 3 characters are 6 bytes and take 8,
  // which puts the advances at 76 + 8 = 84. The zero unit written after an odd count is this same
  // padding.
  const std::size_t stringBytes = (2 * chars.size() + 3) / 4 * 4;
  begin(ExtTextOutW);
  rect(bounds);
  u32(kGraphicsCompatible);
  f32(scale);
  f32(scale);
  i32(at.x);
  i32(at.y);
  u32(static_cast<std::uint32_t>(chars.size()));
  u32(static_cast<std::uint32_t>(kTextOutFixed));
  u32(0);  // options: an opaque box is its own filled rectangle
  rect({});
  u32(static_cast<std::uint32_t>(kTextOutFixed + stringBytes));
  for (char16_t c : chars) u16(c);
  if (chars.size() % 2 != 0) u16(0);
  // The record has no count for the advances, so the caller must pass one per character.
  for (int a : advances) i32(a);
  end();
}

void Records::stretchBits(const Rect& dest, int width, int height,
                          std::span<const std::uint8_t> bits) {
  const std::size_t stride = dibStride(width, 24);
  const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
  const std::size_t size = std::min(bits.size(), stride * rows);
  // dest ends one past its last pixel while the bounds are inclusive, hence the -1.
  const Point corners[] = {{dest.left, dest.top}, {dest.right - 1, dest.bottom - 1}};
  begin(StretchDiBits);
  rect(inclusiveBounds(corners));
  i32(dest.left);
  i32(dest.top);
  i32(0);
  i32(0);
  i32(width);
  // The source size is a positive row count; the sign that tells the row order stays in the
  // picture header below.
  i32(static_cast<std::int32_t>(rows));
  u32(static_cast<std::uint32_t>(kStretchFixed));
  u32(static_cast<std::uint32_t>(kBitmapInfoSize));
  // The pixels follow the fixed part and the picture header, at 80 + 40 = 120 from the record's
  // start.
  u32(static_cast<std::uint32_t>(kStretchFixed + kBitmapInfoSize));
  u32(static_cast<std::uint32_t>(size));
  u32(kDibRgbColours);
  u32(kSrcCopy);
  i32(dest.right - dest.left);
  i32(dest.bottom - dest.top);
  // The picture's header: 24 bits, rows bottom-up unless the height is below 0.
  u32(static_cast<std::uint32_t>(kBitmapInfoSize));
  i32(width);
  i32(height);
  u16(1);
  u16(24);
  u32(0);
  u32(static_cast<std::uint32_t>(size));
  for (int i = 0; i < 4; ++i) u32(0);
  raw(bits.first(size));
  end();
}

Rect inclusiveBounds(std::span<const Point> pts) {
  // A right side below the left marks a box around nothing, which PageWriter::grow tests for.
  if (pts.empty()) return {0, 0, -1, -1};
  Rect b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Point& p : pts)
    b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
         std::max(b.bottom, p.y)};
  return b;
}

}  // namespace pl::print::emf
