// A single line entity drawn in every viewport that is on.
#include "database/entities.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"
#include "display/viewport_drawing.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/terminators.h"

namespace {

void drawLine(int n) {
  int p1 = 0, p2 = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Line_Ends(n, p1, p2, x1, y1, z1, x2, y2, z2);
  if (p1 < 1) return;  // a free or marked line
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(n, style, colour, layerWord);
  Set_Pen_Style(style, Attribute_Line_Type(layerWord));
  Draw_Line_With_Terminators(x1, y1, z1, x2, y2, z2);
}

}  // namespace

void Redraw_Line(int n) {
  yv::drawInEachViewport([n] { drawLine(n); });
}
