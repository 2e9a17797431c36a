/*
 * Reads two stored points and steps from the first along the line joining them.
 */
#include "geometry/point_at_distance.h"

#include "database/point_store.h"
#include "geometry/space_vectors.h"

void Point_At_Distance(int first, int second, double distance, double& x, double& y, double& z) {
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  Get_Point_Xyz(first, ax, ay, az);
  Get_Point_Xyz(second, bx, by, bz);
  x = ax;
  y = ay;
  z = az;
  const double length = Distance_3D(ax, ay, az, bx, by, bz);
  if (length <= 0.0) return;
  // Not clamped: distance 15 over length 10 gives t = 1.5, past the second point.
  const double t = distance / length;
  x = ax + t * (bx - ax);
  y = ay + t * (by - ay);
  z = az + t * (bz - az);
}
