// Drawing objects (pens, brushes, bitmaps, regions, fonts) behind handles.
// A handle stays valid until deleteObject; a device context that still has the
// object selected keeps drawing with it after the handle is gone.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace pl {

using Hgdiobj = std::uint32_t;  // 0 is no object
using Hpen = Hgdiobj;
using Hbrush = Hgdiobj;
using Hbitmap = Hgdiobj;
using Hrgn = Hgdiobj;
using Hfont = Hgdiobj;
using Hdc = std::uint32_t;  // 0 is no device context

enum class ObjectKind { None, Pen, Brush, Bitmap, Region, Font };

// Dash patterns of one-pixel pens (on, off, ... in pixels): dash 18/6,
// dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3. Wider pens draw solid.
enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame };
enum class BrushStyle { Solid, Null, Hatched, Pattern };
enum class HatchStyle {
  Horizontal,
  Vertical,
  ForwardDiagonal,
  BackwardDiagonal,
  Cross,
  DiagonalCross
};

enum class StockObject {
  WhiteBrush,
  LightGrayBrush,
  GrayBrush,
  DarkGrayBrush,
  BlackBrush,
  NullBrush,
  WhitePen,
  BlackPen,
  NullPen,
  OemFixedFont,
  AnsiFixedFont,
  AnsiVarFont,
  SystemFont,
  DeviceDefaultFont,
  SystemFixedFont,
  DefaultGuiFont,
};

// Region shapes as the region calls report them.
enum class RegionKind { Error = 0, Null = 1, Simple = 2, Complex = 3 };

struct PenInfo {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour = 0;
};

struct BrushInfo {
  BrushStyle style = BrushStyle::Solid;
  Colour colour = 0;
  HatchStyle hatch = HatchStyle::Horizontal;
};

Hpen createPen(PenStyle style, int width, Colour colour);
Hbrush createSolidBrush(Colour colour);
Hbrush createHatchBrush(HatchStyle hatch, Colour colour);
// The brush tiles a copy of the bitmap; a monochrome bitmap paints its black
// pixels in the text colour and its white pixels in the background colour.
Hbrush createPatternBrush(Hbitmap bitmap);
Hgdiobj getStockObject(StockObject which);
bool isStockObject(Hgdiobj h);
// False for an unknown handle. Stock objects are never deleted (true).
bool deleteObject(Hgdiobj h);
ObjectKind objectKind(Hgdiobj h);
bool penInfo(Hpen h, PenInfo& out);
bool brushInfo(Hbrush h, BrushInfo& out);

// Bitmaps: 32-bit colour, or monochrome (1 bit per pixel, kept as black and
// white pixels). Monochrome bits are rows of 16-bit-aligned bytes, top row
// first, most significant bit leftmost, 1 = white.
// 0 when the size is negative or beyond 2^28 pixels, or memory runs out.
Hbitmap createBitmap(int width, int height, int bitsPerPixel, const void* bits = nullptr);
// A colour bitmap (black) for any device context; a monochrome one only for
// a memory context that holds a monochrome bitmap the program selected. (A new
// memory context's own 1x1 bitmap does not make its compatible bitmaps
// monochrome.)
Hbitmap createCompatibleBitmap(Hdc dc, int width, int height);
Hbitmap bitmapFromSurface(SurfacePtr surface, bool monochrome = false);
// The bitmap's pixels (shared, not copied); null for a bad handle.
SurfacePtr bitmapSurface(Hbitmap h);
bool bitmapIsMonochrome(Hbitmap h);
bool bitmapSize(Hbitmap h, Size& out);

// Regions.
Hrgn createRectRgn(int left, int top, int right, int bottom);
Hrgn createPolygonRgn(std::span<const Point> points, FillMode mode);
Hrgn createRegion(const Region& region);
// dest := a op b (b is unused for Copy). dest may be a or b.
RegionKind combineRgn(Hrgn dest, Hrgn a, Hrgn b, RegionOp op);
bool setRectRgn(Hrgn h, int left, int top, int right, int bottom);
RegionKind offsetRgn(Hrgn h, int dx, int dy);
RegionKind getRgnBox(Hrgn h, Rect& out);
bool ptInRegion(Hrgn h, int x, int y);
bool regionOf(Hrgn h, Region& out);
RegionKind regionKindOf(const Region& r);

}  // namespace pl
