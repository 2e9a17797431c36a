// Pending: planes, fills and surfaces of the export.
#include "base/pending.h"
#include "database/entity_class.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_passed_over.h"

void Export_Planes() {
  YV_PENDING();
  yv::exportPassOver(yv::kPlaneClass, 2471, "planes");
}
