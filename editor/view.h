// Drawing the document: the mapping of logical units to pixels (10000
// logical units are one millimetre of the screen at zoom 100) and the
// picture of the background, the text and the box lines.
#pragma once

#include "editor/document.h"
#include "platform/gdi/dc.h"

namespace yve {

struct ViewMap {
  double k = 1;  // pixels per logical unit
  double scroll_x = 0, scroll_y = 0;
  int x(double lx) const;
  int y(double ly) const;
  double to_logical(int pixels) const { return pixels / k; }
};

// The mapping for a context at the document's zoom and scroll positions.
ViewMap apply_zoom_mapping(pl::Hdc dc);
void draw_background(pl::Hdc dc, const pl::Rect& client);
void draw_document(pl::Hdc dc, const ViewMap& m, const pl::Rect& client);
void draw_box_lines(pl::Hdc dc, const ViewMap& m, const pl::Rect& client);
// Forgets the drawing fonts made so far.
void clear_drawing_fonts();

}  // namespace yve
