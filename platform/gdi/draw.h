// Line and shape drawing with the selected pen and brush, through the ROP2
// mode and the clip of the context. Coordinates are logical.
#pragma once

#include <span>

#include "platform/gdi/dc.h"

namespace pl {

// Current position.
bool moveTo(Hdc dc, int x, int y, Point* previous = nullptr);
Point currentPosition(Hdc dc);
// From the current position to (x, y), leaving out the last pixel; the
// current position becomes (x, y).
bool lineTo(Hdc dc, int x, int y);
// Segments through the points, the last point's pixel left out; the current
// position is neither used nor changed.
bool polyline(Hdc dc, std::span<const Point> points);
// From the current position through the points; it ends at the last one.
bool polylineTo(Hdc dc, std::span<const Point> points);
// One piece of drawLinePieces: count points from first. A line piece is
// drawn as moveTo and lineTo (two points), any other as polyline.
struct LinePiece {
  int first = 0, count = 0;
  bool line = false;
};
// The pieces in their order, each followed, when endColour is given, by its
// last point set as setPixel sets it: what the calls one by one would draw,
// in one pass over the context.
bool drawLinePieces(Hdc dc, std::span<const Point> points, std::span<const LinePiece> pieces,
                    const Colour* endColour);
// Interior filled with the brush under the fill mode, outline with the pen.
bool polygon(Hdc dc, std::span<const Point> points);
bool polyPolygon(Hdc dc, std::span<const std::span<const Point>> polygons);
// Outline on the pixels left..right-1, top..bottom-1; interior with the brush.
bool rectangle(Hdc dc, int left, int top, int right, int bottom);
// Ellipse in the box left..right-1, top..bottom-1.
bool ellipse(Hdc dc, int left, int top, int right, int bottom);
// The part of the ellipse's outline counter-clockwise from the radial through
// (xStart, yStart) to the radial through (xEnd, yEnd).
bool arc(Hdc dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
// These use the brush given (no ROP2, no pen).
bool fillRect(Hdc dc, const Rect& r, Hbrush brush);
bool frameRect(Hdc dc, const Rect& r, Hbrush brush);
bool invertRect(Hdc dc, const Rect& r);
bool fillRgn(Hdc dc, Hrgn region, Hbrush brush);
bool paintRgn(Hdc dc, Hrgn region);  // with the selected brush
// setPixel writes the colour (no ROP2) and returns it, or invalidColour when
// clipped; getPixel gives invalidColour outside the surface.
Colour setPixel(Hdc dc, int x, int y, Colour c);
Colour getPixel(Hdc dc, int x, int y);

}  // namespace pl
