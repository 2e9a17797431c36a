// The stroke-font output that draws a symbol into a cell is not built yet:
// a cell shows its frame only, and a symbol has no extent.
#include "base/pending.h"
#include "graphics/device_primitives.h"
#include "symbols/panel_symbol_cells.h"

void Panel_Symbol_Extent(int, double& width, double& height) {
  YV_PENDING();
  width = height = 0.0;
}

void Draw_Panel_Symbol(int, double, int x, int y, int w, int h) {
  YV_PENDING();
  if (w < 3 || h < 3) return;
  move_dev(x + 1, y + 1);
  draw_dev(x + w - 2, y + 1);
  draw_dev(x + w - 2, y + h - 2);
  draw_dev(x + 1, y + h - 2);
  draw_dev(x + 1, y + 1);
  flush_polyline();
}
