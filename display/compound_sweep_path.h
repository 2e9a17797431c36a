#pragma once
// What the pipe, the sweep and the screw thread share: the path's chord
// points, the mitre step from one path point to the next and the two ring
// blocks of the chord table that alternate along the path.
#include <vector>

#include "database/word_record.h"

namespace yv::sweep {

struct Vec {
  double x = 0, y = 0, z = 0;
};
// A path row: its point and the scale word (1.0 for plain curves).
struct Path_Row {
  Vec p;
  double w = 1.0;
};

// The path curve's chord points, collected by the curve drawing instead of
// drawn; at most the collection's room.
std::vector<Path_Row> collectPath(int curve);

// The first `words` words of plane n's chain (fewer when it ends first).
std::vector<int> chainWords(int n, int words);

// Rows 1 .. count of the shared plane point list read from plane n in the
// mode and chord rule; the closed outline, its closing row included.
std::vector<Vec> readProfile(int n, int mode);

// Unit direction a to b; false for a zero length.
bool unitDirection(const Vec& a, const Vec& b, Vec& d);
// Unit cross product u x v without a message; false when they are parallel.
bool unitCross(const Vec& u, const Vec& v, Vec& c);
// The unit sum of two directions (the mitre normal).
Vec unitSum(const Vec& a, const Vec& b);

// The reference check: c = unit q x t; a q parallel to t is tilted once by
// (t.y, t.z, t.x). False when it stays parallel: the generator stops.
bool referenceCheck(Vec& q, const Vec& t, Vec& c);

// Each point moved along d onto the plane through `at` with normal m (left
// where it is when d runs parallel to the plane).
void ontoMitrePlane(std::vector<Vec>& ring, const Vec& d, const Vec& m, const Vec& at);
// Each ring point x becomes at + w (x - at) when w is not 1.0.
void scaleRing(std::vector<Vec>& ring, const Vec& at, double w);

// Ring block b (1, 2) of the chord table: m points from 1.
std::vector<Vec> ringBlock(int b, int m);
void storeRingBlock(int b, const std::vector<Vec>& ring);

// The rings of one swept solid in the order they come, drawn or faceted:
// draw mode gives the ring polygon and the longitudinal lines, facet mode the
// quadrilaterals between two rings (with normals from the ring centres for
// the pipe). Widens the extents by each point drawn to.
struct Ring_Output {
  int mode = 1;
  bool normals = false;
  Extents_Block extents{};
  void ring(const std::vector<Vec>* previous, const std::vector<Vec>& current,
            const Vec& previousCentre, const Vec& centre);
};

// The current plane record's extents reset (draw mode) and, at the end, the
// record stored back as plane n with what was drawn.
void storePlaneExtents(int n, const Extents_Block& extents);

}  // namespace yv::sweep
