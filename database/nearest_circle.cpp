// The circle search of a pick: every shown circle, arc or ellipse whose
// outline passes within twice the pick size of the pick, measured in the
// circle's own plane (or, for a circle seen edge-on, against the segment it
// is drawn as), the nearest first and a choice among several.
#include <algorithm>
#include <cmath>
#include <utility>

#include "database/circle_plane.h"
#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/nearest_circle.h"
#include "database/nearest_entities.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "display/arc_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"

using namespace yv;
using namespace yv::nearest_circle;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEllipseFrom = 1.0e-8;  // |ratio - 1| from here on: an ellipse
constexpr double kLeastSweep = 1.0e-20;
constexpr double kNoneYet = 1.0e10;
// A projected chord this much longer than the two centre distances together
// shows the ends on opposite sides of the centre.
constexpr double kChordSlack = 1.1;

struct Candidate {
  int circle;
  double distance;
};

struct Xyz {
  double v[3] = {0.0, 0.0, 0.0};
};

// One circle as the search sees it: its points in the model and in its own
// plane (set up as transformation pair 1).
struct Circle_Shape {
  int centre = 0, start = 0, end = 0, axis = 0;
  double ratio = 1.0, radius = 0.0;
  bool full = false;
  Xyz model[3];    // centre, start, end
  Xyz c, s, e, w;  // centre, start, end and axis point in the plane
};

Xyz pointInPlane(int p) {
  Xyz q;
  Get_Point_In_Circle_Plane(p, q.v[0], q.v[1], q.v[2]);
  return q;
}

double planeDistance(const Xyz& a, const Xyz& b) {
  return Distance_2D(a.v[0], a.v[1], b.v[0], b.v[1]);
}

// False when circle n has no centre; otherwise its plane becomes pair 1.
bool loadShape(int n, Circle_Shape& k) {
  int spare = 0;
  Xyz c, s;
  Get_Circle_Geometry(n, k.centre, k.start, k.end, k.axis, spare, k.ratio, c.v[0], c.v[1], c.v[2],
                      s.v[0], s.v[1], s.v[2], k.radius);
  if (k.centre <= 0) return false;
  k.full = k.end == k.start;
  k.model[0] = c;
  k.model[1] = s;
  Get_Point_Xyz(k.end, k.model[2].v[0], k.model[2].v[1], k.model[2].v[2]);
  int status = 0;
  Set_Circle_Plane(n, status);
  k.c = pointInPlane(k.centre);
  k.s = pointInPlane(k.start);
  k.e = pointInPlane(k.end);
  // The ellipse's axis runs through its axis point, or through its start as
  // the circle drawer takes it.
  k.w = k.axis != 0 && k.axis != k.start ? pointInPlane(k.axis) : k.s;
  return true;
}

double sweepOf(const Circle_Shape& k, const Xyz& to) {
  double angle = 0.0;
  Sweep_Angle(k.s.v[0], k.s.v[1], to.v[0], to.v[1], k.c.v[0], k.c.v[1], angle);
  return angle;
}

double ellipseAngle(const Circle_Shape& k, const Xyz& p) {
  double angle = 0.0;
  Ellipse_Parameter_Angle(k.w.v[0], k.w.v[1], p.v[0], p.v[1], k.c.v[0], k.c.v[1], k.ratio, angle);
  return angle;
}

// The pick p (in the plane) against an ellipse or elliptical arc.
bool ellipseHit(const Circle_Shape& k, const Xyz& p, double reach, double& distance) {
  if (!k.full) {
    const double from = ellipseAngle(k, k.s), to = ellipseAngle(k, k.e), at = ellipseAngle(k, p);
    const bool inside = to > from ? at >= from && at <= to : at >= from || at <= to;
    if (!inside) return false;
  }
  const double d = planeDistance(p, k.c);
  const double a = planeDistance(k.w, k.c), b = k.ratio * a;
  if (d > std::max(a, b) + reach || d < std::min(a, b) - reach) return false;
  const double ax = k.w.v[0] - k.c.v[0], ay = k.w.v[1] - k.c.v[1];
  const double px = p.v[0] - k.c.v[0], py = p.v[1] - k.c.v[1];
  const double cosine = a > 0.0 && d > 0.0 ? (ax * px + ay * py) / (a * d) : 1.0;
  const double r = b / std::sqrt(1.0 - (1.0 - k.ratio * k.ratio) * cosine * cosine);
  distance = std::fabs(d - r);
  return distance <= reach;
}

// The pick p (in the plane) against a circle or arc; an arc whose ends lie
// at different distances from the centre is a spiral, its radius changing
// evenly along the sweep.
bool roundHit(const Circle_Shape& k, const Xyz& p, double reach, double& distance) {
  const double d = planeDistance(p, k.c);
  double r = k.radius;
  if (!k.full) {
    const double sweep = sweepOf(k, k.e), theta = sweepOf(k, p);
    if (sweep < kLeastSweep || theta > sweep) return false;
    r = k.radius + (planeDistance(k.e, k.c) - k.radius) * theta / sweep;
  }
  distance = std::fabs(d - r);
  return distance <= reach;
}

struct View_Point {
  double u = 0.0, v = 0.0;
};

View_Point projected(const Xyz& model) {
  View_Point q;
  View_Project_Point(model.v[0], model.v[1], model.v[2], q.u, q.v);
  return q;
}

// The point at distance r from the centre c towards (or, r negative, away
// from) the point p, all in the view.
View_Point towards(const View_Point& c, const View_Point& p, double r) {
  const double length = std::hypot(p.u - c.u, p.v - c.v);
  if (length <= 0.0) return c;
  return {c.u + r * (p.u - c.u) / length, c.v + r * (p.v - c.v) / length};
}

// The local axis point of the plane at distance R along x or y, in the view.
View_Point axisInView(const Circle_Shape& k, int axis) {
  Xyz q = k.c;
  q.v[axis] += k.radius;
  Apply_Transform_2(q.v[0], q.v[1], q.v[2]);
  return projected(q);
}

// A circle seen edge-on is drawn as a segment: the pick is measured
// against that segment in the view.
bool edgeOnHit(const Circle_Shape& k, double u, double v, double reach, double& distance) {
  const View_Point c = projected(k.model[0]), s = projected(k.model[1]), e = projected(k.model[2]);
  const double ds = std::hypot(s.u - c.u, s.v - c.v), de = std::hypot(e.u - c.u, e.v - c.v);
  const double chord = std::hypot(s.u - e.u, s.v - e.v);
  const bool opposite = chord * kChordSlack > ds + de;
  const bool halfTurn = k.full || sweepOf(k, k.e) >= kPi;
  const View_Point& farther = ds >= de ? s : e;
  const View_Point& nearer = ds >= de ? e : s;
  View_Point a = s, b = e;
  if (k.full || (halfTurn && opposite)) {
    const View_Point x = axisInView(k, 0), y = axisInView(k, 1);
    const View_Point& along =
        std::hypot(x.u - c.u, x.v - c.v) >= std::hypot(y.u - c.u, y.v - c.v) ? x : y;
    a = towards(c, along, k.radius);
    b = towards(c, along, -k.radius);
  } else if (halfTurn) {
    a = farther;
    b = towards(c, farther, -k.radius);
  } else if (!opposite) {
    a = nearer;
    b = towards(c, farther, k.radius);
  }
  const double d2 = nearest::segmentDistance2(u, v, a.u, a.v, b.u, b.v, reach);
  if (d2 < 0.0 || d2 >= reach * reach) return false;
  distance = std::sqrt(d2);
  return true;
}

// The model point of circle n on the line from its centre through the pick,
// at the distance of its start point from the centre.
void pointOnCircle(int n, double& x, double& y, double& z) {
  Circle_Shape k;
  if (!loadShape(n, k)) return;
  Xyz p{{x, y, z}};
  int edgeOn = 0;
  Pick_Onto_Plane(p.v[0], p.v[1], p.v[2], k.c.v[2], edgeOn);
  const double d = planeDistance(p, k.c);
  Xyz on = k.s;
  if (d > 0.0) {
    for (int i = 0; i < 2; ++i) on.v[i] = k.c.v[i] + k.radius * (p.v[i] - k.c.v[i]) / d;
    on.v[2] = k.c.v[2];
  }
  Apply_Transform_2(on.v[0], on.v[1], on.v[2]);
  x = on.v[0];
  y = on.v[1];
  z = on.v[2];
}

// Offers the candidates one at a time: the accepted circle, or 0 with the
// last answer (2 every one passed over, 3 or more cancelled).
int offerInTurn(const Candidate* list, int count, int& answer) {
  for (int i = 0; i < count; ++i)
    Pick_Candidate_List.w[i + 1] = entityWord(kCircleClass, list[i].circle);
  if (count > 1) Show_Message_Int(kCountMessage, count);
  for (int i = 1; i <= count; ++i) {
    Select_Output_Area(area::kDrawingArea);
    Flash_Candidate_Entities(Pick_Candidate_List.w, count, i, i, pick::kChoosePrompt, answer);
    Select_Output_Area(area::kDrawingArea);
    if (answer == pick::kAccept) return list[i - 1].circle;
    if (answer >= pick::kCancelFrom) return 0;
  }
  Window_Message(pick::kNonePickedMessage);
  return 0;
}

}  // namespace

void Find_Nearest_Circle(int& found, int& mode, double& x, double& y, double& z) {
  const double reach = 2.0 * Drawing_Scale_Common.displaySize;
  const int leaveOut = found;
  const int asked = mode;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  Candidate list[pick::kMaxCandidates];
  int count = 0, best = 0;
  double bestDistance = kNoneYet;
  int first = 0, last = 0;
  Kind_Number_Range(kCircleClass, first, last);
  for (int n = std::max(first, 1); n <= last; ++n) {
    if (n == leaveOut || Is_Entity_Hidden(kCircleClass, n) != 0) continue;
    Circle_Shape k;
    if (!loadShape(n, k)) continue;
    Xyz p{{x, y, z}};
    int edgeOn = 0;
    Pick_Onto_Plane(p.v[0], p.v[1], p.v[2], k.c.v[2], edgeOn);
    double distance = 0.0;
    bool hit = false;
    if (edgeOn != 0)
      hit = edgeOnHit(k, u, v, reach, distance);
    else if (std::fabs(k.ratio - 1.0) >= kEllipseFrom)
      hit = ellipseHit(k, p, reach, distance);
    else
      hit = roundHit(k, p, reach, distance);
    if (!hit) continue;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    list[count] = Candidate{n, distance};
    if (distance < bestDistance) {
      bestDistance = distance;
      best = count;
    }
    ++count;
  }
  mode = pick::kAccept;
  found = 0;
  if (asked == kTwoOrNot && count == 2) {
    found = kExactlyTwo;
    return;
  }
  if (asked == kCountOnly || asked == kCountOnlyToo) {
    found = -count;
    return;
  }
  if (count == 0) return;
  if (count == 1 && asked != kAlwaysAsk) {
    found = list[0].circle;
  } else {
    std::swap(list[0], list[best]);
    found = offerInTurn(list, count, mode);
  }
  if (found > 0) pointOnCircle(found, x, y, z);
}
