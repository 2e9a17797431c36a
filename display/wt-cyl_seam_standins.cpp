// Minimal bodies of the frame services shared by every compound generator
// and of the building switch, so that the cylinder generator runs on its
// own. The frame and the ruled surface bring the real ones.
#include <algorithm>

#include "base/pending.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/wt-cyl_seam_standins.h"
#include "geometry/space_vectors.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"

void Put_Facet_Vertex(int i, const double* point, double code) {
  Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
  v.x = point[0];
  v.y = point[1];
  v.z = point[2];
  v.code = code;
}

void Put_Vertex_Normal(int i, const double* from, const double* to) {
  double* n = Facet_Vertex_List.vertex[i].normal;
  double length = 0.0;
  Direction_And_Length_3D(from[0], from[1], from[2], to[0], to[1], to[2], n[0], n[1], n[2], length);
}

// No command builds compound entities yet, so no defining point is rewritten.
void Replace_Plane_Point(int /*n*/, double /*x*/, double /*y*/, double /*z*/, double* /*extents*/,
                         int /*k*/) {
  YV_PENDING();
}

int Facet_Segment_Count() {
  return std::min(Compound_Kind_Pending.segmentCount, yv::compound::kMostFacetSegments);
}

// The surfaces commands that set the switch are not built yet.
int Compound_Entity_Building() { return 0; }
