/*
 * Turns a plane's chain words into points and passes the finished geometry on as faces, outlines
 * and extents. A generator takes the extents with planeExtents, widens that copy point by point
 * and hands it to storeBack; until then the loaded record is unchanged. These steps share the one
 * loaded plane record, so the same plane must stay loaded throughout.
 */
#include "display/straight_solid_parts.h"

#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/facet_polygon.h"

namespace yv::straight_solid {

std::vector<int> chainPoints(int n, int limit) {
  std::vector<int> words;
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.planeOffset, word, next);
  while (word != 0 && static_cast<int>(words.size()) < limit) {
    // The lowest word has no magnitude of its own: it names no point.
    words.push_back(word == -2147483647 - 1 ? 0 : std::abs(word));
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return words;
}

Point pointAt(int p) {
  Point xyz{0, 0, 0};
  Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
  return xyz;
}

Extents_Block planeExtents(bool reset) {
  Extents_Block box = Current.plane.rec.extents(plane::kExtents);
  if (reset) Reset_Extents_3D(box.v);
  return box;
}

void widen(Extents_Block& box, const Point& p) { Extend_Extents_3D(box.v, p[0], p[1], p[2]); }

// The loaded record is updated in every mode, but only draw mode writes it to the database.
void storeBack(int n, int mode, const Extents_Block& box) {
  Current.plane.rec.setExtents(plane::kExtents, box);
  if (mode == compound::kDrawMode) Put_Plane(n);
}

void emitFace(const std::vector<Point>& corners) {
  const int count = static_cast<int>(corners.size());
  // The size is tested before the first vertex is put, so an oversized face leaves the vertex list
  // untouched.
  if (count > kFacetVertexLimit) return;
  for (int i = 1; i <= count; ++i) Put_Facet_Vertex(i, corners[i - 1].data(), kOrdinaryVertex);
  int culled = 0;
  Tessellate_Plane(count, 0.0, 0.0, 1.0, culled);
}

// The path is not closed here: a closed outline must repeat its first point at the end.
void drawPath(const std::vector<Point>& path) {
  if (path.empty()) return;
  Move_To_3D(path[0][0], path[0][1], path[0][2]);
  for (std::size_t i = 1; i < path.size(); ++i) Draw_To(path[i][0], path[i][1], path[i][2]);
}

}  // namespace yv::straight_solid
