// Stand-ins for the frame's shared facet services until the frame joins:
// the least that the swept and ruled generators need of them.
#include <algorithm>
#include <cmath>

#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"

void Put_Facet_Vertex(int i, const double* point, double code) {
  if (i < 1 || i > yv::kFacetVertexLimit) return;
  Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
  v.x = point[0];
  v.y = point[1];
  v.z = point[2];
  v.code = code;
}

void Put_Vertex_Normal(int i, const double* from, const double* to) {
  if (i < 1 || i > yv::kFacetVertexLimit) return;
  const double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  for (int k = 0; k < 3; ++k) Facet_Vertex_List.vertex[i].normal[k] = l > 0.0 ? d[k] / l : 0.0;
}

int Facet_Segment_Count() {
  return std::clamp(Compound_Kind_Pending.segmentCount, 3, yv::compound::kMostFacetSegments);
}
