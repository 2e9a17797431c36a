/*
 * Both snaps turn a position on a picked line or circle into the point that makes the new line
 * perpendicular, parallel or tangent as seen from the last point. Each first stores the last
 * point, then works out the result from the entity, asking for a further point where the geometry
 * leaves the length open. Status tells the caller whether a point was found; ellipses are refused.
 * The tangent case computes in the circle's plane and transforms the result back.
 */
#include "commands/construction_snaps.h"

#include <cmath>

#include "database/circle_plane.h"
#include "console/command_code_hold.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "graphics/pen_state.h"

namespace {
using namespace yv::construction_snap;

constexpr double kLastPointTolerance = 0.01, kOnEntity = 0.01, kFartherShare = 1.01;

struct Xyz {
  double x = 0, y = 0, z = 0;
};

double distance(Xyz a, Xyz b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// The last point, stored (not drawn) so that it has a number.
Xyz storeLast(double x, double y, double z) {
  int number = 0;
  Store_Point(x, y, z, number, kLastPointTolerance);
  Xyz l{x, y, z};
  // Read back because the stored point may be one already there within the tolerance; the
  // construction then starts from its exact position.
  if (number > 0) Get_Point_Xyz(number, l.x, l.y, l.z);
  return l;
}

// A nested point with the command code held at 1; false when cancelled.
bool nestedPoint(int message, Xyz& q) {
  Show_Message(message);
  Hold_Command_Code(1);
  // The caller's input word and the command code are put back before the status is looked at, so a
  // cancelled point leaves neither changed.
  const int inputWord = Pen_State.pointInputWord;
  Pen_State.pointInputWord = 1;
  int number = 0, status = 0;
  Get_Point(number, q.x, q.y, q.z, status);
  Pen_State.pointInputWord = inputWord;
  Hold_Command_Code(-1);
  return status < 3;
}

struct Line_Ref {
  Xyz a, u;
};
Line_Ref lineRef(int line) {
  Line_Ref r;
  Xyz b;
  Line_Direction_By_Ref(line, r.a.x, r.a.y, r.a.z, b.x, b.y, b.z, r.u.x, r.u.y, r.u.z);
  return r;
}
// Relies on u being the direction of l and a a point on it; p may lie anywhere in space.
Xyz footOn(const Line_Ref& l, Xyz p) {
  Xyz f;
  Foot_Of_Perpendicular_3D(p.x, p.y, p.z, l.a.x, l.a.y, l.a.z, l.u.x, l.u.y, l.u.z, f.x, f.y, f.z);
  return f;
}

// A round circle in its own plane; false (with the message) for an ellipse.
struct Round_Circle {
  Xyz c;
  double radius = 0;
};
bool roundCircle(int n, int ellipseMessage, Round_Circle& k) {
  double ratio = 1;
  Xyz s;
  Get_Circle_Ends_Xyz(n, ratio, k.c.x, k.c.y, k.c.z, s.x, s.y, s.z, k.radius);
  // Compared exactly: any ratio other than 1 is refused. The centre and radius are filled in
  // either way.
  if (ratio != 1.0) {
    Open_Message_Window();
    Show_Message(ellipseMessage);
    return false;
  }
  return true;
}

}  // namespace

void Perpendicular_Snap(double& x, double& y, double& z, double fromX, double fromY, double fromZ,
                        int kind, int entity, int& status) {
  status = kDone;
  const Xyz l = storeLast(fromX, fromY, fromZ);
  Xyz r;
  Round_Circle k;
  if (kind == yv::kLineClass) {
    r = footOn(lineRef(entity), l);
  } else if (kind == yv::kCircleClass) {
    if (!roundCircle(entity, kPerpendicularEllipse, k)) {
      status = kFailed;
      return;
    }
    // The point of the circle on the ray from the centre through the last point: with centre
    // (0,0), radius 5 and last point (8,0) it is (5,0).
    Xyz u{l.x - k.c.x, l.y - k.c.y, l.z - k.c.z};
    Normalise_Vector_3D(u.x, u.y, u.z);
    r = {k.c.x + k.radius * u.x, k.c.y + k.radius * u.y, k.c.z + k.radius * u.z};
    const Xyz opposite{k.c.x - k.radius * u.x, k.c.y - k.radius * u.y, k.c.z - k.radius * u.z};
    if (distance(opposite, l) * kFartherShare < distance(r, l)) r = opposite;
  } else {
    status = kFailed;
    return;
  }
  if (distance(r, l) > kOnEntity) {
    x = r.x, y = r.y, z = r.z;
    return;
  }
  // The last point lies on the entity: a perpendicular raised from it.
  Open_Message_Window();
  Show_Message(kOnEntityMessage);
  // Without a raised perpendicular the snap still succeeds and gives the last point itself.
  if (Ask_Yes_No(kRaiseQuestion, 1) <= 0) {
    x = l.x, y = l.y, z = l.z;
    return;
  }
  Xyz q;
  if (!nestedPoint(kSidePrompt, q)) {
    status = kFailed;
    return;
  }
  if (kind == yv::kLineClass) {
    const Line_Ref ref = lineRef(entity);
    Xyz w;
    int flag = 0;
    Perpendicular_Direction_3D(q.x, q.y, q.z, l.x, l.y, l.z, ref.u.x, ref.u.y, ref.u.z, w.x, w.y,
                               w.z, flag);
    // Projects q onto the perpendicular, so the new line ends level with q. For a line along x, l
    // (2,0), q (5,4) and w (0,1), t is 4 and the result (2,4); an opposite w gives the same point.
    const double t = (q.x - l.x) * w.x + (q.y - l.y) * w.y + (q.z - l.z) * w.z;
    x = l.x + t * w.x, y = l.y + t * w.y, z = l.z + t * w.z;
  } else {
    // The perpendicular to a circle at its own point runs along the radius; k still holds the
    // circle read above.
    Line_Ref normal{l, {l.x - k.c.x, l.y - k.c.y, l.z - k.c.z}};
    Normalise_Vector_3D(normal.u.x, normal.u.y, normal.u.z);
    const Xyz f = footOn(normal, q);
    x = f.x, y = f.y, z = f.z;
  }
}

void Parallel_Tangent_Snap(double& x, double& y, double& z, double fromX, double fromY,
                           double fromZ, int kind, int entity, int& status) {
  status = kDone;
  const Xyz l = storeLast(fromX, fromY, fromZ);
  if (kind == yv::kLineClass) {
    double a = 0, b = 0, c = 0;
    int error = 0;
    Direction_From_Code(entity, a, b, c, error);
    if (error != 0) {
      status = kFailed;
      return;
    }
    // Replaces the picked line's constant, giving the parallel through the last point; the foot of
    // q on it sets the length.
    Line_Constant_Through_Point(a, b, l.x, l.y, c);
    Xyz q;
    if (!nestedPoint(kNextPointPrompt, q)) {
      status = kFailed;
      return;
    }
    Foot_Of_Perpendicular_2D(a, b, c, q.x, q.y, x, y);
    return;
  }
  Round_Circle k;
  if (kind != yv::kCircleClass || !roundCircle(entity, kTangentEllipse, k)) {
    status = kFailed;
    return;
  }
  // In the circle's plane.
  int planeStatus = 0;
  Set_Circle_Plane(entity, planeStatus);
  Xyz c = k.c, p = l, cursor{x, y, z};
  // The centre goes first, because its transformed z is the level onto which the cursor is
  // brought.
  Apply_Transform_1(c.x, c.y, c.z);
  Apply_Transform_1(p.x, p.y, p.z);
  Transform_Onto_Level(cursor.x, cursor.y, cursor.z, c.z);
  Apply_Transform_1(cursor.x, cursor.y, cursor.z);
  const double d = std::hypot(p.x - c.x, p.y - c.y),
               tolerance = Drawing_Scale_Common.coincidenceTolerance;
  Xyz r{0, 0, c.z};
  if (std::abs(d - k.radius) >= tolerance && d > k.radius) {
    // The tangent length comes from the right angle at the point of contact: with d 5 and radius 3
    // it is 4. A circle of that radius about the last point cuts the given one at both tangent
    // points.
    const double t = std::sqrt(d * d - k.radius * k.radius);
    double xs[2], ys[2];
    int failure = 0;
    Intersect_Circles(p.x, p.y, c.x, c.y, t, k.radius, xs[0], ys[0], xs[1], ys[1], failure);
    if (failure != 0) {
      status = kFailed;
      return;
    }
    // Of the two tangent points the one nearer the cursor is taken; the comparison serves as the
    // index, and a tie gives the first.
    const int i = std::hypot(xs[1] - cursor.x, ys[1] - cursor.y) <
                  std::hypot(xs[0] - cursor.x, ys[0] - cursor.y);
    r.x = xs[i], r.y = ys[i];
  } else if (d <= k.radius && std::abs(d - k.radius) >= tolerance) {
    Open_Message_Window();
    Show_Message(kInsideCircle);
    status = kFailed;
    return;
  } else {
    // On the circle: along the tangent at the last point.
    double a = 0, b = 0, cc = 0, ta = 0, tb = 0, tc = 0;
    // The radius through the last point, then its perpendicular there, which is the tangent.
    Line_Equation_2D(c.x, c.y, p.x, p.y, a, b, cc);
    Perpendicular_Line_2D(a, b, p.x, p.y, ta, tb, tc);
    Xyz q;
    if (!nestedPoint(kTangentExtentPrompt, q)) {
      status = kFailed;
      return;
    }
    Transform_Onto_Level(q.x, q.y, q.z, c.z);
    Apply_Transform_1(q.x, q.y, q.z);
    Foot_Of_Perpendicular_2D(ta, tb, tc, q.x, q.y, r.x, r.y);
  }
  // Leaves the circle's plane again, undoing the transformation applied to the inputs.
  Apply_Transform_2(r.x, r.y, r.z);
  x = r.x, y = r.y;
}
