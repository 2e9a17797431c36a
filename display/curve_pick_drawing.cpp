// Pick mode of the curve drawer: the curve's pieces are followed as drawing
// would follow them (in the curve's plane, then back into the model and onto
// the view) and each is tested against the pick position.
#include "display/curve_pick_drawing.h"

#include <cstdlib>

#include "base/pending.h"
#include "commands/curve_point_list.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/nearest_entities.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/curve_transform.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

// Where the pen of the walk stands, in view coordinates.
struct Pen {
  bool down = false;
  double u = 0.0, v = 0.0;
};

// Point p of the curve on the view as drawing puts it: from the curve's
// plane (z 0) back into the model, then projected.
void viewOfPoint(int p, double& u, double& v) {
  double x = 0.0, y = 0.0, z = 0.0;
  Get_Curve_Plane_Point(p, x, y, z);
  Apply_Transform_10(x, y, z);
  View_Project_Point(x, y, z, u, v);
}

// Follows the point words of curve n's chain: a change of sign between two
// point words lifts the pen. True once a piece passes the pick.
bool straightPiecesHit(int n, double reach) {
  const Pick_Mode_Drawing_Record& pick = Pick_Mode_Drawing;
  Pen pen;
  int previous = 99999;
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.curveOffset, word, next);
  // The walk is bounded by the point list's room: a damaged chain that runs
  // in a circle ends.
  for (int rows = 0; word != 0 && rows < kCurvePointListRoom; ++rows) {
    if (!Is_Point_Word(word)) {
      // Arc pieces are not drawn in pick mode yet: the pen goes up.
      YV_PENDING();
      pen.down = false;
    } else if (Point_Exists(std::abs(word)) == 0) {
      if ((word < 0) != (previous < 0)) pen.down = false;
      previous = word;
      double u = 0.0, v = 0.0;
      viewOfPoint(std::abs(word), u, v);
      if (pen.down) {
        const double d2 = nearest::segmentDistance2(pick.u, pick.v, pen.u, pen.v, u, v, reach);
        if (d2 >= 0.0 && d2 < reach * reach) return true;
      }
      pen = Pen{true, u, v};
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return false;
}

int curveKind(int n) {
  Load_Curve(n);
  int low = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], low, high);
  return low;
}

}  // namespace

void Draw_Curve_For_Pick(int n) {
  n = std::abs(n);
  if (Pick_Mode_Drawing.hit != 0) return;
  if (curveKind(n) != curve_pick::kStraightKind) {
    YV_PENDING();
    return;
  }
  Set_Curve_Transform(n);
  const double reach = 2.0 * Drawing_Scale_Common.displaySize;
  if (straightPiecesHit(n, reach)) Pick_Mode_Drawing.hit = 1;
}
