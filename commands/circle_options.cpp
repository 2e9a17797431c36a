// Circle > Options: a regular polygon on a circle and points dividing it
// into equal parts, and the routing of the menu's options.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "commands/circle_edits.h"
#include "database/circle_plane.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "gui/command_path.h"

// The two commands hand fields of this record to partsDialog by reference, so accepted values are
// written here and offered by the next dialog.
YV_ENGINE_RECORD(Circle_Edit_Options_Record, Circle_Edit_Options);

using namespace yv::circle_edit;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kCheckBox = 1, kWholeNumber = 2;
constexpr int kLastGoodStatus = 2;
constexpr double kPointTolerance = -0.01;

// The circle the user points at; false when the pick ended.
bool pickCircle(int& circle) {
  circle = 0;
  int key = 0;
  double x = 0, y = 0, z = 0;
  Pick_Circle_Option(circle, key, x, y, z);
  return key <= kLastGoodStatus && circle > 0;
}

bool partsDialog(int title, int firstLabel, double& flag, double& count) {
  // The dialog edits a copy, so a negative result leaves flag and count as they were.
  double values[2] = {flag, count};
  const double ranges[4] = {0, 0, kFewestParts, kMostParts};
  if (twoItemDialog(title, {kCheckBox, kWholeNumber}, {firstLabel, kCountLabel}, values, ranges) <
      0)
    return false;
  flag = values[0];
  count = values[1];
  return true;
}

}  // namespace

int yv::circle_edit::twoItemDialog(int title, const int (&kinds)[2], const int (&labels)[2],
                                   double (&values)[2], const double (&ranges)[4]) {
  std::string codes[2] = {"+-", "+-"};
  int result = 0;
  Option_Dialog(title, 2, kinds, labels, values, codes, 1, ranges, result);
  return result;
}

// Coordinates come by value and are turned from plane to world here, so the circle's plane has to
// be set before the call and the caller's own values stay in the plane.
int yv::circle_edit::storedPlanePoint(double x, double y, double z) {
  Apply_Transform_2(x, y, z);
  int n = 0;
  Store_Point(x, y, z, n, kPointTolerance);
  return n;
}

void yv::circle_edit::joinPoints(int from, int to) {
  const int points[2] = {from, to};
  int line = 0, status = 0;
  Add_Line(points, line, status);
}

void Circle_Options_Group() {
  for (;;) {
    int option = 0, status = 0;
    yvTakeMenuOption(option, status);
    if (status > kLastGoodStatus) return;
    // An option that is neither polygon nor segment goes to the trim command, with 2 for the
    // alternate form and 1 otherwise.
    if (option == kPolygonOption)
      Circle_Polygon_Command();
    else if (option == kSegmentOption)
      Circle_Segment_Command();
    else
      Trim_Lines_To_Circle(option == kTrimAlternateOption ? 2 : 1);
  }
}

void Circle_Polygon_Command() {
  Circle_Edit_Options_Record& o = Circle_Edit_Options;
  if (!partsDialog(kPolygonTitle, kOnCircleLabel, o.polygonOnCircle, o.polygonSides)) return;
  // The dialog returns doubles; rounding keeps 5.9999 as 6 sides where a plain cast would give 5.
  const int sides = static_cast<int>(std::lround(o.polygonSides));
  const bool onCircle = std::lround(o.polygonOnCircle) != 0;
  int circle = 0;
  while (pickCircle(circle)) {
    Journal_Step(0);
    Window_Message(kPolygonPointPrompt);
    double px = 0, py = 0, pz = 0;
    int number = 0, status = 0;
    Get_Point(number, px, py, pz, status);
    // Ending the point prompt skips this circle only and returns to the pick, where the command
    // itself is ended.
    if (status > kLastGoodStatus) continue;
    double ratio = 0, c[3], s[3], radius = 0;
    Get_Circle_Ends_Xyz(circle, ratio, c[0], c[1], c[2], s[0], s[1], s[2], radius);
    int planeStatus = 0;
    // The plane must be set before the transforms that follow, which bring centre, start and the
    // shown point into it.
    Set_Circle_Plane(circle, planeStatus);
    Apply_Transform_1(c[0], c[1], c[2]);
    Apply_Transform_1(s[0], s[1], s[2]);
    Transform_Onto_Level(px, py, pz, c[2]);
    // The first vertex's direction from the centre: towards the point, or
    // the start when the point is the centre.
    double angle = std::atan2(py - c[1], px - c[0]);
    if (std::hypot(px - c[0], py - c[1]) == 0.0) angle = std::atan2(s[1] - c[1], s[0] - c[0]);
    const double step = 2.0 * kPi / sides;
    double vertexRadius = radius;
    if (!onCircle) {
      // The sides touch the circle at P and the points a step further on.
      vertexRadius = radius / std::cos(step / 2.0);
      angle += step / 2.0;
    }
    auto vertex = [&](int k) {
      const double a = angle + k * step;
      return storedPlanePoint(c[0] + vertexRadius * std::cos(a), c[1] + vertexRadius * std::sin(a),
                              c[2]);
    };
    const int first = vertex(0);
    int previous = first;
    for (int k = 1; k <= sides; ++k) {
      // The last side goes back to the stored first vertex, so the polygon closes without a second
      // point in the same place. With 4 sides, k = 1 to 3 store vertices and k = 4 reuses the
      // first.
      const int next = k == sides ? first : vertex(k);
      joinPoints(previous, next);
      previous = next;
    }
  }
}

void Circle_Segment_Command() {
  Circle_Edit_Options_Record& o = Circle_Edit_Options;
  if (!partsDialog(kSegmentTitle, kJoinLabel, o.segmentJoin, o.segmentParts)) return;
  const int parts = static_cast<int>(std::lround(o.segmentParts));
  const bool join = std::lround(o.segmentJoin) != 0;
  int circle = 0;
  while (pickCircle(circle)) {
    Journal_Step(0);
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 0, c[3], s[3], radius = 0;
    Get_Circle_Geometry(circle, centre, start, end, axis, spare, ratio, c[0], c[1], c[2], s[0],
                        s[1], s[2], radius);
    int planeStatus = 0;
    Set_Circle_Plane(circle, planeStatus);
    Apply_Transform_1(c[0], c[1], c[2]);
    Apply_Transform_1(s[0], s[1], s[2]);
    // An entity with no end point, or with its end at its start, is divided over the full turn;
    // otherwise the sweep is the arc's own angle.
    const bool full = end == 0 || end == start;
    double sweep = 2.0 * kPi;
    if (!full) Arc_Angle_Of_Points(circle, start, centre, end, sweep);
    const double step = sweep / parts;
    // Radius and starting angle are measured from the transformed centre and start, so the
    // divisions run on from the entity's start point in its plane.
    const double r = std::hypot(s[0] - c[0], s[1] - c[1]);
    const double a0 = std::atan2(s[1] - c[1], s[0] - c[0]);
    int previous = start;
    for (int k = 1; k <= parts; ++k) {
      const double a = a0 + k * step;
      // Only the inner divisions are stored; the last one is the existing end point, or the start
      // of a full circle. Four parts of a full circle store points one, two and three quarters of
      // the way round.
      const int next = k < parts
                           ? storedPlanePoint(c[0] + r * std::cos(a), c[1] + r * std::sin(a), c[2])
                           : (full ? start : end);
      // Without joining, the loop leaves just the division points.
      if (join) joinPoints(previous, next);
      previous = next;
    }
  }
}
