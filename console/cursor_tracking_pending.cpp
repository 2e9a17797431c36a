#include "base/pending.h"
#include "console/cursor_tracking.h"
#include "console/point_input.h"

// Pending: the point input has no continuous mode yet; each position is a
// point answer of its own.
void Track_Cursor_Position(double& x, double& y, double& z, int& status) {
  YV_PENDING();
  int number = 0;
  Get_Point(number, x, y, z, status);
}
