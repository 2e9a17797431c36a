#include "commands/add_arc.h"

#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_group_state.h"
#include "commands/circle_prompts.h"
#include "commands/circle_storing.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "geometry/plane_geometry.h"

using namespace yv::add_arc;

namespace {

using Method = void (*)(int&);

// Methods 1 to 10 at index method - 1; any other number is method 1.
constexpr Method kMethods[kMethodCount] = {
    Arc_Method_Not_Built, Arc_Method_Not_Built, Arc_Three_Points,     Arc_Method_Not_Built,
    Arc_Method_Not_Built, Arc_Method_Not_Built, Arc_Method_Not_Built, Arc_Method_Not_Built,
    Arc_Method_Not_Built, Arc_Method_Not_Built};

Method methodOf(int number) {
  return number >= 1 && number <= kMethodCount ? kMethods[number - 1] : kMethods[0];
}

// The sweep from start to end about the centre (plane coordinates), the
// short or the long way as the user answers.
double askedSweep(double sx, double sy, double ex, double ey, double cx, double cy) {
  int choice = 1;
  Ask_Short_Arc(choice);
  double sweep = 0.0;
  Sweep_Angle(sx, sy, ex, ey, cx, cy, sweep);
  Normalise_Sweep(choice, sweep);
  return sweep;
}

}  // namespace

void Add_Arc_Command() {
  // Arcs are stored on the drawing area, without centre lines.
  yv::add_circle::repeatMethod(
      methodOf(Circle_Group_State.currentMethod), [] { Select_Output_Area(1); }, 0);
}

void Arc_Three_Points(int& defined) {
  using yv::add_circle::Point3;
  defined = 0;
  for (;;) {
    Window_Message(kThreePointsPrompt);
    int numbers[3] = {0, 0, 0};
    double x[3], y[3], z[3];
    int mode = -2;
    Get_N_Points(3, numbers, x, y, z, mode);
    if (mode >= yv::add_circle::kCancelled) return;
    Point3 p[3] = {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}};
    if (!yv::add_circle::planeOfThree(p[0], p[1], p[2])) continue;
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 1;
    double cx = 0, cy = 0;
    Circle_Centre_3_Points(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, cx, cy);
    if (cx == kNoCircleCentre) {
      Prompt_Message(kNoCircleMessage);
      continue;
    }
    // The middle point only fixes the circle; the arc runs from the first
    // point to the last.
    g.sweep = askedSweep(p[0].x, p[0].y, p[2].x, p[2].y, cx, cy);
    g.endPoint = numbers[2];
    return yv::add_circle::defineCircle(cx, cy, 0, p[0].x, p[0].y, 0, defined);
  }
}
