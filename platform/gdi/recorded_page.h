// Inside the drawing layer: what a recording context keeps of each drawing
// call, with the context state the call drew with, so that the page can be
// played later on another context at another scale.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace pl {

class Font;  // platform/fonts

namespace detail {

struct DcState;

enum class RecordedKind { Line, Polyline, Polygons, Rectangle, FillRect, Ellipse, Text, Image };

struct RecordedOp {
  RecordedKind kind = RecordedKind::Line;
  // Line: from, to. Polyline: its points. Polygons: all points, counts[i]
  // of them for polygon i. Rectangle, FillRect, Ellipse: the two corners.
  // Text: the reference point. Image: the corners of the rectangle it is
  // stretched onto.
  std::vector<Point> points;
  std::vector<std::size_t> counts;
  PenInfo pen;
  BrushInfo brush;  // FillRect: the brush given; else the selected one
  Rop2 rop2 = Rop2::CopyPen;
  FillMode fill = FillMode::Alternate;
  Colour text = 0, bk = 0;
  BkMode bkMode = BkMode::Opaque;
  unsigned textAlign = 0;
  std::shared_ptr<const Font> font;
  std::string chars;
  std::vector<int> steps;  // per-character advances, or none
  // Image: its 24-bit rows, bottom-up (top-down when imageHeight < 0),
  // shared by every playing of the page.
  std::shared_ptr<const std::vector<std::uint8_t>> bits;
  int imageWidth = 0, imageHeight = 0;
  // The clip region the call drew in (logical coordinates), when one was
  // selected; no rectangles: nothing shows.
  bool clipped = false;
  std::vector<Rect> clip;
};

struct RecordedPage {
  std::vector<RecordedOp> ops;
};

// Adds the call, taking the pen, brush (unless set), font and attributes
// from the context.
void recordOp(DcState& d, RecordedOp op, bool brushGiven = false);

// Keeps a 24-bit image stretched onto dest of a recording context, with a
// copy of its rows; false when dc is no recording context.
bool recordImage(Hdc dc, const Rect& dest, int width, int height,
                 std::span<const std::uint8_t> bits);

}  // namespace detail
}  // namespace pl
