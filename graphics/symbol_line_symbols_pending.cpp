#include "base/pending.h"
#include "graphics/pen_moves.h"
#include "graphics/symbol_line_types.h"

// Pending: the symbols of the symbol line types are not built yet. A symbol
// line type is drawn as a solid line.

void Prepare_Line_Symbol() { YV_PENDING(); }

void Draw_Symbol_Pattern_Segment(double x, double y) {
  YV_PENDING();
  Draw_Line_Segment(x, y);
}

double Line_Symbol_Width() {
  YV_PENDING();
  return 0.0;
}

void Draw_Line_Symbol(int, double, double, double) { YV_PENDING(); }

void Repeat_Symbol_Pattern(int, double, double, double) { YV_PENDING(); }
