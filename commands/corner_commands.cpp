// Fillet, chamfer and scallop of the corner of two lines: the lines are
// reconnected from their kept ends to the new element, and with trim off
// the parts beyond it stay as lines of their own.
#include <cmath>
#include <numbers>
#include <string>

#include "base/engine_reset.h"
#include "commands/circle_construction.h"
#include "commands/circle_fillets.h"
#include "commands/circle_storing.h"
#include "commands/construction_tools.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/redraw_timing.h"
#include "graphics/text_bridges.h"

YV_ENGINE_RECORD(Corner_Options_Record, Corner_Options);

using namespace yv::corner;

namespace {

constexpr int kRealItem = 3, kCheckItem = 1;
// A real item that ends the dialog when it was changed last.
constexpr int kReportedRealItem = -kRealItem;
constexpr double kSmallest = 1e-6, kLargest = 1e12;
constexpr double kLeastAngle = 1.0, kMostAngle = 89.0;
constexpr double kPointTolerance = -0.01;

bool on(double value) { return std::lround(value) != 0; }

// The dialog's answer: 0 OK, the item that ended it, negative cancelled.
template <int N>
int optionDialog(int title, const int (&kinds)[N], const int (&labels)[N], double (&values)[N],
                 const double (&ranges)[2 * N]) {
  std::string signs[N];
  for (std::string& s : signs) s = "+-";
  int result = 0;
  Option_Dialog(title, N, kinds, labels, values, signs, 1, ranges, result);
  return result;
}

struct Corner {
  int lines[2] = {};
  int points[2][2] = {};
  double x[2][2] = {}, y[2][2] = {};
  int kept[2] = {};
  double cx = 0, cy = 0, level = 0;

  bool pick() {
    int status = 0;
    Pick_Line_Corner(lines, points, x, y, kept, cx, cy, level, status);
    return status == kPicked;
  }
  int keptPoint(int i) const { return points[i][kept[i] - 1]; }
  int otherPoint(int i) const { return points[i][2 - kept[i]]; }
  double keptX(int i) const { return x[i][kept[i] - 1]; }
  double keptY(int i) const { return y[i][kept[i] - 1]; }
  double keptLength(int i) const { return Distance_2D(keptX(i), keptY(i), cx, cy); }
  // A stored point at (px, py) of the corner's plane, on its level.
  int store(double px, double py) const {
    double z = level;
    Apply_Transform_2(px, py, z);
    int n = 0;
    Store_Point(px, py, z, n, kPointTolerance);
    return n;
  }
  // The point at distance d from the corner towards line i's kept end.
  int storeTowardsKept(int i, double d) const {
    const double l = keptLength(i);
    return store(cx + d * (keptX(i) - cx) / l, cy + d * (keptY(i) - cy) / l);
  }
  // Line i now runs from its kept end to point p; with trim off, the rest
  // beyond p stays as a line.
  void reconnect(int i, int p, bool trim) const {
    const int ends[2] = {keptPoint(i), p};
    Set_Line_End_Points(lines[i], ends);
    if (trim) return;
    const int rest[2] = {p, otherPoint(i)};
    int line = 0, status = 0;
    Add_Line(rest, line, status);
  }
};

void redrawWhenFast() {
  if (redraw_is_fast() != 0) Redraw_Picture();
}

bool filletDialog() {
  Corner_Options_Record& o = Corner_Options;
  double values[2] = {o.filletRadius, o.filletTrim};
  const int result = optionDialog(kFilletTitle, {kRealItem, kCheckItem}, {kRadiusLabel, kTrimLabel},
                                  values, {kSmallest, kLargest, 0.0, 0.0});
  yvDlgCloseOptions();
  if (result < 0) return false;
  o.filletRadius = values[0];
  o.filletTrim = values[1];
  return true;
}

// The sweep between the kept parts, seen from inside the corner.
double cornerAngle(const Corner& c) {
  double theta = 0;
  Sweep_Angle(c.keptX(0), c.keptY(0), c.keptX(1), c.keptY(1), c.cx, c.cy, theta);
  return theta > std::numbers::pi ? 2.0 * std::numbers::pi - theta : theta;
}

void filletCorner(const Corner& c, double r, bool trim) {
  const double t = std::tan(0.5 * cornerAngle(c));
  for (int i = 0; i < 2; ++i) {
    if (c.keptLength(i) * t < r) {
      Prompt_Message(kRadiusTooLarge);
      return;
    }
  }
  const double X[4] = {c.x[0][0], c.x[0][1], c.x[1][0], c.x[1][1]};
  const double Y[4] = {c.y[0][0], c.y[0][1], c.y[1][0], c.y[1][1]};
  const double sx = 0.5 * (c.keptX(0) + c.keptX(1)), sy = 0.5 * (c.keptY(0) + c.keptY(1));
  int failed = 0;
  double ex = 0, ey = 0;
  Fillet_Centre_Radius(1, X, Y, r, sx, sy, 1, failed, ex, ey, c.level);
  if (failed != 0) return;
  Circle_Construction_Common.workingPlane = 1;
  int circle = 0, reversed = 0;
  Store_Circle(yv::circle_store::kCircleRatio, circle, reversed, 0);
  if (circle == 0) return;
  int centre = 0, tangent[2] = {}, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(circle, centre, tangent[0], tangent[1], axis, spare, ratio);
  if (reversed != 0) Swap_Ints(tangent[0], tangent[1]);
  for (int i = 0; i < 2; ++i) c.reconnect(i, tangent[i], trim);
  Redraw_Circle(circle, 0);
  redrawWhenFast();
}

// The chamfer dialog until OK leaves it with no distance or angle changed
// last: a changed distance 2 gives the angle, a changed distance 1 or
// angle gives distance 2.
bool chamferDialog() {
  Corner_Options_Record& o = Corner_Options;
  double values[4] = {o.chamferDistance1, o.chamferDistance2, o.chamferAngle, o.chamferTrim};
  for (bool asking = true; asking;) {
    const int result = optionDialog(
        kChamferTitle, {kReportedRealItem, kReportedRealItem, kReportedRealItem, kCheckItem},
        {kDistance1Label, kDistance2Label, kAngleLabel, kTrimLabel}, values,
        {kSmallest, kLargest, kSmallest, kLargest, kLeastAngle, kMostAngle, 0.0, 0.0});
    if (result < 0) {
      yvDlgCloseOptions();
      return false;
    }
    if (result == 2)
      values[2] = Radians_To_Degrees(std::atan(values[1] / values[0]));
    else if (result == 1 || result == 3)
      values[1] = values[0] * std::tan(Degrees_To_Radians(values[2]));
    else
      asking = false;
  }
  yvDlgCloseOptions();
  o.chamferDistance1 = values[0];
  o.chamferDistance2 = values[1];
  o.chamferAngle = values[2];
  o.chamferTrim = values[3];
  return true;
}

void chamferCorner(const Corner& c, const double (&distance)[2], bool trim) {
  int cut[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (c.keptLength(i) < distance[i]) {
      Prompt_Message(kTooShort);
      return;
    }
    cut[i] = c.storeTowardsKept(i, distance[i]);
    c.reconnect(i, cut[i], trim);
  }
  int line = 0, status = 0;
  Add_Line(cut, line, status);
  redrawWhenFast();
}

bool scallopDialog() {
  Corner_Options_Record& o = Corner_Options;
  double values[2] = {o.scallopDistance, o.scallopTrim};
  const int result =
      optionDialog(kScallopTitle, {kRealItem, kCheckItem}, {kScallopLabel, kTrimLabel}, values,
                   {kSmallest, kLargest, 0.0, 0.0});
  yvDlgCloseOptions();
  if (result < 0) return false;
  o.scallopDistance = values[0];
  o.scallopTrim = values[1];
  return true;
}

void scallopCorner(const Corner& c, double d, bool trim) {
  const int centre = c.store(c.cx, c.cy);
  int end[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (c.keptLength(i) < d) {
      Prompt_Message(kTooShort);
      return;
    }
    end[i] = c.storeTowardsKept(i, d);
    c.reconnect(i, end[i], trim);
  }
  // The arc inside the corner: the kept parts never span more than half a
  // turn, so the short way between them is the scallop.
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(centre, end[0], end[1], 0, 0, segments, 0, circle, 1);
  redrawWhenFast();
}

}  // namespace

void Fillet_Two_Lines_Command() {
  if (!filletDialog()) return;
  for (Corner c; c.pick(); c = Corner{})
    filletCorner(c, Corner_Options.filletRadius, on(Corner_Options.filletTrim));
}

void Chamfer_Command() {
  if (!chamferDialog()) return;
  const double distance[2] = {Corner_Options.chamferDistance1, Corner_Options.chamferDistance2};
  for (Corner c; c.pick(); c = Corner{}) chamferCorner(c, distance, on(Corner_Options.chamferTrim));
}

void Scallop_Command() {
  if (!scallopDialog()) return;
  for (Corner c; c.pick(); c = Corner{})
    scallopCorner(c, Corner_Options.scallopDistance, on(Corner_Options.scallopTrim));
}
