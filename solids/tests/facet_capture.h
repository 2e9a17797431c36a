#pragma once
// The faces a test hands to the facet extraction, read back from the facet
// stores: the first call arms collection mode 1 with fresh stores and a view
// that keeps model coordinates; every call adds the facets stored since.
#include <vector>

namespace yv {
struct Facet_Polygon {
  std::vector<double> x, y, z;
  std::vector<double> code;
};
std::vector<Facet_Polygon>& facetPolygons();
}  // namespace yv
