// The cylinder generator's defining geometry: the stored points read, the
// missing rim points made, the cut planes formed, the axis, the radii and
// the directions of both ends, and the sweep of a partial form.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "database/chains.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/compound_cylinder.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"

namespace yv::cylinder {

namespace {

constexpr double kHalfTurn = 3.141592653589793 / 2.0;
constexpr double kNoRadius = 1e-12;
constexpr double kNoSweep = 0.001;

// Chain words read, least and most, by kind 9 to 14.
struct Kind_Words {
  int kind, least, most;
};
constexpr Kind_Words kKindWords[] = {{11, 4, 4}, {12, 5, 6}, {13, 6, 6},
                                     {14, 6, 6}, {9, 9, 9},  {10, 9, 9}};

const Kind_Words* wordsOf(int kind) {
  for (const Kind_Words& k : kKindWords)
    if (k.kind == kind) return &k;
  return nullptr;
}

int readPoints(int n, int most, Cylinder_Geometry& g) {
  Extents_Block extents = Current.plane.rec.extents(plane::kExtents);
  int word = 0, next = 0, count = 0;
  Get_Chain_Node(n + Chains.planeOffset, word, next);
  while (word != 0 && count < most) {
    Xyz& p = g.p[++count];
    // A word's magnitude is the point number; the lowest word names none.
    Get_Point_Xyz(word == INT_MIN ? 0 : std::abs(word), p[0], p[1], p[2]);
    Extend_Extents_3D(extents.v, p[0], p[1], p[2]);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  Current.plane.rec.setExtents(plane::kExtents, extents);
  return count;
}

bool finite(const Xyz& p) {
  return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

bool collinear(const Xyz& a, const Xyz& b, const Xyz& c) {
  return Points_Collinear_3D(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]) != 0;
}

// A second rim point a quarter turn on from the rim point about the centre,
// at the centre's height.
Xyz quarterOn(const Xyz& rim, const Xyz& centre) {
  Xyz q{0.0, 0.0, centre[2]};
  Rotate_Point_2D(rim[0], rim[1], centre[0], centre[1], kHalfTurn, q[0], q[1]);
  return q;
}

void makeMissingPoints(Cylinder_Geometry& g, int words) {
  Xyz* p = g.p;
  if (words < 6) p[6] = {p[5][0], p[5][1], p[2][2]};
  if (g.partial) return;
  if (words < 5 || collinear(p[1], p[3], p[5])) {
    p[5] = quarterOn(p[3], p[1]);
    g.generatedP5 = true;
  }
  if (words < 5 || collinear(p[2], p[4], p[6])) p[6] = quarterOn(p[4], p[2]);
}

void readAngles(double* angles) {
  for (int k = 0; k < 3; ++k) angles[k] = Current.plane.rec.dbl(plane::kAngles + 2 * k);
}

// Missing points are made in the entity's frame when it is turned.
void completePoints(Cylinder_Geometry& g) {
  double angles[3];
  readAngles(angles);
  if (angles[0] == 0.0 && angles[1] == 0.0 && angles[2] == 0.0) {
    makeMissingPoints(g, g.words);
    return;
  }
  double origin[3] = {g.p[1][0], g.p[1][1], g.p[1][2]}, unused[3] = {0, 0, 0};
  Entity_Plane_Matrix(3, origin, unused, angles, transformMatrix(3), transformMatrix(4),
                      transformPairOn(transform::kPlanePair), Transform_Stack.angleOverride);
  for (int i = 1; i <= 9; ++i) Apply_Transform_3(g.p[i][0], g.p[i][1], g.p[i][2]);
  g.p[3][2] = g.p[1][2];
  makeMissingPoints(g, g.words);
  if (g.words < 6) g.words = 6;
  for (int i = 1; i <= 9; ++i) Apply_Transform_4(g.p[i][0], g.p[i][1], g.p[i][2]);
}

bool planeThrough(const Xyz& a, const Xyz& b, const Xyz& c, double* plane) {
  int status = 0;
  Plane_Of_Three_Points(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], plane[0], plane[1],
                        plane[2], plane[3], status);
  return status == 0;
}

// Unit direction from a to b; false for coincident points. The collinearity
// tests leave the vector error set for coincident points, so each direction
// and normal is judged by its own error alone.
bool direction(const Xyz& a, const Xyz& b, Xyz& d) {
  Take_Vector_Error();
  double length = 0.0;
  Direction_And_Length_3D(a[0], a[1], a[2], b[0], b[1], b[2], d[0], d[1], d[2], length);
  return Take_Vector_Error() == 0;
}

bool unitNormal(const Xyz& u, const Xyz& v, Xyz& n) {
  Take_Vector_Error();
  Unit_Normal_3D(u[0], u[1], u[2], v[0], v[1], v[2], n[0], n[1], n[2]);
  return Take_Vector_Error() == 0;
}

// The top plane through P2, P4, P6, and P2 moved to where the base normal
// through P1 meets it; the bottom plane through P7, P8, P9.
bool formCutPlanes(Cylinder_Geometry& g) {
  Xyz* p = g.p;
  if (g.topCut) {
    if (!planeThrough(p[2], p[4], p[6], g.topPlane)) return false;
    Xyz d3{}, d5{}, normal{};
    direction(p[1], p[3], d3);
    direction(p[1], p[5], d5);
    if (!unitNormal(d3, d5, normal)) return false;
    int failed = 0;
    const double* t = g.topPlane;
    Intersect_Line_Plane(t[0], t[1], t[2], t[3], p[1][0], p[1][1], p[1][2], normal[0], normal[1],
                         normal[2], p[2][0], p[2][1], p[2][2], failed);
    if (failed != 0) return false;
  }
  return !g.bottomCut || planeThrough(p[7], p[8], p[9], g.bottomPlane);
}

bool formDirections(Cylinder_Geometry& g) {
  Xyz* p = g.p;
  for (int k = 0; k < 3; ++k) g.axis[k] = p[2][k] - p[1][k];
  if (!direction(p[1], p[2], g.unitAxis)) return false;
  const bool bottomApex = !direction(p[1], p[3], g.d1);
  if (g.topCut)
    for (int k = 0; k < 3; ++k) {
      p[4][k] = p[3][k] + g.axis[k];
      p[6][k] = p[5][k] + g.axis[k];
    }
  g.r1 = Distance_3D(p[1][0], p[1][1], p[1][2], p[3][0], p[3][1], p[3][2]);
  g.r2 = Distance_3D(p[2][0], p[2][1], p[2][2], p[4][0], p[4][1], p[4][2]);
  if (g.r1 < kNoRadius && g.r2 < kNoRadius) return false;
  const bool topApex = !direction(p[2], p[4], g.d2);
  // An apex end has no directions of its own: it takes the other end's.
  if (!bottomApex && !direction(p[1], p[5], g.e1) && !unitNormal(g.unitAxis, g.d1, g.e1))
    return false;
  if (!topApex && !direction(p[2], p[6], g.e2) && !unitNormal(g.unitAxis, g.d2, g.e2)) return false;
  if (bottomApex) {
    g.d1 = g.d2;
    g.e1 = g.e2;
  } else if (topApex) {
    g.d2 = g.d1;
    g.e2 = g.e1;
  }
  return true;
}

// The sweep from P3 to P5 about P1, measured in the entity's frame, which
// stays in pair 1 for the rings; a vanishing sweep makes the form full.
void measureSweep(Cylinder_Geometry& g) {
  double angles[3], unused[3] = {0, 0, 0};
  readAngles(angles);
  Xyz c = g.p[1], s = g.p[3], e = g.p[5];
  Entity_Plane_Matrix(3, c.data(), unused, angles, transformMatrix(1), transformMatrix(2),
                      transformPairOn(transform::kCirclePair), Transform_Stack.angleOverride);
  for (Xyz* q : {&c, &s, &e}) Apply_Transform_1((*q)[0], (*q)[1], (*q)[2]);
  Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], g.sweep);
  if (std::abs(g.sweep) < kNoSweep) g.partial = false;
  g.framed = transformPairOn(transform::kCirclePair) != 0;
}

}  // namespace

bool isPartialKind(int kind) { return kind == 10 || kind == 12 || kind == 14; }
bool topIsCut(int kind) { return kind == 9 || kind == 10 || kind == 13 || kind == 14; }
bool bottomIsCut(int kind) { return kind == 9 || kind == 10; }

bool Derive_Cylinder_Geometry(int n, int kind, Cylinder_Geometry& g) {
  const Kind_Words* words = wordsOf(kind);
  if (words == nullptr) return false;
  g.partial = isPartialKind(kind);
  g.topCut = topIsCut(kind);
  g.bottomCut = bottomIsCut(kind);
  g.words = readPoints(n, words->most, g);
  if (g.words < words->least) return false;
  // Coordinates a damaged drawing gives as infinite or not numbers make no
  // solid: every radius and direction built from them would be meaningless.
  for (int i = 1; i <= g.words; ++i)
    if (!finite(g.p[i])) return false;
  completePoints(g);
  if (!formCutPlanes(g) || !formDirections(g)) return false;
  if (kind != 11) measureSweep(g);
  return true;
}

}  // namespace yv::cylinder
