#pragma once
// The frame of a text page: the rectangle around its placed lines, the move
// that right-aligns or raises lines and frame together, and the background
// symbol whose shape comes nearest to the frame's.
#include <string_view>

namespace yv::text_page {

// A page in world units: left, bottom, right, top.
struct Page_Rect {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// The frame's lower-left corner in world units and its size in symbol scale
// units (a hundredth of the world units it spans).
struct Page_Frame {
  double x = 0, y = 0, width = 0, height = 0;
};

// The frame around lines whose widest is `widest` wide, the first (highest)
// standing at firstY, in text height t: it starts a quarter of t inside the
// page's left and bottom edges and ends 2 t right of the widest line's start
// at the left edge and 1.5 t above the first line.
Page_Frame pageFrame(const Page_Rect& page, double widest, double firstY, double t);

// How far the placement of the text-page mode word moves the lines and the
// frame: 3 and 5 right by the room left of the right edge, 4 and 5 up to
// half a text height below the top edge. Other placements stay.
struct Page_Shift {
  double dx = 0, dy = 0;
};
// True for the placements that move the page (3, 4 and 5).
bool placementMoves(int placement);
Page_Shift placementShift(int placement, const Page_Rect& page, const Page_Frame& frame,
                          double widest, double t);

// The background symbol ("LINK_SYM|BG_..." names the symbol file and the
// symbol's label) for the frame's height-to-width ratio, and the height
// the symbol is scaled to in symbol scale units: its own height is `ratio`
// times its width of 1, so the frame's height is divided by it.
struct Background_Symbol {
  std::string_view name;
  double ratio = 1.0;
  double scaledHeight = 0.0;
};
Background_Symbol backgroundSymbol(const Page_Frame& frame);

}  // namespace yv::text_page
