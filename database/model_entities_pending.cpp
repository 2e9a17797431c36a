#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/model_entities.h"

// Pending: the facet generator's polygon triangulation is not built yet.
// The polygons are kept in order for the facet consumers to read.
void Tessellate_Point_Polygon(const double* x, const double* y, const double* z, int count) {
  YV_PENDING();
  yv::Facet_Polygon p;
  p.x.assign(x, x + count);
  p.y.assign(y, y + count);
  p.z.assign(z, z + count);
  yv::facetPolygons().push_back(std::move(p));
}

std::vector<yv::Facet_Polygon>& yv::facetPolygons() {
  static std::vector<yv::Facet_Polygon> polygons;
  return polygons;
}
YV_ENGINE_RESET_HOOK([] { yv::facetPolygons().clear(); });
