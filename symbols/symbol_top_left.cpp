// The top-left corner of a symbol string's text, as its TrueType face draws
// it, for the box the editor shows the picked-up text in.
#include "graphics/entity_queries.h"
#include "output/truetype_text.h"
#include "symbols/editor_pickup.h"
#include "symbols/symbol_string_font.h"

namespace {
// Measured large, so that whole device units do not round the measure of a
// small text away; every measure scales with the height.
constexpr double kMeasureHeight = 8192.0;
}  // namespace

void Symbol_Top_Left(int n, double* x, double* y, double* z) {
  double px = 0, py = 0, pz = 0;
  Get_Entity_Placement(n, px, py, pz);
  const yv::String_Font s = yv::stringFont(n);
  const yv::ttf::Font_Description d = yv::stringFontDescription(s);
  const double previous = ttfSetWidthFactor(1.0);
  yv::ttf::Font_Metrics metrics;
  ttfTextMetrics(d, kMeasureHeight, metrics);
  double w = 0, lineHeight = 0;
  ttfTextExtent(d, kMeasureHeight, yv::ttf::plainText(s.text), -1, w, lineHeight);
  ttfSetWidthFactor(previous);
  const double h = metrics.height * s.height / kMeasureHeight;
  w *= s.height / kMeasureHeight;
  // Rows 0 base line, 1 middle, 2 top; columns -1 left, 0 centre, 1 right.
  const int row = (s.justification + 1) / 3;
  const int column = s.justification - 3 * row;
  static constexpr double kDown[3] = {1.0, 0.5, 0.0};
  static constexpr double kBack[3] = {0.0, 0.5, 1.0};
  if (row >= 0 && row <= 2) py += h * kDown[row];
  if (column >= -1 && column <= 1) px -= w * kBack[column + 1];
  *x = px;
  *y = py;
  *z = pz;
}
