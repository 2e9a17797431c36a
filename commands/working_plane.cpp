#include "commands/working_plane.h"

#include <cmath>

#include "commands/circle_construction.h"
#include "commands/circle_prompts.h"
#include "console/prompt_line.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/local_axes.h"
#include "geometry/plane_space.h"
#include "geometry/view_projection.h"

using namespace yv::working_plane;

namespace {
constexpr double kFlatZ = 0.00001;
constexpr double kCoincidence = 0.001;
constexpr int kThreePointKind = 1, kKeepKind = -1;
constexpr int kPlanePair = 2;
}  // namespace

void Set_Plane_From_Three_Points(int mode, double& x1, double& y1, double& z1, double& x2,
                                 double& y2, double& z2, double& x3, double& y3, double& z3,
                                 int& failed) {
  failed = 1;
  if (Points_Collinear_3D(x1, y1, z1, x2, y2, z2, x3, y3, z3) != 0) {
    if (mode >= kKeepPoints) Prompt_Message(kInLineMessage);
    return;
  }
  double a[3] = {x1, y1, z1}, b[3] = {x2, y2, z2}, c[3] = {x3, y3, z3};
  if (mode == kSecondSlot) {
    Entity_Plane_Matrix(kKeepKind, a, b, c, yv::transformMatrix(2 * kPlanePair - 1),
                        yv::transformMatrix(2 * kPlanePair), yv::transformPairOn(kPlanePair), 0);
  } else {
    const int kind = mode == kQuietKeep ? kKeepKind : mode;
    Entity_Plane_Matrix(kind, a, b, c, yv::transformMatrix(1), yv::transformMatrix(2),
                        yv::transformPairOn(yv::transform::kCirclePair),
                        Transform_Stack.angleOverride);
    Circle_Construction_Common.workingPlane = 1;
    if (kind == kThreePointKind) {
      x1 = a[0], y1 = a[1], z1 = a[2];
      x2 = b[0], y2 = b[1], z2 = b[2];
      x3 = c[0], y3 = c[1], z3 = c[2];
    }
  }
  failed = 0;
}

void Plane_For_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                          int& result) {
  result = kLocalPlane;
  if (std::abs(z1) > kFlatZ || std::abs(z2) > kFlatZ) Mark_Drawing_3D();
  Circle_Construction_Common.workingPlane = 0;
  double p[3] = {x1, y1, z1}, q[3] = {x2, y2, z2};
  World_To_Local(p[0], p[1], p[2]);
  World_To_Local(q[0], q[1], q[2]);
  const bool flat = std::abs(p[2]) <= kCoincidence && std::abs(q[2]) <= kCoincidence;
  if (Is_3D_Active() == 0 || flat) {
    if (flat) p[2] = q[2] = 0.0;
    x1 = p[0], y1 = p[1], z1 = p[2];
    x2 = q[0], y2 = q[1], z2 = q[2];
    return;
  }
  for (;;) {
    double x3 = 0, y3 = 0, z3 = 0;
    int cancelled = 0;
    Ask_Point_Or_Cancel(kThirdPointMessage, x3, y3, z3, cancelled);
    if (cancelled != 0) {
      result = kThirdPointCancelled;
      return;
    }
    double a[3] = {x1, y1, z1}, b[3] = {x2, y2, z2};
    int failed = 0;
    Set_Plane_From_Three_Points(kIntoPlane, a[0], a[1], a[2], b[0], b[1], b[2], x3, y3, z3, failed);
    if (failed == 0) {
      x1 = a[0], y1 = a[1], z1 = a[2];
      x2 = b[0], y2 = b[1], z2 = b[2];
      result = kThirdPointPlane;
      return;
    }
  }
}
