// A quadrilateral handed to the facet extraction whole when it is planar,
// else split into two triangles along its diagonal from vertex 3 to 1.
#include "display/ruled_surface.h"
#include "geometry/plane_space.h"
#include "solids/facet_polygon.h"

void Emit_Quad_Facet(int count, double dx, double dy, double dz, int& status) {
  Facet_Vertex_Buffer& v = Facet_Vertex_List.vertex;
  if (Points_Coplanar(v[1].x, v[1].y, v[1].z, v[2].x, v[2].y, v[2].z, v[3].x, v[3].y, v[3].z,
                      v[4].x, v[4].y, v[4].z) != 0) {
    Tessellate_Plane(count, dx, dy, dz, status);
    return;
  }
  Facet_Vertex_Record kept[6];
  v[5] = v[1];
  for (int i = 1; i <= 5; ++i) kept[i] = v[i];
  Tessellate_Plane(3, dx, dy, dz, status);
  for (int i = 1; i <= 5; ++i) v[i] = kept[i];
  for (int i = 1; i <= 3; ++i) v[i] = kept[i + 2];
  Tessellate_Plane(3, dx, dy, dz, status);
  for (int i = 1; i <= 5; ++i) v[i] = kept[i];
}
