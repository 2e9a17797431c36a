/*
 * Turns a centre, a start and an optional end into a stored circle or arc with its points,
 * references, plane angles and attributes. Store_Circle and Add_Arc_Centre_Ends prepare the input
 * in different ways and both hand it to Store_Circle_Record, which writes through the shared
 * Current buffer. Coordinates must be in world terms by then, so an area built in a plane goes
 * through Construction_To_World first. Storing an arc sets the transform pair to that arc's plane,
 * so conversions that need the earlier pair have to come before it.
 */
#include "commands/circle_storing.h"

#include <cmath>

#include "commands/centre_lines.h"
#include "commands/circle_group_state.h"
#include "database/circle_plane.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"

using namespace yv::circle_store;

namespace {

constexpr double kPi = 3.141592653589793;

int storedPoint(const double* p) {
  double x = p[0], y = p[1];
  int n = 0;
  Store_Point(x, y, p[2], n, kPointTolerance);
  return n;
}

// After an arc is stored: when its anticlockwise sweep in its own plane is
// not the one asked for, its ends are exchanged.
void runAnticlockwise(Circle_Construction_Record& g, int circle, int endPoint, int& reversed) {
  int status = 0;
  Set_Circle_Plane(circle, status);
  double e[3];
  Get_Point_Xyz(endPoint, e[0], e[1], e[2]);
  Apply_Transform_1(e[0], e[1], e[2]);
  Apply_Transform_1(g.centre[0], g.centre[1], g.centre[2]);
  Apply_Transform_1(g.start[0], g.start[1], g.start[2]);
  double s = 0.0;
  Sweep_Angle(g.start[0], g.start[1], e[0], e[1], g.centre[0], g.centre[1], s);
  // Only the sizes are compared: an asked sweep of -1.571 against a measured 4.712 differs by
  // 3.141, so the ends are exchanged, while a half circle measures 3.142 either way and is left
  // alone.
  if (std::abs(std::abs(s) - std::abs(g.sweep)) <= kExchangeAngle) return;
  Load_Circle(circle);
  Circle_Record& r = Current.circle.rec;
  std::swap(r.w[yv::circle::kStart], r.w[yv::circle::kEnd]);
  // A circle's axis word names its end point.
  if (r.w[yv::circle::kRatio] == kCircleRatio) r.w[yv::circle::kAxisPoint] = r.w[yv::circle::kEnd];
  Put_Circle(circle);
  reversed = 1;
}

// The angles (degrees, in the order the plane builder takes them) that turn
// the drawing plane's normal onto n: one of the few candidates that the
// rotations about z and x can give, the one that reproduces n best.
void anglesOfNormal(const double* n, double* angles) {
  angles[0] = angles[1] = angles[2] = 0.0;
  // The clamp keeps a component such as 1.0000000002, left by rounding, from making acos return
  // NaN.
  const double tilt = std::acos(std::clamp(n[2], -1.0, 1.0)) * 180.0 / kPi;
  const double heading = std::atan2(n[1], n[0]) * 180.0 / kPi;
  const double turns[4] = {heading + 90.0, heading - 90.0, -heading - 90.0, -heading + 90.0};
  double best = 1e300;
  for (double t : {tilt, -tilt}) {
    for (double a : turns) {
      double m[16];
      Build_Transform_Matrix(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, a, t, 0.0, m);
      const double d = std::hypot(m[2] - n[0], m[6] - n[1], m[10] - n[2]);
      if (d < best - 1e-12) {
        best = d;
        // remainder brings the turn into -180 to 180: for n = (-1, 0, 0) the heading is 180, and
        // the first turn, 270, would be recorded as -90. Without tilt a turn about z does not move
        // the normal, so it is written as 0.
        angles[0] = std::abs(t) < 1e-12 ? 0.0 : std::remainder(a, 360.0);
        angles[1] = t;
      }
    }
  }
  if (std::abs(angles[1]) < 1e-12) angles[0] = angles[1] = 0.0;
}

}  // namespace

// Adds or takes one full turn, which also flips the sign: mode 1 makes 4.712 into -1.571, and mode
// 0 makes 1.571 into -4.712. A sweep of 0 in mode 0 becomes a full turn.
void Normalise_Sweep(int mode, double& sweep) {
  const double size = std::abs(sweep);
  const bool shift = mode >= 1 ? size > kPi : size < kPi;
  if (shift) sweep += sweep > 0.0 ? -2.0 * kPi : 2.0 * kPi;
}

void Current_Circle_Sides(int& value) { value = Circle_Group_State.segments; }

void Circle_Plane_Angles(double* angles) {
  if (Circle_Construction_Common.workingPlane != 0 &&
      yv::transformPairOn(yv::transform::kCirclePair) != 0) {
    const double* m = yv::transformMatrix(2);
    double n[3] = {m[2], m[6], m[10]};
    const double length = std::hypot(n[0], n[1], n[2]);
    if (length > 0.0) {
      // anglesOfNormal takes the arc cosine of the z component, so any scale in the matrix has to
      // be divided out first.
      for (double& v : n) v /= length;
      anglesOfNormal(n, angles);
      return;
    }
  }
  angles[0] = angles[1] = angles[2] = 0.0;
  Local_Axes_Angles(0, angles[0], angles[1], angles[2]);
}

void Plane_Point_To_World(double& x, double& y, double& z) {
  if (Circle_Construction_Common.workingPlane != 0)
    Apply_Transform_2(x, y, z);
  else
    Local_To_World(x, y, z);
}

// Converts in place, so a second call would transform the points again. The end point is held as a
// point number and needs no conversion.
void Construction_To_World() {
  Circle_Construction_Record& g = Circle_Construction_Common;
  Plane_Point_To_World(g.centre[0], g.centre[1], g.centre[2]);
  Plane_Point_To_World(g.start[0], g.start[1], g.start[2]);
}

void Store_Circle_Record(Circle_Construction_Record& geometry, int& endPoint, int axisPoint,
                         int ratioWord, int& segments, int& word7, int& circle, int& reversed,
                         int kind) {
  reversed = 0;
  circle = 0;
  // The points are stored before the check, so that a centre and start within the merge tolerance
  // show up as one number and a circle without radius is refused.
  const int centre = storedPoint(geometry.centre);
  const int start = storedPoint(geometry.start);
  if (centre == start) {
    Prompt_Message(kSamePointsMessage);
    return;
  }
  int failed = 0;
  New_Circle_Numbers(1, failed, circle);
  if (failed != 0 || circle <= 0) {
    circle = 0;
    return;
  }
  // Recorded before endPoint is overwritten, because afterwards a full circle also has a nonzero
  // end.
  const bool arc = endPoint != 0;
  if (!arc) endPoint = start;
  Add_Arc_Ref_To_Points(centre, start, endPoint, circle);
  Load_Circle(circle);
  Circle_Record& r = Current.circle.rec;
  r.zero(0, yv::circle::kWords);
  r.w[yv::circle::kCentre] = centre;
  r.w[yv::circle::kStart] = start;
  r.w[yv::circle::kEnd] = endPoint;
  r.w[yv::circle::kRatio] = ratioWord;
  if (ratioWord == kCircleRatio) {
    r.w[yv::circle::kAxisPoint] = endPoint;
  } else {
    r.w[yv::circle::kAxisPoint] = axisPoint < 1 ? start : axisPoint;
    // The start already has its reference from Add_Arc_Ref_To_Points, so only a separately given
    // axis point gets one here.
    if (axisPoint >= 1) Add_Circle_Ref_To_Point(axisPoint, circle);
  }
  double angles[3];
  Circle_Plane_Angles(angles);
  for (int i = 0; i < 3; ++i) r.setDbl(yv::circle::kAngles + 2 * i, angles[i]);
  Current_Circle_Sides(segments);
  int style = 0, layerWord = 0;
  Current_Attribute_Word(style, layerWord);
  Set_Layer_Field(layerWord, Current_Layer());
  Set_Attribute_Kind(layerWord, kind);
  r.w[yv::circle::kStyle] = style;
  r.w[yv::circle::kLayer] = layerWord;
  word7 = segments & 0xFFFF;
  r.w[yv::circle::kResolution] = word7;
  r.resetExtents(yv::circle::kExtents);
  Put_Circle(circle);
  // Needs the stored record, since Set_Circle_Plane is given just the circle number. The journal
  // entry comes after any exchange of ends.
  if (arc) runAnticlockwise(geometry, circle, endPoint, reversed);
  Put_Circle_J(circle, 0);
}

void Store_Circle(int ratioWord, int& circle, int& reversed, int centreLines) {
  Circle_Group_State.ratioWord = ratioWord;
  int segments = 0, word7 = 0;
  // The area's endPoint goes in by reference and holds the start's number after a full circle. It
  // must be set back to 0 before the next full circle, or that one would be taken for an arc.
  Store_Circle_Record(Circle_Construction_Common, Circle_Construction_Common.endPoint, 0, ratioWord,
                      segments, word7, circle, reversed, 0);
  if (circle == 0) return;
  Set_Pen_Colour(0);
  Redraw_Circle(circle, 0);
  if (centreLines != 0 && Circle_Group_State.centreLineMode != 0) Draw_Centre_Lines();
}

void Add_Arc_Centre_Ends(int centre, int start, int end, int axisPoint, int /*reserved*/,
                         int& segments, int ratioWord, int& circle, int sweepMode) {
  Circle_Group_State.ratioWord = yv::circle_store::kCircleRatio;
  Circle_Construction_Record& g = Circle_Construction_Common;
  double e[3];
  Get_Point_Xyz(centre, g.centre[0], g.centre[1], g.centre[2]);
  Get_Point_Xyz(start, g.start[0], g.start[1], g.start[2]);
  Get_Point_Xyz(end, e[0], e[1], e[2]);
  double sweep = 0.0;
  Angle_Between_Segments(g.start[0], g.start[1], g.start[2], g.centre[0], g.centre[1], g.centre[2],
                         e[0], e[1], e[2], sweep);
  if (sweepMode > 0) Normalise_Sweep(1, sweep);
  g.sweep = sweep;
  int endPoint = end, word7 = 0, reversed = 0;
  Store_Circle_Record(g, endPoint, axisPoint, ratioWord == 0 ? kCircleRatio : ratioWord, segments,
                      word7, circle, reversed, 0);
  if (circle == 0) return;
  // The angles are replaced after the record is stored, so the test of the arc's direction has
  // already run with those from Circle_Plane_Angles.
  if (sweepMode < 0) {
    Load_Circle(circle);
    for (int i = 0; i < 3; ++i)
      Current.circle.rec.setDbl(yv::circle::kAngles + 2 * i, Current.symbol.rec.dbl(22 + 2 * i));
    Put_Circle(circle);
  }
  Set_Pen_Colour(0);
  Redraw_Circle(circle, 0);
}
