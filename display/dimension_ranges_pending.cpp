#include "base/pending.h"
#include "display/dimension_ranges.h"

// Pending: dimensions are not drawn yet.
void Draw_Dimension(int /*first*/, int /*last*/, int& status) {
  YV_PENDING();
  status = 0;
}
