// Pick mode of the curve drawer: the curve's pieces are followed as drawing
// would follow them (in the curve's plane, then back into the model and onto
// the view) and each is tested against the pick position.
#include "display/curve_pick_drawing.h"

#include <cstdlib>

#include "base/pending.h"
#include "database/nearest_entities.h"
#include "display/curve_straight_pieces.h"
#include "display/curve_transform.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

// Point p of the curve on the view as drawing puts it: from the curve's
// plane (z 0) back into the model, then projected.
void viewOfPoint(int p, double& u, double& v) {
  double x = 0.0, y = 0.0, z = 0.0;
  Get_Curve_Plane_Point(p, x, y, z);
  Apply_Transform_10(x, y, z);
  View_Project_Point(x, y, z, u, v);
}

// True once a straight piece passes the pick.
bool straightPiecesHit(int n, double reach) {
  const Pick_Mode_Drawing_Record& pick = Pick_Mode_Drawing;
  return Walk_Straight_Curve_Pieces(n, [&](int p, int q) {
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    viewOfPoint(p, u1, v1);
    viewOfPoint(q, u2, v2);
    const double d2 = nearest::segmentDistance2(pick.u, pick.v, u1, v1, u2, v2, reach);
    return d2 >= 0.0 && d2 < reach * reach;
  });
}

}  // namespace

void Draw_Curve_For_Pick(int n) {
  n = std::abs(n);
  if (Pick_Mode_Drawing.hit != 0) return;
  if (Curve_Kind(n) != curve_pick::kStraightKind) {
    YV_PENDING();
    return;
  }
  Set_Curve_Transform(n);
  const double reach = 2.0 * Drawing_Scale_Common.displaySize;
  if (straightPiecesHit(n, reach)) Pick_Mode_Drawing.hit = 1;
}
