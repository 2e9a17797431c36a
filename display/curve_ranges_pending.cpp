#include "base/pending.h"
#include "display/curve_ranges.h"

// Pending: curves are not drawn yet.
void Draw_Curve_Range(int /*first*/, int /*last*/, int& status) {
  YV_PENDING();
  status = 0;
}
