// The services every compound generator shares: the facet vertices it
// fills, their normals, the facet count of a full turn, and the rewrite of
// a defining point while an entity is being built.
#include "display/compound_frame.h"

#include <algorithm>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "display/compound_generators.h"
#include "geometry/space_vectors.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"

namespace {
constexpr int kFewestSegments = 3;
constexpr double kNewPointTolerance = -0.01;

bool vertexInRange(int i) { return i >= 1 && i <= yv::kFacetVertexLimit; }
}  // namespace

void Put_Facet_Vertex(int i, const double* point, double code) {
  // A vertex past the buffer is not written: the face keeps its first ones.
  if (!vertexInRange(i)) return;
  Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
  v.x = point[0];
  v.y = point[1];
  v.z = point[2];
  v.code = code;
  v.point = 0;
}

void Put_Vertex_Normal(int i, const double* from, const double* to) {
  if (!vertexInRange(i)) return;
  double* n = Facet_Vertex_List.vertex[i].normal;
  double length = 0;
  Direction_And_Length_3D(from[0], from[1], from[2], to[0], to[1], to[2], n[0], n[1], n[2], length);
}

int Facet_Segment_Count() {
  // The dialog keeps the count within 3 to 72; a count from elsewhere is cut
  // to that range so that no face count is zero or runs past the buffers.
  return std::clamp(Compound_Kind_Pending.segmentCount, kFewestSegments,
                    yv::compound::kMostFacetSegments);
}

void Replace_Plane_Point(int n, double x, double y, double z, double* extents, int k) {
  if (k == 0) return;
  Put_Plane(n);
  int point = 0;
  Store_Point(x, y, z, point, kNewPointTolerance);
  Load_Plane(n);
  Extend_Extents_3D(extents, x, y, z);
  Add_Plane_Ref_To_Point(point, n);
  int node = n + Chains.planeOffset;
  for (int index = 1; node != 0 && index <= k; ++index) {
    int word = 0, next = 0;
    Get_Chain_Node(node, word, next);
    if (word == 0) return;
    if (index == k) {
      // The word is written in place: the chain keeps its length and order.
      Put_Chain_Node(node, point, next);
      return;
    }
    node = next;
  }
}
