// The editor grid's place in the drawing area.
#include "symbols/symbol_editor_grid.h"

#include <algorithm>

#include "console/output_areas.h"
#include "display/symbol_entity_drawing.h"
#include "symbols/symbol_editor.h"
#include "symbols/text_settings.h"

namespace yv::symbol_editor {

namespace {
constexpr int kAspectSample = 1000;
}

Grid_Place gridPlace() {
  Grid_Place g;
  g.cell = std::max(1, Symbol_Editor_State.cell);
  // Scaling a thousand cells and dividing afterwards keeps the fraction of a pixel, which would
  // otherwise add up over the rows.
  g.rise = Scale_Device_Y(kAspectSample * g.cell) / static_cast<double>(kAspectSample);
  g.left = g.cell;
  g.bottom = g.cell + Text_Settings.windowMargin;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  // One cell is taken off for the left margin: 400 pixels at cell 8 give 49 columns.
  g.columns = std::clamp((x2 - x1) / g.cell - 1, 1, kMostColumns);
  return g;
}

void gridToDevice(const Grid_Place& g, int x, int y, int& dx, int& dy) {
  // x is in tenths of a step: 25 at cell 8 lies 20 pixels right of left.
  dx = g.left + x * g.cell / 10;
  dy = g.bottom + static_cast<int>(y * g.rise / 10.0 + 0.5);
}

}  // namespace yv::symbol_editor
