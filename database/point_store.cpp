/*
 * Recreates or frees the paged store of points and tells the point index afterwards.
 */
#include "database/point_store.h"

#include <cstring>

#include "database/records.h"

using namespace yv;

// Points in the fixed array keep their coordinates.
void Create_Point_Store(int recordSize, int recordsPerPage) {
  int status = 0;
  Recreate_Store(Point_Data.store, recordSize, recordsPerPage, status);
  yv::point_index::storesRemade();
}

void Free_Point_Store() {
  Free_Store(Point_Data.store);
  yv::point_index::storesRemade();
}

void Get_Point_Xyz3(int n, double* xyz) { Get_Point_Xyz(n, xyz[0], xyz[1], xyz[2]); }

void Put_Point_Xyz3(int n, const double* xyz) { Put_Point_Xyz(n, xyz[0], xyz[1], xyz[2]); }
