#include "base/engine_reset.h"
#include "base/pending.h"
#include "output/svg_output.h"

// Owned by the print job, which is not built yet: nothing turns the output
// on, and the page has no margins (SVG coordinates are output coordinates).
YV_ENGINE_RECORD(Svg_Output_Record, Svg_Output);

int svg_x(int x) {
  YV_PENDING();
  return x;
}

int svg_y(int y) {
  YV_PENDING();
  return y;
}
