#pragma once
// The polygon buffer that every facet producer fills before it hands one
// face to the facet extraction, and the extraction's entry for one face.
#include <vector>

namespace yv {
inline constexpr int kFacetVertexLimit = 5000;
// The code of an ordinary vertex (the edge leaving it is visible).
inline constexpr double kOrdinaryVertex = 2.0;
}  // namespace yv

struct Facet_Vertex_Record {
  double x = 0, y = 0, z = 0;
  double code = 0;  // 2.0 an ordinary vertex
  int point = 0;    // the drawing point the vertex came from, 0 when none
  double normal[3] = {0, 0, 0};
};

// Vertices 1 to kFacetVertexLimit (entry 0 unused); normalsPresent is 1 only
// around one Tessellate_Plane call whose face carries vertex normals.
struct Facet_Vertex_List_Record {
  Facet_Vertex_Record vertex[yv::kFacetVertexLimit + 1];
  int normalsPresent = 0;
};
extern Facet_Vertex_List_Record Facet_Vertex_List;

// Takes vertices 1 to count of the buffer as one planar face seen along the
// view direction (dx, dy, dz); culled = 1 when the face was dropped as turned
// away from the viewer.
void Tessellate_Plane(int count, double dx, double dy, double dz, int& culled);

namespace yv {
// Faces handed to the extraction, in order, as their vertices (for the facet
// consumers that are not built yet).
struct Facet_Polygon {
  std::vector<double> x, y, z;
  std::vector<double> code;
  // The vertex normals, x, y, z per vertex, kept when the face carried them.
  std::vector<double> normal;
  int normalsPresent = 0;
};
std::vector<Facet_Polygon>& facetPolygons();
}  // namespace yv
