#include "display/curve_crossing_drawing.h"

#include "base/pending.h"
#include "display/curve_crossings.h"
#include "display/curve_pick_drawing.h"
#include "display/curve_straight_pieces.h"
#include "display/curve_transform.h"

void Draw_Curve_Crossings(int n) {
  if (Curve_Kind(n) != yv::curve_pick::kStraightKind) {
    // Only point-to-point curves are followed yet: the others have none.
    YV_PENDING();
    return;
  }
  Walk_Straight_Curve_Pieces(n, [](int p, int q) {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    Get_Curve_Plane_Point(p, x1, y1, z1);
    Get_Curve_Plane_Point(q, x2, y2, z2);
    Record_Curve_Crossings(x1, y1, x2, y2);
    return false;
  });
}
