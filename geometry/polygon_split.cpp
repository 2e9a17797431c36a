// The plane and entity layers of the polygon split: a polygon in space is
// cut in the coordinate plane it stands most nearly in.
#include <cmath>

#include "database/entity_operations.h"
#include "geometry/polygon_split.h"
#include "solids/plane_polygons.h"

using namespace yv;

namespace {

// Lengths below this count as zero, both for vectors in space and for the x and y steps of
// projected edges.
constexpr double kVanishing = 1e-6;
// Least |area| / perimeter of a polygon that is cut, taken in the projection. A 10 by 0.2 strip
// gives 2 / 20.4 = 0.098 and stays whole; 10 by 0.3 gives 3 / 20.6 = 0.146 and is cut.
constexpr double kThinness = 0.1;
constexpr int kDeleteMode = 2;
// How many new plane and line numbers the entity layer returns.
constexpr int kReturnedPlanes = 3;
constexpr int kReturnedLines = 2;

struct Vec {
  double x, y, z;
};

Vec sub(Split_Point a, Split_Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// A vector shorter than 1e-6 normalises to (1, 0, 0).
Vec unit(Vec v) {
  const double l = length(v);
  if (l < kVanishing) return {1.0, 0.0, 0.0};
  return {v.x / l, v.y / l, v.z / l};
}

double distanceToLine3D(Split_Point p, Split_Point a, Split_Point b) {
  const Vec d = sub(b, a);
  const double l = length(d);
  // With a and b together there is no line to measure from, so the distance to the point a stands
  // in and the division by l is avoided.
  if (l < kVanishing) return length(sub(p, a));
  return length(cross(d, sub(p, a))) / l;
}

// Normal of the triple (p, q, r): (r - q) x (p - q).
Vec tripleNormal(Split_Point p, Split_Point q, Split_Point r) {
  return unit(cross(sub(r, q), sub(p, q)));
}

// Dropped axis 0 x, 1 y, 2 z; the 2D point keeps the other two in order.
int dominantAxis(Vec n) {
  const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  // Ties go to x, then y. The largest component of a unit normal is at least 0.577 in size, which
  // keeps the divisor in lift well away from zero.
  if (ax >= ay && ax >= az) return 0;
  if (ay >= ax && ay >= az) return 1;
  return 2;
}

Split_Point project(Split_Point p, int dropped) {
  switch (dropped) {
    case 0: return {p.y, p.z, 0.0};
    case 1: return {p.x, p.z, 0.0};
    default: return {p.x, p.y, 0.0};
  }
}

// The space point on the plane n.p + d = 0 of a 2D point.
Split_Point lift(Split_Point q, int dropped, Vec n, double d) {
  // The plane equation is solved for the dropped coordinate, so `dropped` must be the axis project
  // used. With n = (0, 0.6, 0.8), d = -4 and the 2D point (1, 2), z is (-1.2 + 4) / 0.8 = 3.5.
  switch (dropped) {
    case 0: return {(-n.y * q.x - n.z * q.y - d) / n.x, q.x, q.y};
    case 1: return {q.x, (-n.x * q.x - n.z * q.y - d) / n.y, q.y};
    default: return {q.x, q.y, (-n.x * q.x - n.y * q.y - d) / n.z};
  }
}

}  // namespace

void Split_Polygon_By_Line(std::span<const Split_Point> polygon, Split_Point p1, Split_Point p2,
                           std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords,
                           int wantChords, double tolerance) {
  // The polygon must not be a view into `pieces`, because this clear would destroy its points
  // before they are read.
  pieces.clear();
  chords.clear();
  const int n = static_cast<int>(polygon.size());
  auto whole = [&]() { pieces.emplace_back(polygon.begin(), polygon.end()); };
  if (n < 3) {
    whole();
    return;
  }
  auto at = [&](int i) { return polygon[static_cast<std::size_t>(i % n)]; };
  // Fallback for a polygon in which no corner stands out by more than the tolerance.
  Vec normal = tripleNormal(at(0), at(1), at(2));
  Split_Point base = at(0);
  for (int i = 0; i < n; ++i) {
    // The first corner clearly off the line through its neighbours gives the normal, so points
    // along a straight edge are passed over. For (0,0,0), (5,0,0), (10,0,0), (10,10,0) the first
    // triple is straight and the second one is used.
    if (distanceToLine3D(at(i + 1), at(i), at(i + 2)) > tolerance) {
      normal = tripleNormal(at(i), at(i + 1), at(i + 2));
      base = at(i);
      break;
    }
  }
  // Makes n.p + d zero at the base point. Reversing the normal reverses d as well, so the
  // polygon's direction of travel does not affect lift.
  const double d = -(base.x * normal.x + base.y * normal.y + base.z * normal.z);
  const int dropped = dominantAxis(normal);

  std::vector<Split_Point> flat(polygon.size());
  for (int i = 0; i < n; ++i) flat[i] = project(polygon[i], dropped);
  // The cut line loses the same coordinate as the polygon. A line off the plane therefore acts as
  // its shadow along the dropped axis.
  const Split_Point a = project(p1, dropped);
  const Split_Point b = project(p2, dropped);

  double perimeter = 0.0;
  double area = 0.0;
  for (int i = 0; i < n; ++i) {
    const Split_Point& p = flat[i];
    const Split_Point& q = flat[(i + 1) % n];
    perimeter += std::hypot(q.x - p.x, q.y - p.y);
    if (std::fabs(q.x - p.x) > kVanishing || std::fabs(q.y - p.y) > kVanishing) {
      // Signed trapezoid under each edge; the sign follows the direction of travel, hence the fabs
      // below. A 10 by 10 square sums to -100 or 100 and gives 100 / 40 = 2.5.
      area += (q.x - p.x) * (p.y + q.y) / 2.0;
    }
  }
  // Measured after projection, so a long line running along the dropped axis shrinks to a point
  // and cuts nothing.
  const bool lineLongEnough = std::hypot(b.x - a.x, b.y - a.y) >= tolerance;
  if (!lineLongEnough || perimeter <= 0.0 || std::fabs(area / perimeter) < kThinness) {
    whole();
    return;
  }
  Cut_Polygon_By_Line(flat, a, b, pieces, chords, wantChords, tolerance);
  for (auto& piece : pieces) {
    // The dropped coordinate is recomputed for the polygon's own vertices too, so one slightly off
    // the plane moves onto it. The early exits return the original coordinates.
    for (auto& p : piece) p = lift(p, dropped, normal, d);
  }
  for (auto& c : chords) {
    c.start = lift(c.start, dropped, normal, d);
    c.end = lift(c.end, dropped, normal, d);
  }
}

void Split_Plane_By_Line(int plane, double x1, double y1, double z1, double x2, double y2,
                         double z2, int /*spare1*/, int wantChords, int& newPlane1, int& newPlane2,
                         int& newPlane3, int& newLine1, int& newLine2, int /*spare2*/,
                         int /*spare3*/, int& chordCount, int& pieceCount, int& spareOut) {
  newPlane1 = newPlane2 = newPlane3 = 0;
  newLine1 = newLine2 = 0;
  chordCount = pieceCount = spareOut = 0;
  std::vector<double> xyz;
  int count = 0;
  Load_Plane_Polygon(plane, xyz, count);
  std::vector<Split_Point> polygon;
  for (int i = 0; i < count; ++i) polygon.push_back({xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]});
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  Split_Polygon_By_Line(polygon, {x1, y1, z1}, {x2, y2, z2}, pieces, chords, wantChords,
                        kSplitTolerance);
  if (pieces.size() >= 2) {
    int* planeNumbers[kReturnedPlanes] = {&newPlane1, &newPlane2, &newPlane3};
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      std::vector<double> points;
      for (const auto& p : pieces[k]) points.insert(points.end(), {p.x, p.y, p.z});
      int number = 0;
      Store_Polygon_As_Plane(points, static_cast<int>(pieces[k].size()), number);
      // Pieces after the third are stored as well, but only pieceCount tells of them: five pieces
      // make five planes and return three numbers.
      if (k < kReturnedPlanes) *planeNumbers[k] = number;
    }
    pieceCount = static_cast<int>(pieces.size());
    // Comes after the loop, once each piece has been stored.
    Plane_Operation(plane, kDeleteMode);
  }
  if (wantChords != 0) {
    int* lineNumbers[kReturnedLines] = {&newLine1, &newLine2};
    // A polygon left whole by the early exits has no chords, so no line is stored for it.
    for (std::size_t k = 0; k < chords.size(); ++k) {
      const double start[3] = {chords[k].start.x, chords[k].start.y, chords[k].start.z};
      const double end[3] = {chords[k].end.x, chords[k].end.y, chords[k].end.z};
      int number = 0;
      Store_Segment_As_Line(start, end, number);
      if (k < kReturnedLines) *lineNumbers[k] = number;
    }
    chordCount = static_cast<int>(chords.size());
  }
}
