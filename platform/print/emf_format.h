#pragma once
// The numbers of the enhanced metafile format that the writer and readers
// share: record types, stock objects, the signature and fixed sizes.
#include <cstddef>
#include <cstdint>

namespace pl::print::emf {

enum Record : std::uint32_t {
  Header = 1,
  Polygon = 3,
  Polyline = 4,
  PolyPolygon = 8,
  Eof = 14,
  SetBkMode = 18,
  SetPolyFillMode = 19,
  SetRop2 = 20,
  SetTextAlign = 22,
  SetTextColour = 24,
  SetBkColour = 25,
  IntersectClipRect = 30,
  SelectObject = 37,
  CreatePen = 38,
  CreateBrushIndirect = 39,
  DeleteObject = 40,
  Ellipse = 42,
  Rectangle = 43,
  ExtSelectClipRgn = 75,
  StretchDiBits = 81,
  ExtCreateFontIndirectW = 82,
  ExtTextOutW = 84,
  Polygon16 = 86,
  Polyline16 = 87,
  PolyPolygon16 = 91,
  ExtCreatePen = 95,
};

// Stock objects are selected by these indices and never created.
namespace stock {
inline constexpr std::uint32_t WhiteBrush = 0x80000000, NullBrush = 0x80000005,
                               BlackPen = 0x80000007, NullPen = 0x80000008, SystemFont = 0x8000000D;
}

// The object table slots the writer uses (slot 0 is the file's own).
inline constexpr std::uint32_t kPenSlot = 1, kBrushSlot = 2, kFontSlot = 3, kHandles = 4;

inline constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t kVersion = 0x00010000;
inline constexpr std::uint32_t kRegionCopy = 5;        // a clip region replaces the clip
inline constexpr std::uint32_t kRegionRectangles = 1;  // region data holds rectangles
inline constexpr std::uint32_t kDibRgbColours = 0;
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;
inline constexpr std::uint32_t kGraphicsCompatible = 1;
inline constexpr std::uint32_t kGeometricPen = 0x00010000;

// The header with both extensions (pixel format, micrometres).
inline constexpr std::size_t kHeaderSize = 108;
// A font record's logical font with its full and style names and panose.
inline constexpr std::size_t kLogFontSize = 92, kLogFontPanoseSize = 320;
inline constexpr std::size_t kFaceNameChars = 32;
// The fixed parts before the variable data of text and picture records.
inline constexpr std::size_t kTextOutFixed = 76, kStretchFixed = 80, kBitmapInfoSize = 40;
inline constexpr std::size_t kRegionHeaderSize = 32;

}  // namespace pl::print::emf
