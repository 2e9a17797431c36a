#include "base/pending.h"
#include "exchange/leader_arrow.h"

// Pending: leaders are not read yet; no leader has an arrow.
int rdwg_leader_arrow() {
  YV_PENDING();
  return yv::leader_arrow::kNone;
}
void rdwg_leader_arrow_values(double (&tip)[3], double& direction, double (&tilt)[2], double& size,
                              int& layer, int& pen, int& style, int& width) {
  YV_PENDING();
  tip[0] = tip[1] = tip[2] = 0;
  direction = tilt[0] = tilt[1] = 0;
  size = 1.0;
  layer = pen = style = width = 0;
}
