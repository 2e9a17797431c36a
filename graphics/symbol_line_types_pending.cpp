#include <cmath>

#include "base/pending.h"
#include "graphics/pen_moves.h"
#include "graphics/symbol_line_types.h"

// Pending: symbol and text line types are not built yet. A symbol line
// type is drawn as a solid line and texts are left out.

void Prepare_Line_Symbol() { YV_PENDING(); }

void Prepare_Line_Type_Texts() { YV_PENDING(); }

void Draw_Symbol_Pattern_Segment(double x, double y) {
  YV_PENDING();
  Draw_Line_Segment(x, y);
}

double Line_Symbol_Width() {
  YV_PENDING();
  return 0.0;
}

void Set_Text_Direction_Along(double, double, double, double, double, double, double) {
  YV_PENDING();
}

void Draw_Element_Text_In_Repeat(int, double, double) { YV_PENDING(); }

void Draw_Texts_Passed(double, double) { YV_PENDING(); }

void Draw_Texts_Around_Arc() { YV_PENDING(); }

void Draw_Line_Symbol(int, double, double, double) { YV_PENDING(); }

void Repeat_Symbol_Pattern(int, double, double, double) { YV_PENDING(); }

void Draw_Element_Text(int, double, double, double) { YV_PENDING(); }

void Draw_Text_At_Position(int, double, double, double) { YV_PENDING(); }

void Arc_Text_Direction(double, double) { YV_PENDING(); }

double Direction_Angle(double cosine, double sine) {
  YV_PENDING();
  return std::atan2(sine, cosine);
}
