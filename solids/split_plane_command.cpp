// Surface > Options > split a plane along a line: the user picks a plain
// plane, then a line lying in it, and the plane is cut in pieces along that
// line; then the next plane, until the user cancels.
#include <cmath>

#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "solids/plane_cutting.h"
#include "solids/plane_tools.h"

namespace {

constexpr int kTitleMessage = 3009, kPickLineMessage = 419;
constexpr int kNotPlainMessage = 1208, kOpenMessage = 1215, kNotInPlaneMessage = 1207;
constexpr int kPlanePrompt = 9, kCancelledAbove = 2, kPlainPlane = 1;
constexpr double kInPlane = 0.001;
constexpr int kNotInFrame = 0, kNoLine = 0, kNoInsideTest = 0, kReport = 1;

struct Plane_Equation {
  double a = 0, b = 0, c = 0, d = 0;
  double distance(double x, double y, double z) const { return a * x + b * y + c * z + d; }
};

// The plain, closed plane the user picks (0 when cancelled).
int pickPlainPlane(Plane_Equation& plane) {
  for (;;) {
    Show_Message(kTitleMessage);
    int found = 0, mode = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kCancelledAbove || found <= 0) return 0;
    if (Plane_Kind(found) != kPlainPlane) {
      Show_Message(kNotPlainMessage);
      continue;
    }
    double fx, fy, fz, cx, cy, cz;
    int curved = 0, status = 0;
    Get_Plane_Outline(found, fx, fy, fz, cx, cy, cz, plane.a, plane.b, plane.c, plane.d, curved,
                      status);
    if (status != 0) continue;
    if (Plane_Outline_Is_Open(found)) {
      Show_Message(kOpenMessage);
      continue;
    }
    return found;
  }
}

// A line of the drawing lying in the plane, its ends in p and q; false when
// the user cancels.
bool pickLineInPlane(int n, const Plane_Equation& plane, double* p, double* q) {
  for (;;) {
    Show_Message(kPickLineMessage);
    Plane_Operation(n, yv::entity_mode::kMark);
    int line = 0, status = 0;
    Pick_Line(line, status);
    Plane_Operation(n, yv::entity_mode::kShow);
    if (line <= 0) return false;
    int a = 0, b = 0;
    Get_Line_Ends(line, a, b, p[0], p[1], p[2], q[0], q[1], q[2]);
    if (std::fabs(plane.distance(p[0], p[1], p[2])) <= kInPlane &&
        std::fabs(plane.distance(q[0], q[1], q[2])) <= kInPlane)
      return true;
    Show_Message(kNotInPlaneMessage);
  }
}

}  // namespace

void Split_Plane_By_Line_Command() {
  for (;;) {
    Plane_Equation plane;
    const int n = pickPlainPlane(plane);
    if (n == 0) return;
    double p[3], q[3];
    if (!pickLineInPlane(n, plane, p, q)) return;
    int first = 0, last = 0;
    Cut_Plane_Along_Line(n, p, q, kNotInFrame, kNoLine, first, last, kNoInsideTest, kReport);
  }
}
