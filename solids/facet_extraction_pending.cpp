#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/display_state.h"
#include "solids/facet_polygon.h"
#include "solids/facet_switches.h"
#include "solids/unpack.h"

// The facet extraction (its cleaning, triangulation, culling and facet
// stores) is not built yet: each face handed to it is kept in order for
// the facet consumers to read, and none is culled.
void Tessellate_Plane(int count, double /*dx*/, double /*dy*/, double /*dz*/, int& culled) {
  YV_PENDING();
  culled = 0;
  const int store = Display_State.facetConversion;
  if (store == yv::facets::kStorePlanes || store == yv::facets::kStorePlanesAndLines)
    Store_Facet_Into_Drawing(count, store == yv::facets::kStorePlanesAndLines ? 1 : 0);
  yv::Facet_Polygon p;
  for (int i = 1; i <= count && i <= yv::kFacetVertexLimit; ++i) {
    const auto& v = Facet_Vertex_List.vertex[i];
    p.x.push_back(v.x);
    p.y.push_back(v.y);
    p.z.push_back(v.z);
    p.code.push_back(v.code);
    if (Facet_Vertex_List.normalsPresent != 0)
      p.normal.insert(p.normal.end(), v.normal, v.normal + 3);
  }
  p.normalsPresent = Facet_Vertex_List.normalsPresent;
  yv::facetPolygons().push_back(std::move(p));
}

std::vector<yv::Facet_Polygon>& yv::facetPolygons() {
  static std::vector<yv::Facet_Polygon> polygons;
  return polygons;
}
YV_ENGINE_RESET_HOOK([] { yv::facetPolygons().clear(); });
