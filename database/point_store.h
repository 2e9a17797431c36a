#pragma once
// Point coordinates by point number: the fixed array for the first points,
// the paged point store for the rest.
#include "database/records.h"

void Create_Point_Store(int recordSize, int recordsPerPage);
void Free_Point_Store();
// Inline: loads, saves and every drawing loop read points one by one.
inline void Get_Point_Xyz(int n, double& x, double& y, double& z) {
  if (n >= 1 && n <= yv::kFixedPointLast) {
    const Point_Record& p = Point_Data.fixed[n];
    x = p.x;
    y = p.y;
    z = p.z;
    return;
  }
  double rec[4] = {0.0, 0.0, 0.0, 0.0};
  if (n > yv::kFixedPointLast) Get_Rec32(Point_Data.store, n - yv::kFixedPoints, rec);
  x = rec[0];
  y = rec[1];
  z = rec[2];
}
inline void Put_Point_Xyz(int n, double x, double y, double z) {
  if (n >= 1 && n <= yv::kFixedPointLast) {
    Point_Data.fixed[n] = Point_Record{x, y, z};
    return;
  }
  if (n < 1) return;
  const double rec[4] = {x, y, z, 0.0};
  Put_Rec32(Point_Data.store, n - yv::kFixedPoints, rec);
}
void Get_Point_Xyz3(int n, double* xyz);
void Put_Point_Xyz3(int n, const double* xyz);
