/*
 * Runs the Add Arc command by picking a construction method from a table and handing it to the
 * repeat loop shared with Add Circle. A method reports through its "defined" argument, where 0
 * ends the command. It works in plane coordinates and leaves sweep and end point in
 * Circle_Construction_Common, the record shared with the circle code. The three-point method here
 * shows the path: pick points, find their plane and centre, ask for the short or long way, then
 * define the circle.
 */
#include "commands/add_arc.h"

#include "base/engine_reset.h"
#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_group_state.h"
#include "commands/circle_prompts.h"
#include "commands/circle_storing.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/point_operations.h"
#include "geometry/plane_geometry.h"

YV_ENGINE_RECORD(Add_Arc_Values_Record, Add_Arc_Values);

using namespace yv::add_arc;

namespace {

using Method = void (*)(int&);

// Methods 1 to 10 at index method - 1; any other number is method 1.
constexpr Method kMethods[kMethodCount] = {Arc_Centre_Angle,
                                           Arc_Two_Points_Radius,
                                           Arc_Three_Points,
                                           Arc_Centre_Tangent_Angle,
                                           Arc_Tangent_Point_End_Point,
                                           Arc_Tangent_Point_Radius_Angle,
                                           Arc_Two_Lines_Tangent_Point,
                                           Arc_Two_Lines_Radius,
                                           Arc_Semicircle,
                                           Arc_Two_Points_Centre};

// 3 gives index 2, Arc_Three_Points; 0 or 11 falls back to Arc_Centre_Angle, so the table is not
// read outside its bounds.
Method methodOf(int number) {
  return number >= 1 && number <= kMethodCount ? kMethods[number - 1] : kMethods[0];
}

}  // namespace

// The user's choice, 1 unless changed, is applied last: Normalise_Sweep adjusts the raw angle from
// Sweep_Angle to it.
double yv::add_arc::askedSweep(double sx, double sy, double ex, double ey, double cx, double cy) {
  int choice = 1;
  Ask_Short_Arc(choice);
  double sweep = 0.0;
  Sweep_Angle(sx, sy, ex, ey, cx, cy, sweep);
  Normalise_Sweep(choice, sweep);
  return sweep;
}

void yv::add_arc::storeEndPoint(double x, double y, double z) {
  // Converts x, y and z in place, so it has to run before the point is stored.
  Plane_Point_To_World(x, y, z);
  Store_Point(x, y, z, Circle_Construction_Common.endPoint, yv::circle_store::kPointTolerance);
}

void Add_Arc_Command() {
  // Arcs are stored on the drawing area, without centre lines.
  yv::add_circle::repeatMethod(
      methodOf(Circle_Group_State.currentMethod), [] { Select_Output_Area(1); }, 0);
}

void Arc_Three_Points(int& defined) {
  using yv::add_circle::Point3;
  // Set first, so that a cancelled pick returns 0 and ends the command.
  defined = 0;
  for (;;) {
    Window_Message(kThreePointsPrompt);
    int numbers[3] = {0, 0, 0};
    double x[3], y[3], z[3];
    int mode = -2;
    Get_N_Points(3, numbers, x, y, z, mode);
    if (mode >= yv::add_circle::kCancelled) return;
    Point3 p[3] = {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}};
    // Points that give no plane, or below no centre, lead back to the prompt instead of ending the
    // command. After this p serves as plane coordinates, as askedSweep expects.
    if (!yv::add_circle::planeOfThree(p[0], p[1], p[2])) continue;
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 1;
    double cx = 0, cy = 0;
    if (!yv::add_circle::centreOfThree(p, kNoCircleMessage, cx, cy)) continue;
    // The middle point only fixes the circle; the arc runs from the first
    // point to the last.
    g.sweep = askedSweep(p[0].x, p[0].y, p[2].x, p[2].y, cx, cy);
    // The third pick already has a point number, so it becomes the end point directly, without
    // storeEndPoint.
    g.endPoint = numbers[2];
    return yv::add_circle::defineCircle(cx, cy, 0, p[0].x, p[0].y, 0, defined);
  }
}
