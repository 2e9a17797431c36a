// Polygons of the B-spline and patch modules handed to the facet extraction
// through its shared polygon buffer.
#include "database/model_entities.h"
#include "solids/facet_polygon.h"

void Tessellate_Point_Polygon(const double* x, const double* y, const double* z, int count) {
  // The buffer grows to any outline: every vertex is kept.
  const int n = count;
  if (n < 1) return;
  for (int i = 0; i < n; ++i) {
    auto& v = Facet_Vertex_List.vertex[i + 1];
    v.x = x[i];
    v.y = y[i];
    v.z = z[i];
    v.code = yv::kOrdinaryVertex;
    v.point = 0;
  }
  int culled = 0;
  Tessellate_Plane(n, 0.0, 0.0, 1.0, culled);
}
