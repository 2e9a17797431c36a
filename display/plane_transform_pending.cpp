#include "base/pending.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/view_transforms.h"

// Plane frames are not built yet: planes are taken as lying flat, and curved
// outline pieces are straight.

void Set_Plane_Transform(int /*n*/, int& status) {
  YV_PENDING();
  status = 0;
}

void Generate_Outline_Piece(const double* /*from*/, int endPoint, int /*extra*/, double* /*points*/,
                            int /*capacity*/, int& count, double* end) {
  YV_PENDING();
  count = 0;
  Get_Point_Xyz(endPoint, end[0], end[1], end[2]);
}
