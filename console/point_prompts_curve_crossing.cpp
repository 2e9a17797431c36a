// The crossings of a line or a circle with a curve: the curve is drawn with
// the crossing collection on, in its own plane (or in the view for the kinds
// drawn there), and the crossing nearest the position, or the one the user
// points at, is the result.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/point_prompts.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "display/curve_crossings.h"
#include "display/curve_points.h"
#include "display/curve_transform.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/view_points.h"
#include "geometry/view_projection.h"
#include "graphics/point_markers.h"
#include "graphics/point_wrappers.h"

namespace {

using namespace yv::curve_crossings;

constexpr int kCancelled = 3;
constexpr int kChoosePrompt = 409;
constexpr int kCrossingMarker = 5;

// Where a curve is intersected: its own plane (the curve's level is the
// plane's z), or the view for the kinds drawn in view coordinates.
struct Curve_Frame {
  bool view = false;
  double level = 0.0;
  void toFrame(double& x, double& y, double& z) const {
    if (view)
      View_Transform_Point(x, y, z);
    else
      Apply_Transform_9(x, y, z);
  }
  void toModel(double& x, double& y, double& z) const {
    if (view)
      View_Point_To_Model(x, y, z);
    else
      Apply_Transform_10(x, y, z);
  }
  // A point must lie on the curve's level to meet it in its plane.
  bool onLevel(double z) const { return view || Check_Equal_Values(z, level) != 0; }
};

// The first existing point of curve n, in its frame (false when none).
bool firstCurvePoint(int n, const Curve_Frame& frame, double& x, double& y, double& z) {
  for (int word : yv::chainWords(n + Chains.curveOffset)) {
    if (!Is_Point_Word(word) || Point_Exists(std::abs(word)) != 0) continue;
    Get_Point_Xyz(std::abs(word), x, y, z);
    frame.toFrame(x, y, z);
    return true;
  }
  return false;
}

Curve_Frame enterCurveFrame(int curve) {
  Curve_Frame frame;
  const int kind = Curve_Kind(curve);
  frame.view = kind < -1 || (kind >= 6 && kind <= 10);
  if (!frame.view) {
    Set_Curve_Transform(curve);
    double x = 0, y = 0, z = 0;
    if (firstCurvePoint(curve, frame, x, y, z)) frame.level = z;
  }
  return frame;
}

// Draws the curve with the collection set up as given and returns the
// crossings found.
void collectCrossings(int curve, const Curve_Frame& frame, Curve_Crossing_Collection_Record setup,
                      std::vector<double>& xs, std::vector<double>& ys) {
  setup.tolerance = Drawing_Scale_Common.coincidenceTolerance;
  setup.viewCoordinates = frame.view ? 1 : 0;
  setup.count = 0;
  Curve_Crossing_Collection = setup;
  Redraw_Curve(curve, 0);
  const Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  xs.assign(c.x, c.x + c.count);
  ys.assign(c.y, c.y + c.count);
  Curve_Crossing_Collection = Curve_Crossing_Collection_Record{};
}

int nearestTo(const std::vector<double>& xs, const std::vector<double>& ys, double px, double py) {
  int index = 1;
  double distance = 0;
  Nearest_Point_2D(static_cast<int>(xs.size()), xs.data(), ys.data(), px, py, index, distance);
  return index - 1;
}

// Every crossing marked (or unmarked again) in every view.
void markCrossings(const Curve_Frame& frame, const std::vector<double>& xs,
                   const std::vector<double>& ys) {
  for (std::size_t i = 0; i < xs.size(); ++i) {
    double x = xs[i], y = ys[i], z = frame.level;
    frame.toModel(x, y, z);
    Mark_Point_All_Views(kCrossingMarker, x, y);
  }
}

// The user points at one of several crossings; -1 when cancelled.
int crossingPointedAt(const Curve_Frame& frame, const std::vector<double>& xs,
                      const std::vector<double>& ys) {
  markCrossings(frame, xs, ys);
  Window_Message(kChoosePrompt);
  double rx = 0, ry = 0, rz = 0;
  int key = 0;
  Get_Point_And_Key(rx, ry, rz, key);
  markCrossings(frame, xs, ys);
  if (key >= kCancelled) return -1;
  frame.toFrame(rx, ry, rz);
  return nearestTo(xs, ys, rx, ry);
}

void takeCrossing(const Curve_Frame& frame, const std::vector<double>& xs,
                  const std::vector<double>& ys, int i, double& x, double& y, double& z) {
  x = xs[static_cast<std::size_t>(i)];
  y = ys[static_cast<std::size_t>(i)];
  z = frame.level;
  frame.toModel(x, y, z);
}

}  // namespace

void Line_Curve_Intersection(int line, double& x1, double& y1, double& z1, double& x2, double& y2,
                             double& z2, int curve, double& x, double& y, double& z, int& failed) {
  failed = 1;
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  const Curve_Frame frame = enterCurveFrame(curve);
  double px = x, py = y, pz = z;
  frame.toFrame(px, py, pz);
  int n = std::abs(line);
  Get_Line_End_Coords(n, x1, y1, z1, x2, y2, z2);
  if (n == 0) return;
  double e[6] = {x1, y1, z1, x2, y2, z2};
  frame.toFrame(e[0], e[1], e[2]);
  frame.toFrame(e[3], e[4], e[5]);
  if (!frame.onLevel(e[2]) || !frame.onLevel(e[5])) return;
  Curve_Crossing_Collection_Record setup;
  setup.mode = kLine;
  Line_Equation_2D(e[0], e[1], e[3], e[4], setup.a, setup.b, setup.c);
  std::vector<double> xs, ys;
  collectCrossings(curve, frame, setup, xs, ys);
  if (xs.empty()) return;
  int taken = 0;
  if (xs.size() > 1) {
    taken = line < 0 ? nearestTo(xs, ys, px, py) : crossingPointedAt(frame, xs, ys);
    if (taken < 0) return;
  }
  takeCrossing(frame, xs, ys, taken, x, y, z);
  failed = 0;
}

void Circle_Curve_Intersection(double cx, double cy, double cz, double radius, int curve, double& x,
                               double& y, double& z, int& failed) {
  failed = 1;
  Load_Curve(curve);
  const Curve_Frame frame = enterCurveFrame(curve);
  double px = x, py = y, pz = z;
  frame.toFrame(px, py, pz);
  frame.toFrame(cx, cy, cz);
  if (!frame.onLevel(cz)) return;
  Curve_Crossing_Collection_Record setup;
  setup.mode = kCircle;
  setup.centreX = cx;
  setup.centreY = cy;
  setup.radius = radius;
  double fx = 0, fy = 0, fz = 0;
  if (firstCurvePoint(curve, frame, fx, fy, fz)) setup.side = std::hypot(fx - cx, fy - cy) - radius;
  std::vector<double> xs, ys;
  collectCrossings(curve, frame, setup, xs, ys);
  if (xs.empty()) return;
  takeCrossing(frame, xs, ys, nearestTo(xs, ys, px, py), x, y, z);
  failed = 0;
}
