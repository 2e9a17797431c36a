// The store-into-drawing step of the facet extraction: while compound
// planes are converted into plain ones, each face a generator hands over
// becomes drawing points, a plain plane over them with the current
// attributes and, on request, a line along each side.
#include <vector>

#include "database/point_operations.h"
#include "solids/facet_polygon.h"
#include "solids/unpack.h"

namespace {

// Coincident vertices of one face share a point within this tolerance (not
// marked on the screen: a positive tolerance).
constexpr double kPointTolerance = 0.01;
constexpr int kFewestCorners = 3;

}  // namespace

void Store_Facet_Into_Drawing(int count, int withLines) {
  if (count > yv::kFacetVertexLimit) count = yv::kFacetVertexLimit;
  std::vector<int> corners;
  corners.reserve(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  for (int i = 1; i <= count; ++i) {
    const Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
    double x = v.x, y = v.y;
    int point = 0;
    Store_Point(x, y, v.z, point, kPointTolerance);
    // A point store that failed (the store is full) leaves the face out
    // whole rather than a face with a corner missing.
    if (point == 0) return;
    // Two vertices that came onto one point make one corner.
    if (!corners.empty() && corners.back() == point) continue;
    corners.push_back(point);
  }
  while (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
  if (static_cast<int>(corners.size()) < kFewestCorners) return;
  corners.push_back(corners.front());  // the outline is closed
  int plane = 0;
  Store_Plane_Record(corners.data(), static_cast<int>(corners.size()), 0, 0, plane, 0);
  if (plane == 0 || withLines == 0) return;
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
    const int ends[2] = {corners[k], corners[k + 1]};
    int line = 0, status = 0;
    Add_Line(ends, line, status);
  }
}
