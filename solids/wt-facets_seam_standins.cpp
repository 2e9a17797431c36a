// Seam stand-ins, replaced by the facet extraction.
#include "solids/facet_cache.h"
#include "solids/facet_extraction.h"
#include "solids/facet_polygon.h"

void Extract_Plane_Facets(int, int& interrupted) { interrupted = 0; }
void Extract_Line_Edges(int) {}
void Store_Edge_Facet(double, double, double, double, double, double, int) {}
// Reading the mark also clears it: a second call gives 0 until something sets it again.
int Take_Facets_Stale_Mark() {
  const int m = yv::facetCacheStale();
  yv::facetCacheStale() = 0;
  return m;
}
void Add_Point_Number_Offset(int) {}
void Add_Model_Point_Offset(int n) { Add_Point_Number_Offset(n); }
void Clean_Facet_Polygon(int&) {}
// Vertices count from 1 and all go into one outline: with 4 vertices, the third not ordinary,
// order becomes 1, 2, 4 and sizes holds 3.
void Split_Facet_Outlines(int count, Facet_Outlines& o) {
  o = Facet_Outlines{};
  for (int i = 1; i <= count; ++i)
    if (Facet_Vertex_List.vertex[i].code == yv::kOrdinaryVertex) o.order.push_back(i);
  o.sizes.push_back(static_cast<int>(o.order.size()));
}
