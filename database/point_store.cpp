#include "database/point_store.h"

#include <cstring>

#include "database/records.h"

using namespace yv;

void Create_Point_Store(int recordSize, int recordsPerPage) {
  int status = 0;
  Recreate_Store(Point_Data.store, recordSize, recordsPerPage, status);
}

void Free_Point_Store() { Free_Store(Point_Data.store); }

void Get_Point_Xyz(int n, double& x, double& y, double& z) {
  if (n >= 1 && n <= kFixedPointLast) {
    const Point_Record& p = Point_Data.fixed[n];
    x = p.x;
    y = p.y;
    z = p.z;
    return;
  }
  double rec[4] = {0.0, 0.0, 0.0, 0.0};
  if (n > kFixedPointLast) Get_Rec32(Point_Data.store, n - kFixedPoints, rec);
  x = rec[0];
  y = rec[1];
  z = rec[2];
}

void Put_Point_Xyz(int n, double x, double y, double z) {
  if (n >= 1 && n <= kFixedPointLast) {
    Point_Data.fixed[n] = Point_Record{x, y, z};
    return;
  }
  if (n < 1) return;
  const double rec[4] = {x, y, z, 0.0};
  Put_Rec32(Point_Data.store, n - kFixedPoints, rec);
}

void Get_Point_Xyz3(int n, double* xyz) { Get_Point_Xyz(n, xyz[0], xyz[1], xyz[2]); }

void Put_Point_Xyz3(int n, const double* xyz) { Put_Point_Xyz(n, xyz[0], xyz[1], xyz[2]); }
