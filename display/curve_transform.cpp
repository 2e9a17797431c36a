// The plane frame of a curve, set from its record before it is expanded.
#include "display/curve_transform.h"

#include <cstdlib>

#include "database/curve_point_list.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/point_transform.h"

using namespace yv;

namespace {

constexpr int kAnglesFrame = 3;
using curve_plane::kToModel;
using curve_plane::kToPlane;

// The first point word of curve n's chain whose point exists, 0 when none.
// The walk is bounded by the point list's room, so a damaged chain that runs
// in a circle ends.
int firstExistingPoint(int n) {
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.curveOffset, word, next);
  for (int steps = 0; word != 0 && steps < kCurvePointListRoom; ++steps) {
    if (yv::curve_words::isPoint(word)) {
      const int p = std::abs(word);
      if (p > 0 && Point_Exists(p) == 0) return p;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return 0;
}

}  // namespace

void Set_Curve_Transform_At(double x, double y, double z) {
  const Curve_Record& r = Current.curve.rec;
  double origin[3] = {x, y, z}, spare[3] = {0.0, 0.0, 0.0};
  double angles[3];
  for (int i = 0; i < 3; ++i) angles[i] = r.dbl(curve::kAngles + 2 * i);
  int& on = transformPairOn(transform::kCurvePair);
  on = 0;
  Entity_Plane_Matrix(kAnglesFrame, origin, spare, angles, transformMatrix(kToPlane),
                      transformMatrix(kToModel), on, Transform_Stack.angleOverride);
}

void Set_Curve_Transform(int n) {
  n = std::abs(n);
  Load_Curve(n);
  double x = 0.0, y = 0.0, z = 0.0;
  const int p = firstExistingPoint(n);
  if (p > 0) Get_Point_Xyz(p, x, y, z);
  Set_Curve_Transform_At(x, y, z);
}

void Get_Curve_Plane_Point(int p, double& x, double& y, double& z) {
  Get_Point_Xyz(p, x, y, z);
  intoCurvePlane(x, y, z);
}
