#pragma once
// Inside the EMF writer: the records of an enhanced metafile as bytes,
// little-endian, each padded to 4 bytes with its exact size, counted for
// the header.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/types.h"

namespace pl::print::emf {

class Records {
 public:
  // Starts a record of the type; the size is filled in by end().
  void begin(std::uint32_t type);
  void end();

  void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void f32(float v);
  void rect(const Rect& r);
  void raw(std::span<const std::uint8_t> data);
  // Writes v at a byte offset already written (header fields).
  void patch32(std::size_t at, std::uint32_t v);

  // One whole record each.
  void value(std::uint32_t type, std::uint32_t v);         // the Set... records, select, delete
  void createPen(std::uint32_t slot, const PenInfo& pen);  // an extended pen record
  void createBrush(std::uint32_t slot, const BrushInfo& brush);
  void createFont(std::uint32_t slot, const LogFont& lf);
  void box(std::uint32_t type, const Rect& r);  // rectangle, ellipse
  // A polyline or polygon: 16-bit points when they all fit, else 32-bit.
  void poly(bool closed, std::span<const Point> points);
  void polyPolygon(std::span<const Point> points, std::span<const std::uint32_t> counts);
  // Replaces the clip with the rectangles; none: no clip at all.
  void clipRegion(const std::vector<Rect>* rects);
  void textOut(Point at, const std::u16string& chars, std::span<const int> advances,
               const Rect& bounds, float scale);
  void stretchBits(const Rect& dest, int width, int height, std::span<const std::uint8_t> bits);

  const std::string& bytes() const { return bytes_; }
  std::uint32_t count() const { return count_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t start_ = 0;
  std::uint32_t count_ = 0;
};

// The bounds of points, inclusive on both sides as the format keeps them.
Rect inclusiveBounds(std::span<const Point> points);

}  // namespace pl::print::emf
