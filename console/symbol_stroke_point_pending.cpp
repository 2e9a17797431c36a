#include "base/pending.h"
#include "console/point_prompts.h"

// Pending: the strokes of a symbol are not searched yet; the symbol's snap
// point near the position stands in for the nearest stroke end.
void Store_Symbol_Stroke_Point(int symbol, double x, double y, double z, int& point) {
  YV_PENDING();
  Symbol_Snap_Point(symbol, x, y, z, point);
}
