// A symbol string's values as a line of the editor's exchange record.
#include <cmath>

#include "geometry/drawing_scale.h"
#include "graphics/pen_attributes.h"
#include "output/truetype_text.h"
#include "symbols/editor_pickup.h"
#include "symbols/editor_units.h"
#include "symbols/symbol_string_font.h"

// Reads the string's font once, and both the description and the format fields come from that one
// reading.
void Symbol_To_Line_Values(int n, Exchange_Line* line) {
  const yv::String_Font s = yv::stringFont(n);
  const yv::ttf::Font_Description d = yv::stringFontDescription(s);
  // A base scale of 0 counts as 1, because the height is divided by k below.
  const double k = Drawing_Scale_Common.baseScale != 0 ? Drawing_Scale_Common.baseScale : 1.0;
  // Text longer than the line's text size less one loses its end.
  line->text = s.text.substr(0, yve::kLineTextSize - 1);
  yve::FontBlock& f = line->format;
  yve::set_face(f, s.face);
  const double millimetres = ttfScaleByFont(d, yv::ttf::kRatioDesignOverAscent, s.height / k);
  // The size is in whole points with the fraction dropped, so 11.9 becomes 11.
  f.size = static_cast<int>(std::trunc(Mm_To_Point(millimetres)));
  f.pen = s.pen;
  f.bold = yv::isBoldWeight(Map_Code12_Forward(s.lineCode)) ? 1 : 0;
  f.italic = s.slant != 0 ? 1 : 0;
  f.underline = s.underline != 0 ? 1 : 0;
  f.strikeout = 0;
  f.position = 0;
  f.width_factor = s.widthRatio;
}
