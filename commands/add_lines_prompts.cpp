/*
 * Both functions read a line's ends through Get_Line_Ends_Abs, one for a line the user picks and
 * the other for a known line number.
 */
#include "commands/add_lines_prompts.h"

#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "geometry/plane_geometry.h"

namespace yv::add_lines {

void askLine(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
             int& status) {
  Show_Message(kLinePrompt);
  Set_Pick_Layer_Mode(1);
  line = 0;
  Pick_Line(line, status);
  Set_Pick_Layer_Mode(0);
  // On this return the caller's end coordinates are not written.
  if (status >= 3 || line <= 0) return;
  int p1 = 0, p2 = 0;
  Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
}

void lineEquation(int line, double& a, double& b, double& c, int& error) {
  // Set first, so every early return reports failure.
  error = 1;
  int p1 = 0, p2 = 0;
  if (line <= 0) return;
  Get_Line_Points(line, p1, p2);
  if (p1 <= 0 || p2 <= 0) return;
  double x1, y1, z1, x2, y2, z2;
  Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
  // Height is ignored, so a line parallel to the z axis is refused too.
  if (x1 == x2 && y1 == y2) {  // no direction in the plane
    Prompt_Message(kZeroLineMessage);
    return;
  }
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  error = 0;
}

}  // namespace yv::add_lines
