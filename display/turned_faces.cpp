// The shared pieces of the turned-solid generators.
#include "display/turned_faces.h"

#include <cmath>

#include "database/chains.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "display/compound_frame.h"
#include "display/entity_drawing.h"
#include "geometry/space_vectors.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/facet_polygon.h"

namespace yv::turned {
namespace {
constexpr int kSpareBlock = 4;  // blocks 1 to 3 hold the rings and a torus's main circle
}  // namespace

// The walk ends at a zero word, a zero link or the limit, whichever comes first, so fewer points
// than asked for may come back and callers must check the size.
std::vector<Point> chainPoints(int n, int limit) {
  std::vector<Point> points;
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.planeOffset, word, next);
  while (word != 0 && static_cast<int>(points.size()) < limit) {
    Point p{};
    Get_Point_Xyz(std::abs(word), p[0], p[1], p[2]);
    points.push_back(p);
    // Tested after the point is stored, so the last node of the chain still counts.
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return points;
}

// The extents are changed in a local copy, so without the write back the record would keep its old
// ones.
void widen(const Point& p) {
  Extents_Block e = Current.plane.rec.extents(plane::kExtents);
  Extend_Extents_3D(e.v, p[0], p[1], p[2]);
  Current.plane.rec.setExtents(plane::kExtents, e);
}

// Vertices are numbered from 1 and must all be in the list before the call that tessellates them,
// as i is then their count.
void emitFace(std::initializer_list<Point> corners) {
  int i = 0;
  for (const Point& p : corners) Put_Facet_Vertex(++i, p.data(), kOrdinaryVertex);
  int culled = 0;
  Tessellate_Plane(i, 0.0, 0.0, 1.0, culled);
}

void emitFaceWithNormals(std::initializer_list<Normal_Corner> corners) {
  int i = 0;
  for (const Normal_Corner& c : corners) {
    Put_Facet_Vertex(++i, c.at.data(), kOrdinaryVertex);
    Put_Vertex_Normal(i, c.centre.data(), c.at.data());
  }
  int culled = 0;
  // Switched on for this one face only; left on, a later emitFace would be taken to have normals
  // it never stored.
  Facet_Vertex_List.normalsPresent = 1;
  Tessellate_Plane(i, 0.0, 0.0, 1.0, culled);
  Facet_Vertex_List.normalsPresent = 0;
}

// The start point is passed twice, as start and end of the full turn. A positive block is passed
// negated to store the points, while 0 draws them.
void circle(int block, const Point& c, const Point& s, const Point& w, int count) {
  constexpr double kFullTurn = 6.283185307179586;
  constexpr int kBuildPlaneHere = 100;  // plane from centre, start and axis point; not listed
  if (count != arc::kSingleChordCode) {
    Draw_Arc_Geometry(-block, kFullTurn, 1.0, c.data(), s.data(), s.data(), w.data(), count, 0,
                      kBuildPlaneHere);
    return;
  }
  // The arc generator reads this count as one chord: the circle is cut
  // into twice as many and every second point kept, in the ring's block or,
  // to be drawn, in a spare one.
  const int into = block > 0 ? block : kSpareBlock;
  Draw_Arc_Geometry(-into, kFullTurn, 1.0, c.data(), s.data(), s.data(), w.data(), 2 * count, 0,
                    kBuildPlaneHere);
  // With count n the doubled circle has 2n + 1 points, and rows 1, 3, 5 move to 1, 2, 3, up to row
  // 2n + 1 moving to n + 1. The source is never before the target, so no row is overwritten before
  // it is read.
  for (int i = 1; i <= count + 1; ++i) {
    const double* from = Arc_Chord_Table.row(into, 2 * i - 1);
    double* to = Arc_Chord_Table.row(into, i);
    for (int k = 0; k < 3; ++k) to[k] = from[k];
  }
  if (block > 0) return;
  for (int i = 1; i <= count + 1; ++i) {
    const double* r = Arc_Chord_Table.row(into, i);
    // The first point only places the pen; the last one, count + 1, closes the circle.
    if (i == 1)
      Move_To_3D(r[0], r[1], r[2]);
    else
      Draw_To(r[0], r[1], r[2]);
  }
}

Point operator+(const Point& a, const Point& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Point operator-(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point operator*(double t, const Point& a) { return {t * a[0], t * a[1], t * a[2]}; }

double distance(const Point& a, const Point& b) {
  return Distance_3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

Point direction(const Point& a, const Point& b, bool& ok) {
  Point u{};
  double length = 0.0;
  Direction_And_Length_3D(a[0], a[1], a[2], b[0], b[1], b[2], u[0], u[1], u[2], length);
  // The error belongs to the call just above, so no other vector routine may come between them.
  // Callers must test ok before using the direction.
  ok = Take_Vector_Error() == 0;
  return u;
}

}  // namespace yv::turned
