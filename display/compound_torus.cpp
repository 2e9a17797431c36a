// The torus: a main circle about the centre P1 through P2 and tube circles
// of radius |P2 P3| around it, drawn or joined circle to circle into faces
// with normals from each tube circle's centre.
#include <algorithm>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/arc_modes.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/transform_stack.h"
#include "display/turned_faces.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "solids/compound_kind.h"

namespace {
using yv::turned::Point;
constexpr int kCollinearMessage = 644;
constexpr double kNoRadius = 1e-12;
constexpr int kMainCircleBlock = 3;

Point blockPoint(int block, int i) {
  const double* r = Arc_Chord_Table.row(block, i);
  return {r[0], r[1], r[2]};
}

Point unitNormal(const Point& a, const Point& b, bool& ok) {
  Point c{};
  Unit_Normal_3D(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
  ok = Take_Vector_Error() == 0;
  return c;
}

struct Torus_Frame {
  Point centre, through, a, n, w;
  double major, minor;
};

// The main circle's frame from the three points; ok false (after message 644
// for points in a line) when they give no torus.
Torus_Frame frameOf(const std::vector<Point>& p, bool& ok) {
  using namespace yv::turned;
  Torus_Frame f{p[0], p[1], {}, {}, {}, distance(p[0], p[1]), distance(p[1], p[2])};
  if (Points_Collinear_3D(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1],
                          p[2][2]) != 0) {
    Prompt_Message(kCollinearMessage);
    ok = false;
    return f;
  }
  ok = !(f.major < kNoRadius && f.minor < kNoRadius);
  bool okA = false, okB = false;
  f.a = direction(p[0], p[1], okA);
  const Point b = direction(p[1], p[2], okB);
  ok = ok && okA && okB;
  if (ok) f.n = unitNormal(f.a, b, ok);
  if (ok) f.w = unitNormal(f.n, f.a, ok);
  return f;
}

void drawRims(const Torus_Frame& f, int count) {
  using namespace yv::turned;
  const Point axis = f.centre + f.major * f.n;
  circle(0, f.centre, f.through, axis, count);
  circle(0, f.centre, f.through + f.minor * f.a, axis, count);
  circle(0, f.centre, f.through - f.minor * f.a, axis, count);
  const Point up = f.minor * f.w;
  circle(0, f.centre + up, f.through + up, axis + up, count);
  circle(0, f.centre - up, f.through - up, axis - up, count);
}

// Tube circle k about point k of the main circle; faces join it to the one
// before (block `before`) from the second circle on.
void tubeCircle(const Torus_Frame& f, int k, bool drawing, int around, Point& lastCentre) {
  using namespace yv::turned;
  const Point ck = blockPoint(kMainCircleBlock, k);
  const Point top = ck + f.minor * f.w;
  if (drawing) {
    bool ok = false;
    const Point out = direction(f.centre, ck, ok);
    widen(top);
    widen(ck - f.minor * f.w);
    widen(ck + f.minor * out);
    circle(0, ck, top, f.centre, around);
    return;
  }
  const int block = k % 2 == 1 ? 2 : 1;
  const int before = 3 - block;
  circle(block, ck, top, f.centre, around);
  if (k >= 2) {
    for (int j = 1; j <= around; ++j) {
      const int j2 = j == around ? 1 : j + 1;
      emitFaceWithNormals({{blockPoint(before, j), lastCentre},
                           {blockPoint(before, j2), lastCentre},
                           {blockPoint(block, j2), ck},
                           {blockPoint(block, j), ck}});
    }
  }
  lastCentre = ck;
}
}  // namespace

void Generate_Torus(int& n, int& mode) {
  using namespace yv::turned;
  const bool drawing = mode == yv::compound::kDrawMode;
  Transform_Stack.angleOverride = 1;
  Set_Area_Pen_Mode(-2);
  const std::vector<Point> p = chainPoints(n, 3);
  for (const Point& q : p) widen(q);
  bool ok = p.size() == 3;
  const Torus_Frame f = ok ? frameOf(p, ok) : Torus_Frame{};
  if (ok) {
    const int facets = Facet_Segment_Count();
    const int circles = drawing ? Compound_Kind_Pending.torusRingCount : facets;
    const int around = drawing ? Compound_Kind_Pending.segmentCount : facets;
    if (drawing) drawRims(f, around);
    circle(kMainCircleBlock, f.centre, f.through, f.centre + f.major * f.n, circles);
    Point lastCentre{};
    const int closing = drawing ? circles : circles + 1;
    for (int k = 1; k <= closing; ++k) tubeCircle(f, k, drawing, around, lastCentre);
  }
  if (drawing) Put_Plane(n);
  Transform_Stack.angleOverride = 0;
  Set_Area_Pen_Mode(0);
}
