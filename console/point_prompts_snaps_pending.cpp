#include "base/pending.h"
#include "console/point_prompts.h"

// Pending: the snap searches on symbols and curves.
void Symbol_Snap_Point(int, double&, double&, double&, int& number) {
  YV_PENDING();
  number = 0;
}

void Line_Curve_Intersection(int, double& x1, double& y1, double& z1, double& x2, double& y2,
                             double& z2, int, double&, double&, double&, int& failed) {
  YV_PENDING();
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  failed = 1;
}

void Circle_Curve_Intersection(double, double, double, double, int, double&, double&, double&,
                               int& failed) {
  YV_PENDING();
  failed = 1;
}
