// The attributes a hatch's plane takes from the hatch state: the hatch
// reals, the entity's attributes with the mapped line style, the pattern,
// its angle and the spacing of its lines.
#include "exchange/curve_accessors.h"
#include "exchange/hatch_boundary.h"
#include "exchange/hatch_symbol_fill.h"
#include "exchange/import_item_state.h"

namespace {

constexpr int kSymbolFill = -2;
constexpr int kFillPercent = 100;

// The first line's spacing of a program pattern: patterns whose number mod
// 40 lies above 32 repeat six lines, above 24 three lines.
double patternSpacing(int pattern, double spacing) {
  const int kind = pattern % 40;
  if (kind > 32) return spacing / 6;
  if (kind > 24) return spacing / 3;
  return spacing;
}

}  // namespace

void rdwg_hatch_attributes(double (&reals)[3], int& layer, int& pen, int& style, int& width,
                           double& default_width, int& flags, int& pattern, double& angle,
                           int& density, double& spacing, int& percent) {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  for (int i = 0; i < 3; ++i) reals[i] = h.reals[i];
  rdwg_get_attrs_width(layer, pen, style, width, default_width);
  flags = Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
  spacing = h.pattern >= 0 ? patternSpacing(h.pattern, h.spacing) / 2 : h.spacing / 2;
  if (h.pattern == kSymbolFill) {
    h.reals[0] = h.angle;
    h.reals[1] = h.reals[2] = 0;
    for (int i = 0; i < 3; ++i) reals[i] = h.reals[i];
    rdwg_hatch_symbol_fill();
    // The symbol was made on its own layer: the plane takes the layer the
    // entity's attributes give again, the rest as first taken.
    int pen2 = 0, style2 = 0, width2 = 0;
    double default2 = 0;
    rdwg_get_attrs_width(layer, pen2, style2, width2, default2);
  }
  pattern = h.pattern;
  style = h.lineStyle;
  angle = h.angle;
  density = 0;
  percent = kFillPercent;
}
