#pragma once
// SVG elements of the device primitives, written to the print job's SVG
// stream. Points are output points; the writers map them with svg_x, svg_y.
#include <span>
#include <string>

namespace yv::device {
// A line element for two points, a polyline element for more.
void writeSvgPolyline(std::span<const int> xs, std::span<const int> ys);
// A line element between two output points in the pen's SVG stroke.
void writeSvgLine(int x1, int y1, int x2, int y2);
// A one-pixel square at an output point, filled in the colour given.
void writeSvgPixel(int x, int y, int red, int green, int blue);
// The white underlay (styles above 1) and the polygon in the fill colour
// (unless style 14) of a fill.
void writeSvgPolygon(std::span<const int> xs, std::span<const int> ys, int style, int red,
                     int green, int blue);
// A clip path of the outline (output points, closed) and a group that
// draws what follows inside it, until writeSvgClipEnd; a clip begun while
// one is open ends that one first.
void writeSvgClipStart(std::span<const int> xs, std::span<const int> ys);
void writeSvgClipEnd();
// A new SVG document starts on the stream: the writer forgets the clip
// paths and open group of the last one (a new file may reuse the stream's
// address), so the document's first clip is clip1 and no stray group end
// is written.
void beginSvgDocument();
// An image element of the picture file (its bytes carried in the element)
// stretched over the output rectangle whose top-left corner is (left, top);
// false when the file cannot be read.
bool writeSvgImage(const std::string& file, int left, int top, int width, int height);
// Opacity of a fill style (2 to 13 the transparency steps, 14 none, others 1).
double fillOpacity(int style);
const char* fillOpacityText(int style);
}  // namespace yv::device
