#include "base/pending.h"
#include "console/curve_follow.h"

// Pending: no curve point is found and no drawing is placed along a line.
void Follow_Curve_Point(const double*, double, int, double*, int& status) {
  YV_PENDING();
  status = 1;
}
void Line_Transform_Setup(int, int, double, double, double, int& status) {
  YV_PENDING();
  status = 1;
}
