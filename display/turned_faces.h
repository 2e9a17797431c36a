#pragma once
// What the generators of turned solids (revolutions, round to quad, spheres,
// tori) share: their defining points, the plane's extents, and one face
// handed to the facet extraction.
#include <array>
#include <initializer_list>
#include <vector>

namespace yv::turned {
using Point = std::array<double, 3>;

// The points of up to `limit` words of plane n's chain (word magnitudes).
std::vector<Point> chainPoints(int n, int limit);
// Widens the current plane record's extents by p.
void widen(const Point& p);
// The face through the corners in order, vertex code 2.0, seen along +z.
void emitFace(std::initializer_list<Point> corners);
// As emitFace, each corner with the normal from its centre to it.
struct Normal_Corner {
  Point at, centre;
};
void emitFaceWithNormals(std::initializer_list<Normal_Corner> corners);
// A full circle about c through s with axis point w: drawn (block 0) or its
// count + 1 points stored in block b of the chord table.
void circle(int block, const Point& c, const Point& s, const Point& w, int count);

Point operator+(const Point& a, const Point& b);
Point operator-(const Point& a, const Point& b);
Point operator*(double t, const Point& a);
double distance(const Point& a, const Point& b);
// Unit direction a to b; ok false for coincident points.
Point direction(const Point& a, const Point& b, bool& ok);
}  // namespace yv::turned
