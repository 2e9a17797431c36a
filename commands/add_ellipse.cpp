// Add Ellipse: a full ellipse from its centre and one axis end, or from the
// two ends of its major axis, with the axis ratio typed or given by a point
// on the minor axis.
#include <cmath>

#include "commands/add_arc.h"
#include "commands/circle_storing.h"
#include "database/circle_record.h"
#include "console/option_lists.h"
#include "console/point_angles.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/local_axes.h"
#include "geometry/plane_space.h"

namespace {

constexpr int kMethodTitle = 264, kFirstMethod = 3312, kMethodCount = 2;
constexpr int kByCentre = 1, kByMajorAxis = 2;
constexpr int kCentrePrompt = 1051, kAxisEndPrompt = 1052, kOtherEndPrompt = 1053;
constexpr int kRatioHeading = 799, kRatioHint = 992, kRatioPrompt = 1002;
constexpr int kMinorAxisPrompt = 513, kNotRightAngleMessage = 168, kExchangedMessage = 140;
constexpr double kSmallestRatio = 0.01, kLargestRatio = 1.0;
constexpr int kLastGoodStatus = 2;
constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;

struct Keyed_Point {
  double x = 0, y = 0, z = 0;
  int number = 0;
};

bool keyedPoint(int message, Keyed_Point& p) {
  int flag = 0;
  Get_Point_Keyed(message, p.x, p.y, p.z, p.number, flag);
  return p.number > 0;
}

double distance(const Keyed_Point& a, const Keyed_Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The minor-axis point, at right angles to the axis end about the centre:
// the axis ratio, and the start point exchanged for it when the minor axis
// was the longer. False when the user ended the command.
bool ratioFromMinorAxis(const Keyed_Point& centre, Keyed_Point& start, double& ratio) {
  for (;;) {
    Window_Message(kMinorAxisPrompt);
    Keyed_Point p;
    int status = 0;
    Pick_Point(p.number, p.x, p.y, p.z, status);
    if (status > kLastGoodStatus) return false;
    double angle = 0.0;
    Angle_At_Point(start.number, centre.number, p.number, angle);
    const long degrees = std::lround(angle * kDegreesPerRadian);
    if (degrees != 90 && degrees != 270) {
      Prompt_Message(kNotRightAngleMessage);
      continue;
    }
    ratio = distance(p, centre) / distance(start, centre);
    if (ratio > 1.0) {
      Prompt_Message(kExchangedMessage);
      ratio = 1.0 / ratio;
      start = p;
    }
    return true;
  }
}

}  // namespace

void Add_Ellipse_Command() {
  Circle_Construction_Record& g = Circle_Construction_Common;
  for (;;) {
    Journal_Step(0);
    int choice = 0, kind = 0;
    Choose_Option(choice, kFirstMethod, kMethodCount, kind, kMethodTitle);
    if (kind > kLastGoodStatus || choice == 0) return;
    for (int i = 0; i < 3; ++i) g.centre[i] = g.start[i] = 0.0;
    g.sweep = g.spare = 0.0;
    Keyed_Point centre, start;
    if (choice == kByCentre && !keyedPoint(kCentrePrompt, centre)) return;
    if (!keyedPoint(kAxisEndPrompt, start)) return;
    if (choice == kByMajorAxis) {
      Keyed_Point other;
      if (!keyedPoint(kOtherEndPrompt, other)) return;
      centre.x = (start.x + other.x) / 2;
      centre.y = (start.y + other.y) / 2;
      centre.z = (start.z + other.z) / 2;
      // A point of its own, never merged with one already there.
      double x = centre.x, y = centre.y;
      Store_Point(x, y, centre.z, centre.number, 0.0);
    }
    double cx = centre.x, cy = centre.y, cz = centre.z;
    double sx = start.x, sy = start.y, sz = start.z;
    World_To_Local(cx, cy, cz);
    World_To_Local(sx, sy, sz);
    if (Check_Equal_Values_Alt(cz, sz) == 0) continue;
    g.sweep = 0.0;
    g.endPoint = 0;
    Open_Message_Window();
    Window_Message(kRatioHeading);
    Window_Message(kRatioHint);
    double& remembered = Add_Arc_Values.ellipseRatio;
    double ratio = remembered;
    int status = 0;
    Ask_Real(kRatioPrompt, remembered, ratio, kSmallestRatio, kLargestRatio, status);
    if (status == 0) {
      remembered = ratio;
    } else if (!ratioFromMinorAxis(centre, start, ratio)) {
      return;
    }
    g.centre[0] = centre.x, g.centre[1] = centre.y, g.centre[2] = centre.z;
    g.start[0] = start.x, g.start[1] = start.y, g.start[2] = start.z;
    g.workingPlane = 0;
    int circle = 0, reversed = 0;
    Store_Circle(static_cast<int>(std::lround(ratio * yv::circle::kRatioScale)), circle, reversed,
                 1);
  }
}
