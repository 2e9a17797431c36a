// The frame's vertex services as the generators of turned solids need them
// until the frame is joined: plain stores into Facet_Vertex_List.
#include <algorithm>

#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "geometry/space_vectors.h"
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
  double length = 0.0;
  double* n = Facet_Vertex_List.vertex[i].normal;
  Direction_And_Length_3D(from[0], from[1], from[2], to[0], to[1], to[2], n[0], n[1], n[2], length);
  Take_Vector_Error();
}

int Facet_Segment_Count() {
  return std::min(Compound_Kind_Pending.segmentCount, yv::compound::kMostFacetSegments);
}
