#pragma once
// What the cuboid, prism, lift and pyramid generators share: the point
// words of the entity's chain, the extents block they widen, and one face
// handed to the facet extraction.
#include <array>
#include <vector>

#include "database/word_record.h"

namespace yv::straight_solid {

using Point = std::array<double, 3>;

// The magnitudes of the first `limit` words of plane n's chain (a chain that
// loops back on itself ends there too).
std::vector<int> chainPoints(int n, int limit);
// The coordinates of a point number.
Point pointAt(int p);
// The extents of the loaded plane record, or an empty block when `reset`.
Extents_Block planeExtents(bool reset);
void widen(Extents_Block& box, const Point& p);
// The extents into the loaded plane record and, in draw mode, the record
// stored as plane n, so that its extents follow what was drawn.
void storeBack(int n, int mode, const Extents_Block& box);
// Vertices 1 .. count with the ordinary code, handed over as one face seen
// along (0, 0, 1). A face larger than the vertex list is not handed over.
void emitFace(const std::vector<Point>& corners);
// The outline as moves and draws: a move to the first point, draws to the
// rest.
void drawPath(const std::vector<Point>& path);

}  // namespace yv::straight_solid
