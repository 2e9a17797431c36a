/*
 * Measures a circle record from its points: the radius from centre to start, the sweep from start
 * round the centre to end.
 */
#include "attributes/circle_measures.h"

#include <cmath>
#include <numbers>

#include "console/point_prompts.h"
#include "database/entities.h"

void Circle_Length_Area(int n, double& length, double& area) {
  int centre = 0, start = 0, end = 0, axisPoint = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(n, centre, start, end, axisPoint, spare, ratio);
  double radius = 0.0, sweep = 0.0;
  Point_Distance(centre, start, radius);
  Arc_Angle_Of_Points(n, start, centre, end, sweep);
  const bool fullTurn = std::abs(sweep) < 1e-20;
  if (fullTurn) sweep = 2.0 * std::numbers::pi;
  // The sweep's sign is dropped: radius 2, sweep -1.5 and ratio 1 give length 3.
  length = radius * std::abs(sweep) * ratio;
  area = fullTurn && ratio == 1.0 ? std::numbers::pi * radius * radius * ratio : 0.0;
}
