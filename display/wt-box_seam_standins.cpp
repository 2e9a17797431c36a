// The facet vertex writer of the compound frame, as the straight-sided
// solids need it until the frame's own is joined.
#include "display/compound_frame.h"
#include "solids/facet_polygon.h"

void Put_Facet_Vertex(int i, const double* point, double code) {
  if (i < 1 || i > yv::kFacetVertexLimit) return;
  Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
  v.x = point[0];
  v.y = point[1];
  v.z = point[2];
  v.code = code;
}
