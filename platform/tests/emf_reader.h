// A small enhanced metafile reader for the tests: it checks the file's
// record structure, reads the header, and plays the records into a context
// through the drawing layer, so that a written file can be compared with
// the recording it was written from. Refuses a truncated or bad record with
// a message.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/print/emf_format.h"
#include "platform/print/print_document.h"

namespace pl::emf_test {

namespace emf = pl::print::emf;

// A record's place in the file. size includes the eight bytes of type and size, so the next record
// starts at offset + size. The bytes themselves stay in the EmfFile.
struct EmfRecord {
  std::uint32_t type = 0;
  std::size_t offset = 0, size = 0;
};

// The fields as the file states them. parse checks only the signature; bytes and records are not
// compared with the real counts, which a test can get from fileSize() and records().
struct EmfHeader {
  Rect bounds, frame;
  std::uint32_t signature = 0, version = 0, bytes = 0, records = 0;
  std::uint16_t handles = 0;
  int devicePixelsX = 0, devicePixelsY = 0;
  int deviceMmX = 0, deviceMmY = 0;
  int deviceUmX = 0, deviceUmY = 0;
};

// parse comes first: it cuts the data into records and fills the header, and play then walks that
// list. Each listed record lies wholly inside data_, so play checks fields only against the
// record's own size. After a failed parse the records and the header may be partly filled or left
// from an earlier call.
class EmfFile {
 public:
  // Reads the records' frame: sizes, order, header and end record.
  bool parse(std::string data, std::string& error) {
    data_ = std::move(data);
    records_.clear();
    std::size_t at = 0;
    while (at < data_.size()) {
      // The room left is found by subtraction here and below, which cannot wrap because at never
      // passes the end.
      if (data_.size() - at < 8) return fail(error, "a record is cut short", at);
      const std::uint32_t type = u32(at), size = u32(at + 4);
      // A size of 0 would keep the loop at the same place for ever, and one below 8 would not
      // cover the record's own type and size.
      if (size < 8 || size % 4 != 0) return fail(error, "a record has a bad size", at);
      if (size > data_.size() - at) return fail(error, "a record runs past the end", at);
      records_.push_back({type, at, size});
      at += size;
      // Bytes after the end record count in fileSize() but belong to no record.
      if (type == emf::Eof) break;
    }
    if (records_.empty() || records_[0].type != emf::Header)
      return fail(error, "the file does not start with a header", 0);
    if (records_.back().type != emf::Eof) return fail(error, "the end record is missing", at);
    // This must come before the fixed offsets below are read, since the loop lets through records
    // of only 8 bytes.
    if (records_[0].size < emf::kHeaderSize) return fail(error, "the header is too short", 0);
    header_.bounds = rect(8);
    header_.frame = rect(24);
    header_.signature = u32(40);
    header_.version = u32(44);
    header_.bytes = u32(48);
    header_.records = u32(52);
    header_.handles = u16(56);
    header_.devicePixelsX = i32(72);
    header_.devicePixelsY = i32(76);
    header_.deviceMmX = i32(80);
    header_.deviceMmY = i32(84);
    header_.deviceUmX = i32(100);
    header_.deviceUmY = i32(104);
    if (header_.signature != emf::kSignature) return fail(error, "the signature is wrong", 40);
    return true;
  }

  bool load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "cannot open " + path;
      return false;
    }
    return parse(std::string(std::istreambuf_iterator<char>(in), {}), error);
  }

  const EmfHeader& header() const { return header_; }
  const std::vector<EmfRecord>& records() const { return records_; }
  std::size_t fileSize() const { return data_.size(); }
  std::size_t countOf(std::uint32_t type) const {
    std::size_t n = 0;
    for (const EmfRecord& r : records_) n += r.type == type;
    return n;
  }

  // Plays the records into dc, every coordinate moved by offset; false with
  // the reason at the first record that cannot be read.
  bool play(Hdc dc, Point offset, std::string& error) {
    offset_ = offset;
    // Objects are released on both ways out, so the file can be played again from an empty table.
    // Colours, modes and the clip stay as the played records left them.
    for (const EmfRecord& r : records_)
      if (!playOne(dc, r, error)) {
        release(dc);
        return false;
      }
    release(dc);
    return true;
  }

 private:
  bool fail(std::string& error, const std::string& why, std::size_t at) const {
    error = why + " (at byte " + std::to_string(at) + ")";
    return false;
  }

  // memcpy needs no alignment. It takes the bytes in the host's order, which fits the format's
  // little-endian values on a little-endian machine. There is no range check: the caller makes
  // sure that at + 4 lies inside the data.
  std::uint32_t u32(std::size_t at) const {
    std::uint32_t v = 0;
    std::memcpy(&v, data_.data() + at, 4);
    return v;
  }
  std::uint16_t u16(std::size_t at) const {
    std::uint16_t v = 0;
    std::memcpy(&v, data_.data() + at, 2);
    return v;
  }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
  // The sign matters for coordinates: the bytes FF FF are 65535 in u16 and -1 here.
  std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  Rect rect(std::size_t at) const { return {i32(at), i32(at + 4), i32(at + 8), i32(at + 12)}; }
  Rect moved(Rect r) const {
    return {r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y};
  }
  Point movedPoint(int x, int y) const { return {x + offset_.x, y + offset_.y}; }

  Hgdiobj stockOf(std::uint32_t index) const {
    switch (index) {
      case emf::stock::WhiteBrush: return getStockObject(StockObject::WhiteBrush);
      case emf::stock::NullBrush: return getStockObject(StockObject::NullBrush);
      case emf::stock::BlackPen: return getStockObject(StockObject::BlackPen);
      case emf::stock::NullPen: return getStockObject(StockObject::NullPen);
      case emf::stock::SystemFont: return getStockObject(StockObject::SystemFont);
      default: return 0;
    }
  }

  // Stock objects are selected first, so that no pen, brush or font of the file is still in the
  // context when it is deleted. Clearing the table keeps a later play from finding dead handles.
  void release(Hdc dc) {
    selectObject(dc, getStockObject(StockObject::BlackPen));
    selectObject(dc, getStockObject(StockObject::WhiteBrush));
    selectObject(dc, getStockObject(StockObject::SystemFont));
    for (auto& [slot, object] : objects_) deleteObject(object);
    objects_.clear();
  }

  // Takes over the object under the slot the file names; a slot used again has its earlier object
  // deleted. With handles 3 in the header, slots 1 and 2 can be filled.
  bool keep(std::uint32_t slot, Hgdiobj object, std::string& error, std::size_t at) {
    if (slot == 0 || slot >= header_.handles)
      return fail(error, "an object slot is out of range", at);
    if (objects_.count(slot)) deleteObject(objects_[slot]);
    objects_[slot] = object;
    return true;
  }

  // A point takes 4 bytes when small and 8 otherwise, so small point 2 is read from at + 8 and at
  // + 10. The caller has already checked that n points fit.
  std::vector<Point> points(std::size_t at, std::size_t n, bool small) const {
    std::vector<Point> pts;
    for (std::size_t i = 0; i < n; ++i)
      pts.push_back(small ? movedPoint(i16(at + 4 * i), i16(at + 4 * i + 2))
                          : movedPoint(i32(at + 8 * i), i32(at + 8 * i + 4)));
    return pts;
  }

  // Inverts westernToUnicode. Each unit gives exactly one byte, '?' where none matches, so the
  // text keeps its length and the character steps of a text record still line up with it.
  static std::string western(const std::vector<char16_t>& chars) {
    std::map<char32_t, char> back;
    // Counting down lets the lowest byte win where two bytes give the same character, as the later
    // assignment replaces the earlier.
    for (int b = 255; b >= 0; --b) back[westernToUnicode(static_cast<unsigned char>(b))] = char(b);
    std::string out;
    for (char16_t c : chars) out.push_back(back.count(c) ? back[c] : '?');
    return out;
  }

  // Offsets in the cases count from the record's start, so the first field is at 8. Fixed parts
  // are checked with need before they are read, then counts and offsets before they are used. A
  // type with no case is an error and is not skipped.
  bool playOne(Hdc dc, const EmfRecord& r, std::string& error) {
    const std::size_t at = r.offset, size = r.size;
    const auto need = [&](std::size_t n) {
      return size >= n || fail(error, "a record is too short", at);
    };
    switch (r.type) {
      case emf::Header:
      case emf::Eof: return true;
      case emf::SetBkMode:
      case emf::SetPolyFillMode:
      case emf::SetRop2:
      case emf::SetTextAlign:
      case emf::SetTextColour:
      case emf::SetBkColour: {
        if (!need(12)) return false;
        const std::uint32_t v = u32(at + 8);
        if (r.type == emf::SetBkMode) setBkMode(dc, static_cast<BkMode>(v));
        if (r.type == emf::SetPolyFillMode) setPolyFillMode(dc, static_cast<FillMode>(v));
        if (r.type == emf::SetRop2) setRop2(dc, static_cast<Rop2>(v));
        if (r.type == emf::SetTextAlign) setTextAlign(dc, v);
        if (r.type == emf::SetTextColour) setTextColour(dc, v);
        if (r.type == emf::SetBkColour) setBkColour(dc, v);
        return true;
      }
      case emf::SelectObject: {
        if (!need(12)) return false;
        const std::uint32_t index = u32(at + 8);
        // The top bit marks a stock object; without it the index is a slot filled by an earlier
        // create record. count is asked first because objects_[index] would add an empty entry for
        // an unknown slot.
        Hgdiobj object = index & 0x80000000u ? stockOf(index) : 0;
        if (!(index & 0x80000000u) && objects_.count(index)) object = objects_[index];
        if (object == 0) return fail(error, "an unknown object is selected", at);
        selectObject(dc, object);
        return true;
      }
      case emf::DeleteObject: {
        if (!need(12)) return false;
        const std::uint32_t index = u32(at + 8);
        if (!objects_.count(index)) return fail(error, "an unknown object is deleted", at);
        deleteObject(objects_[index]);
        objects_.erase(index);
        return true;
      }
      case emf::CreatePen:
        if (!need(28)) return false;
        if (u32(at + 12) > static_cast<std::uint32_t>(PenStyle::InsideFrame))
          return fail(error, "a pen style is unknown", at);
        // The width is a point in the file: its x at 16 is used and its y at 20 is passed over.
        return keep(u32(at + 8),
                    createPen(static_cast<PenStyle>(u32(at + 12)), i32(at + 16), u32(at + 24)),
                    error, at);
      case emf::ExtCreatePen: {
        if (!need(52)) return false;
        // The low four bits hold the line style; the higher ones, such as end caps and joins, are
        // dropped. 0x10002 gives 2.
        const std::uint32_t style = u32(at + 28) & 0xF;
        if (style > static_cast<std::uint32_t>(PenStyle::InsideFrame))
          return fail(error, "a pen style is unknown", at);
        return keep(u32(at + 8),
                    createPen(static_cast<PenStyle>(style), i32(at + 32), u32(at + 40)), error, at);
      }
      case emf::CreateBrushIndirect: {
        if (!need(24)) return false;
        const std::uint32_t style = u32(at + 12), colour = u32(at + 16), hatch = u32(at + 20);
        // Styles 0, 1 and 2 are solid, null and hatched. hatch must be 0 to 5 even where the style
        // does not use it.
        if (style > 2 || hatch > 5) return fail(error, "a brush style is unknown", at);
        const Hbrush brush = style == 1   ? getStockObject(StockObject::NullBrush)
                             : style == 2 ? createHatchBrush(static_cast<HatchStyle>(hatch), colour)
                                          : createSolidBrush(colour);
        return keep(u32(at + 8), brush, error, at);
      }
      case emf::ExtCreateFontIndirectW: {
        if (!need(12 + emf::kLogFontSize)) return false;
        const std::size_t f = at + 12;
        LogFont lf;
        lf.height = i32(f);
        lf.width = i32(f + 4);
        lf.escapement = i32(f + 8);
        lf.orientation = i32(f + 12);
        lf.weight = i32(f + 16);
        lf.italic = data_[f + 20] != 0;
        lf.underline = data_[f + 21] != 0;
        lf.strikeOut = data_[f + 22] != 0;
        lf.charSet = static_cast<unsigned char>(data_[f + 23]);
        // Only the low two bits are the pitch; the font family sits above them.
        lf.pitch = static_cast<Pitch>(data_[f + 27] & 3);
        std::vector<char16_t> face;
        // A name that fills the whole field has no closing zero, so the count ends the loop too.
        for (std::size_t i = 0; i < emf::kFaceNameChars && u16(f + 28 + 2 * i) != 0; ++i)
          face.push_back(u16(f + 28 + 2 * i));
        lf.faceName = western(face);
        return keep(u32(at + 8), createFont(lf), error, at);
      }
      case emf::Rectangle:
      case emf::Ellipse: {
        if (!need(24)) return false;
        const Rect b = moved(rect(at + 8));
        return r.type == emf::Rectangle ? rectangle(dc, b.left, b.top, b.right, b.bottom)
                                        : ellipse(dc, b.left, b.top, b.right, b.bottom);
      }
      case emf::Polyline16:
      case emf::Polygon16:
      case emf::Polyline:
      case emf::Polygon: {
        if (!need(28)) return false;
        const bool small = r.type == emf::Polyline16 || r.type == emf::Polygon16;
        const std::size_t n = u32(at + 24);
        // Dividing the room avoids the overflow that multiplying n could bring. A 16-bit record of
        // 44 bytes has room for (44 - 28) / 4 = 4 points.
        if (n > (size - 28) / (small ? 4 : 8))
          return fail(error, "the points run past the record", at);
        const std::vector<Point> pts = points(at + 28, n, small);
        return r.type == emf::Polyline16 || r.type == emf::Polyline ? polyline(dc, pts)
                                                                    : polygon(dc, pts);
      }
      case emf::PolyPolygon16:
      case emf::PolyPolygon: {
        if (!need(32)) return false;
        const bool small = r.type == emf::PolyPolygon16;
        const std::size_t polys = u32(at + 24), total = u32(at + 28);
        // The first test makes sure that 4 * polys fits, so the second subtraction cannot wrap.
        // With 68 bytes, 2 polygons and 16-bit points, 68 - 32 - 8 = 28 bytes leave room for 7
        // points.
        if (polys > (size - 32) / 4 || total > (size - 32 - 4 * polys) / (small ? 4 : 8))
          return fail(error, "the polygons run past the record", at);
        const std::vector<Point> pts = points(at + 32 + 4 * polys, total, small);
        // The spans look into pts and own nothing, so pts must stay unchanged until polyPolygon
        // returns.
        std::vector<std::span<const Point>> spans;
        std::size_t used = 0;
        for (std::size_t i = 0; i < polys; ++i) {
          const std::size_t n = u32(at + 32 + 4 * i);
          // used never passes total, so the subtraction cannot wrap. With 7 points and counts 4
          // and 5, the second is refused because 5 > 3.
          if (n > total - used) return fail(error, "the polygon counts exceed the points", at);
          spans.emplace_back(pts.data() + used, n);
          used += n;
        }
        return polyPolygon(dc, spans);
      }
      case emf::ExtSelectClipRgn: {
        if (!need(16)) return false;
        const std::size_t bytes = u32(at + 8);
        if (u32(at + 12) != emf::kRegionCopy) return fail(error, "a clip mode is not read", at);
        if (bytes == 0) {
          selectClipRegion(dc, nullptr);
          return true;
        }
        if (bytes > size - 16 || bytes < emf::kRegionHeaderSize)
          return fail(error, "the region runs past the record", at);
        // The region data start at 16 and hold the rectangle count 8 bytes in. The rectangles
        // follow at 48, 16 bytes each.
        const std::size_t n = u32(at + 24);
        if (n > (bytes - emf::kRegionHeaderSize) / 16)
          return fail(error, "the region's rectangles run past the record", at);
        std::vector<Rect> rects;
        for (std::size_t i = 0; i < n; ++i) rects.push_back(moved(rect(at + 48 + 16 * i)));
        const Region region = Region::fromRects(rects);
        selectClipRegion(dc, &region);
        return true;
      }
      case emf::IntersectClipRect: {
        if (!need(24)) return false;
        const Rect b = moved(rect(at + 8));
        intersectClipRect(dc, b.left, b.top, b.right, b.bottom);
        return true;
      }
      case emf::ExtTextOutW: {
        if (!need(emf::kTextOutFixed)) return false;
        const std::size_t n = u32(at + 44), offString = u32(at + 48), offDx = u32(at + 72);
        // n > size comes first and keeps 2 * n and 4 * n small. An offDx of 0 means that the
        // record gives no character steps, so no room is asked for them.
        if (n > size || offString > size || 2 * n > size - offString || offDx > size ||
            (offDx != 0 && 4 * n > size - offDx))
          return fail(error, "the text runs past the record", at);
        std::vector<char16_t> chars;
        std::vector<int> dx;
        for (std::size_t i = 0; i < n; ++i) {
          chars.push_back(u16(at + offString + 2 * i));
          if (offDx != 0) dx.push_back(i32(at + offDx + 4 * i));
        }
        const Point p = movedPoint(i32(at + 36), i32(at + 40));
        return textOutSteps(dc, p.x, p.y, western(chars), offDx != 0 ? dx.data() : nullptr);
      }
      case emf::StretchDiBits: {
        if (!need(emf::kStretchFixed)) return false;
        const std::size_t offBmi = u32(at + 48), cbBmi = u32(at + 52);
        const std::size_t offBits = u32(at + 56), cbBits = u32(at + 60);
        if (offBmi > size || cbBmi < emf::kBitmapInfoSize || cbBmi > size - offBmi ||
            offBits > size || cbBits > size - offBits)
          return fail(error, "the picture runs past the record", at);
        DibInfo info;
        info.width = i32(at + offBmi + 4);
        info.height = i32(at + offBmi + 8);
        info.bitCount = u16(at + offBmi + 14);
        // Only the corner moves with the offset; the values at 72 and 76 are a width and a height
        // and pass through as they are.
        const Point p = movedPoint(i32(at + 24), i32(at + 28));
        const std::span<const std::uint8_t> bits(
            reinterpret_cast<const std::uint8_t*>(data_.data() + at + offBits), cbBits);
        if (!print::stretchDibBits(dc, p.x, p.y, i32(at + 72), i32(at + 76), info, bits))
          return fail(error, "the picture cannot be drawn", at);
        return true;
      }
      default: return fail(error, "record type " + std::to_string(r.type) + " is not read", at);
    }
  }

  std::string data_;
  std::vector<EmfRecord> records_;
  EmfHeader header_;
  // Objects created by the records being played, by slot; empty again once play returns.
  std::map<std::uint32_t, Hgdiobj> objects_;
  Point offset_;
};

}  // namespace pl::emf_test
