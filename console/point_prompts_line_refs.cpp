// Line reference codes and the ends and direction of a line by number.
#include <cmath>
#include <numbers>

#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

namespace {

constexpr int kLineBand = 1500000;
constexpr int kHorizontalAngle = 3010000;
constexpr int kVerticalFrom = 3000000;
constexpr double kNoCoefficient = 1e-20;
constexpr int kAllZeroMessage = 202;

// The line through the ends of line k as the view shows it; false when
// there is no line k.
bool lineThroughEnds(int k, double& a, double& b, double& c, double& x1, double& y1) {
  if (k < 1) return false;
  int n = k, p1 = 0, p2 = 0;
  double x2 = 0, y2 = 0;
  Get_Line_Ends_In_View(n, p1, p2, x1, y1, x2, y2);
  if (n == 0) return false;
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  return true;
}

// The line of an angle code: degrees in hundredths above 3010000, folded
// into -90 .. 90.
void angleLine(int code, double& a, double& b, double& c) {
  double degrees = (code - kHorizontalAngle) / 100.0;
  if (degrees > 90.0) degrees -= 180.0;
  double sine = 0, cosine = 0;
  int exact = 0;
  Sin_Cos_Snapped(degrees * std::numbers::pi / 180.0, sine, cosine, exact);
  a = cosine;
  b = -sine;
  c = 0.0;
}

// The ends of line n; without such a line the ends are 0, the direction
// is x and the answer false.
bool endsOfLine(int n, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                double& dx, double& dy, double& dz) {
  int line = n, p1 = 0, p2 = 0;
  Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
  if (line != 0) return true;
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  dx = 1.0;
  dy = dz = 0.0;
  return false;
}

void unitDirection(double x1, double y1, double z1, double x2, double y2, double z2, double& dx,
                   double& dy, double& dz) {
  double length = 0;
  Direction_And_Length_3D(x1, y1, z1, x2, y2, z2, dx, dy, dz, length);
  Take_Vector_Error();
}

}  // namespace

void Direction_From_Code(int code, double& a, double& b, double& c, int& error) {
  error = 0;
  a = 0.0;
  b = 1.0;
  c = 0.0;
  if (code < 0) {
    error = 1;
    return;
  }
  if (code == 0 || code == kHorizontalAngle) {
    // the horizontal, as set above
  } else if (code < 2 * kLineBand) {
    double x1 = 0, y1 = 0;
    if (!lineThroughEnds(code % kLineBand, a, b, c, x1, y1)) {
      error = 1;
      return;
    }
    if (code > kLineBand) {
      const double la = a, lb = b;
      Perpendicular_Line_2D(la, lb, x1, y1, a, b, c);
    }
  } else if (code >= kVerticalFrom && code < kHorizontalAngle) {
    a = 1.0;
    b = 0.0;
  } else if (code > kHorizontalAngle) {
    angleLine(code, a, b, c);
  }
  if (std::fabs(a) < kNoCoefficient && std::fabs(b) < kNoCoefficient &&
      std::fabs(c) < kNoCoefficient) {
    Prompt_Message(kAllZeroMessage);
    error = 1;
  }
}

void Line_Direction_By_Ref(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz) {
  if (endsOfLine(n, x1, y1, z1, x2, y2, z2, dx, dy, dz))
    unitDirection(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}

void Line_Direction_In_View(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                            double& z2, double& dx, double& dy, double& dz) {
  if (!endsOfLine(n, x1, y1, z1, x2, y2, z2, dx, dy, dz)) return;
  View_Project_Point(x1, y1, z1, x1, y1);
  View_Project_Point(x2, y2, z2, x2, y2);
  z1 = z2 = 0.0;
  unitDirection(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}
