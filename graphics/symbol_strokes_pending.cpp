#include "base/pending.h"
#include "graphics/symbol_strokes.h"

// Pending: the symbol-stroke writer is not built yet.
void Stroke_Out_Segment(double, double, double, double) { YV_PENDING(); }
