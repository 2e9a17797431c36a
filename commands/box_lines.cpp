#include "commands/box_lines.h"

#include <cmath>
#include <utility>

#include "base/engine_reset.h"
#include "commands/line_points.h"
#include "database/multi_line_definition.h"
#include "console/cursor_digitiser.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/level_projection.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/world_coordinates.h"

YV_ENGINE_RECORD(Set_Angles_Settings, Set_Angles);

namespace {

using yv::line_points::Position;
using yv::line_points::storeWorldPoint;

constexpr int kConstraintMessage = 714, kBoxMessage = 277, kBoxNeedsAxes = 1246;
constexpr int kFirstCorner = 1054, kSecondCorner = 1055, kSameCorner = 157;
constexpr int kDigitiserMessage = 1342;
constexpr int kSetAnglesMessage = 419, kPointPrompt = 446, kNotAnEnd = 170;
constexpr int kCountPrompt = 966, kAnglePrompt = 926;
constexpr double kNoAngle = 1e-20, kAngleLimit = 1e20;
constexpr double kPi = 3.14159265358979323846;

// The pick mode that takes the cursor position without snapping.
constexpr int kFreePosition = -2;

// A corner of the box as a stored point: a free position is stored. 0 when
// the point input was ended.
int corner(int label, Position& at) {
  int number = 0, flag = 0;
  Get_Point_Keyed(label, at.x, at.y, at.z, number, flag);
  if (number <= 0) return 0;
  Get_Point_Xyz(number, at.x, at.y, at.z);
  return number;
}

Position worldOfDevice(double h, double k, double z) {
  Position p{0.0, 0.0, z};
  Device_To_World_Real(h, k, p.x, p.y);
  return p;
}

// The other two corners (world coordinates) of the box from c1 to c3, so
// that c1, c2, c3, c4 always turn the same way.
void otherCorners(bool view3D, double angle, Position c1, Position c3, Position& c2, Position& c4) {
  if (view3D && Local_Axes_On() != 0) {
    World_To_Local(c1.x, c1.y, c1.z);
    World_To_Local(c3.x, c3.y, c3.z);
    const double zm = (c1.z + c3.z) / 2.0;
    c4 = {c3.x, c1.y, zm};
    c2 = {c1.x, c3.y, zm};
    Local_To_World(c4.x, c4.y, c4.z);
    Local_To_World(c2.x, c2.y, c2.z);
    return;
  }
  double dx = 0.0, dy = 0.0;
  if (view3D) {
    const double z = -Drawing_Plane.plane[3];
    c4 = {c3.x, c1.y, z};
    c2 = {c1.x, c3.y, z};
    dx = c3.x - c1.x;
    dy = c3.y - c1.y;
  } else {
    const double zm = (c1.z + c3.z) / 2.0;
    if (std::abs(angle) >= kNoAngle) {
      double length = 0.0, phi = 0.0;
      Length_And_Angle_2D(c1.x, c1.y, c3.x, c3.y, length, phi);
      const double alpha = angle * kPi / 180.0, beta = (angle + 90.0) * kPi / 180.0;
      const double along = length * std::cos(phi - alpha), across = length * std::sin(phi - alpha);
      c2 = {c1.x + along * std::cos(alpha), c1.y + along * std::sin(alpha), zm};
      c4 = {c1.x + across * std::cos(beta), c1.y + across * std::sin(beta), zm};
      return;
    }
    if (Cursor_Digitiser_Block.digitiser != 0) {
      c4 = {c3.x, c1.y, zm};
      c2 = {c1.x, c3.y, zm};
      dx = c3.x - c1.x;
      dy = c3.y - c1.y;
    } else {
      // Square to the screen.
      double h1 = 0.0, k1 = 0.0, h2 = 0.0, k2 = 0.0;
      Model_To_Device(c1.x, c1.y, c1.z, h1, k1);
      Model_To_Device(c3.x, c3.y, c3.z, h2, k2);
      c4 = worldOfDevice(h2, k1, zm);
      c2 = worldOfDevice(h1, k2, zm);
      dx = h2 - h1;
      dy = k2 - k1;
    }
  }
  if (dx * dy > 0.0) std::swap(c2, c4);
}

// The reference line of Line at Set Angles in the local axes; false when the
// pick was ended.
struct Set_Angle_Reference {
  int points[2] = {};
  Position ends[2];
};

bool pickLevelLine(Set_Angle_Reference& r) {
  for (;;) {
    Show_Message(kSetAnglesMessage);
    Journal_Step(0);
    int line = 0, status = 0;
    Pick_Line(line, status);
    if (status >= 2 || line <= 0) return false;
    Get_Line_Ends_Abs(line, r.points[0], r.points[1], r.ends[0].x, r.ends[0].y, r.ends[0].z,
                      r.ends[1].x, r.ends[1].y, r.ends[1].z);
    for (Position& e : r.ends) World_To_Local(e.x, e.y, e.z);
    if (Check_Equal_Values(r.ends[0].z, r.ends[1].z) == 1) return true;
  }
}

// Which end (0 or 1) the picked point is; -1 when the pick was ended.
int pickPivot(const Set_Angle_Reference& r) {
  for (;;) {
    Show_Message(kPointPrompt);
    int found = 0, status = 0;
    Position p;
    Pick_Point(found, p.x, p.y, p.z, status);
    if (status > 2) return -1;
    Point_Onto_Level_In_View(p.x, p.y, p.z, r.ends[0].z);
    for (int e = 0; e < 2; ++e)
      if (p.x == r.ends[e].x && p.y == r.ends[e].y) return e;
    Prompt_Message(kNotAnEnd);
  }
}

// Lines from the pivot to each point given, until the point input is ended.
void linesToPoints(const Set_Angle_Reference& r, int pivot) {
  const double level = r.ends[0].z;
  for (;;) {
    Position p;
    int number = 0, status = 0;
    Get_Point(number, p.x, p.y, p.z, status);
    if (status > 2) return;
    Point_Onto_Level_In_View(p.x, p.y, p.z, level);
    yv::line_points::addLineBetween(r.points[pivot], yv::line_points::storeLocalPoint(p));
  }
}

// The n angles; a cancelled prompt gives it and the rest the default.
void askAngles(int n) {
  Set_Angles_Settings& s = Set_Angles;
  for (int i = 1; i <= n; ++i) {
    double angle = 0.0;
    int status = 0;
    Ask_Real(kAnglePrompt, s.defaultAngle, angle, -kAngleLimit, kAngleLimit, status);
    if (status != 0) {
      for (int j = i; j <= n; ++j) s.angles[j] = s.defaultAngle;
      return;
    }
    s.angles[i] = angle;
    s.defaultAngle = angle;
  }
}

// Lines as long as the reference, at the running sums of the angles.
void linesAtAngles(const Set_Angle_Reference& r, int pivot, int n) {
  const Position centre = r.ends[pivot], far = r.ends[1 - pivot];
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    sum += Set_Angles.angles[i];
    Position p{0.0, 0.0, centre.z};
    Rotate_Point_2D(far.x, far.y, centre.x, centre.y, sum * kPi / 180.0, p.x, p.y);
    yv::line_points::addLineBetween(r.points[pivot], yv::line_points::storeLocalPoint(p));
  }
}

}  // namespace

void Box_Command() {
  const double angle = Multi_Line_Definition.angleIncrement;
  if (angle != 0.0) Show_Message_Real(kConstraintMessage, angle);
  const bool view3D = Any_View_Is_3D(0) != 0;
  for (;;) {
    Show_Message(kBoxMessage);
    if (view3D && Local_Axes_On() == 0 && Drawing_Plane.on != 0) {
      Prompt_Message(kBoxNeedsAxes);
      break;
    }
    Journal_Step(0);
    Set_Pick_Mode(0);
    Position c1, c3;
    const int p1 = corner(kFirstCorner, c1);
    if (p1 == 0) break;
    if (!view3D && std::abs(angle) < kNoAngle) Set_Pick_Mode(kFreePosition);
    const int p3 = corner(kSecondCorner, c3);
    if (p3 == 0) break;
    if (p3 == p1) {
      Prompt_Message(kSameCorner);
      continue;
    }
    if (Cursor_Digitiser_Block.digitiser != 0) Show_Message(kDigitiserMessage);
    Position c2, c4;
    otherCorners(view3D, angle, c1, c3, c2, c4);
    const int p2 = storeWorldPoint(c2), p4 = storeWorldPoint(c4);
    Set_Aux_Style_Code(0);
    const int corners[5] = {p1, p2, p3, p4, p1};
    for (int i = 0; i < 4; ++i) yv::line_points::addLineBetween(corners[i], corners[i + 1]);
  }
  Set_Pick_Mode(0);
  Restore_Attributes();
}

void Lines_At_Set_Angles_Command() {
  for (;;) {
    Set_Angle_Reference r;
    if (!pickLevelLine(r)) return;
    const int pivot = pickPivot(r);
    if (pivot < 0) continue;
    int n = 0, status = 0;
    Ask_Int(kCountPrompt, Set_Angles.count, n, 0, yv::set_angles::kMostAngles, status);
    if (status != 0) return;
    Set_Angles.count = n;
    if (n == 0) {
      linesToPoints(r, pivot);
      continue;
    }
    askAngles(n);
    linesAtAngles(r, pivot, n);
  }
}
