#include "exchange/wide_segments.h"

#include <cmath>

#include "base/angles.h"
#include "exchange/import_settings.h"
#include "exchange/polyline_state.h"
#include "exchange/vector_angle.h"

namespace {

constexpr double kWidthPresent = 1e-6;
constexpr double kConstantWidthAsFace = 2.9;
constexpr double kMitreLow = 35.0;
constexpr double kMitreHigh = 325.0;
constexpr double kDegrees = 57.29577951308232;

// The corner indices of each side's edge (left, right), from the start
// end to the far end: a narrowed end shares its one corner.
struct Sides {
  int left[2];
  int right[2];
};
Sides sidesOf(const Rdwg_Quad& face) {
  if (face.count == 4) return {{0, 3}, {1, 2}};
  if (face.apex == 1) return {{0, 2}, {1, 2}};
  return {{0, 2}, {0, 1}};
}

void setCorner(Rdwg_Face_Corner& c, double x, double y, int flag) {
  c.xyz[0] = x;
  c.xyz[1] = y;
  c.xyz[2] = 0;
  c.flag = flag;
}

// One side of the join: the end corner ea of face a and the start corner
// sb of face b move to the crossing of the edge lines a0-ea and sb-b1.
void mitreSide(Rdwg_Quad& a, int a0, int ea, Rdwg_Quad& b, int sb, int b1) {
  const double p1[2] = {a.corners[a0].xyz[0], a.corners[a0].xyz[1]};
  const double p2[2] = {a.corners[ea].xyz[0], a.corners[ea].xyz[1]};
  const double q1[2] = {b.corners[sb].xyz[0], b.corners[sb].xyz[1]};
  const double q2[2] = {b.corners[b1].xyz[0], b.corners[b1].xyz[1]};
  double x = 0, y = 0;
  if (!linesIntersect2D(p1, p2, q1, q2, x, y)) return;
  const double at[2] = {x, y};
  double angle = 0;
  angleAtCorner2D(p2, q1, at, angle);
  angle *= kDegrees;
  if (angle <= kMitreLow || angle >= kMitreHigh) return;
  setCorner(a.corners[ea], x, y, a.corners[ea].flag);
  setCorner(b.corners[sb], x, y, b.corners[sb].flag);
}

}  // namespace

namespace yv {

void rdwgHalfWidths(int from, int constant, double& start, double& end) {
  if (constant) {
    start = end = Rdwg_Current_Item.base[3] / 2;
    return;
  }
  const Rdwg_Vertex& v = Rdwg_Vertices.entries[from];
  start = v.startWidth / 2;
  end = v.endWidth / 2;
}

bool rdwgSegmentIsWide(int from) {
  const Rdwg_Vertex& v = Rdwg_Vertices.entries[from];
  if (Rdwg_Polyline.tapering) return v.startWidth >= kWidthPresent || v.endWidth >= kWidthPresent;
  return Rdwg_Polyline.constantWidth && Rdwg_Current_Item.base[3] > kConstantWidthAsFace &&
         Rdwg_Resolved.style == 0;
}

bool rdwgSegmentIsBulged(int from) {
  return std::fabs(Rdwg_Vertices.entries[from].bulge) > Dxf_Import_Settings.bulgeMinVal;
}

void rdwgHandOutFace(const Rdwg_Quad& face) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  o.faceFlags = 0;
  for (int i = 0; i < 4; ++i) {
    o.corners[i] = face.corners[i];
    o.faceFlags |= face.corners[i].flag;
  }
  o.cornerCount = face.count;
}

}  // namespace yv

int rdwg_segment_quad(Rdwg_Quad& face, int from, int to, int constant) {
  const Rdwg_Vertex& a = Rdwg_Vertices.entries[from];
  const Rdwg_Vertex& b = Rdwg_Vertices.entries[to];
  double hs = 0, he = 0;
  yv::rdwgHalfWidths(from, constant, hs, he);
  const double t = Vector_Angle(b.x - a.x, b.y - a.y);
  const double nx = -std::sin(t), ny = std::cos(t);
  face = {};
  if (hs != 0 && he != 0) {
    setCorner(face.corners[0], a.x + hs * nx, a.y + hs * ny, 1);
    setCorner(face.corners[1], a.x - hs * nx, a.y - hs * ny, 2);
    setCorner(face.corners[2], b.x - he * nx, b.y - he * ny, 4);
    setCorner(face.corners[3], b.x + he * nx, b.y + he * ny, 8);
    face.count = 4;
  } else if (he == 0) {
    setCorner(face.corners[0], a.x + hs * nx, a.y + hs * ny, 1);
    setCorner(face.corners[1], a.x - hs * nx, a.y - hs * ny, 2);
    setCorner(face.corners[2], b.x, b.y, 4);
    face.count = 3;
    face.apex = 1;
  } else {
    setCorner(face.corners[0], a.x, a.y, 1);
    setCorner(face.corners[1], b.x - he * nx, b.y - he * ny, 2);
    setCorner(face.corners[2], b.x + he * nx, b.y + he * ny, 4);
    face.count = 3;
    face.apex = 0;
  }
  return face.count;
}

void rdwg_mitre_quads(Rdwg_Quad& a, int corners_a, Rdwg_Quad& b, int corners_b) {
  // A narrowed end has no width to join: its one corner stays.
  if (corners_a == 3 && a.apex == 1) return;
  if (corners_b == 3 && b.apex == 0) return;
  const Sides sa = sidesOf(a), sb = sidesOf(b);
  mitreSide(a, sa.left[0], sa.left[1], b, sb.left[0], sb.left[1]);
  mitreSide(a, sa.right[0], sa.right[1], b, sb.right[0], sb.right[1]);
}

void rdwg_wide_segment_quad(int constant) {
  const int p = Rdwg_Polyline.segmentPosition;
  const int count = Rdwg_Vertices.count;
  const bool closed = Rdwg_Polyline.closed != 0;
  Rdwg_Quad current;
  rdwg_segment_quad(current, p, p + 1, constant);
  double hs = 0, he = 0;
  yv::rdwgHalfWidths(p, constant, hs, he);

  // The previous segment, or the last real one at the start of a closed
  // polyline (the array ends with the closing copy of vertex 0).
  const int previous = p > 0 ? p - 1 : (closed && hs > 0 && count > 2 ? count - 2 : -1);
  if (previous >= 0 && !yv::rdwgSegmentIsBulged(previous)) {
    Rdwg_Quad before;
    if (rdwg_segment_quad(before, previous, p, constant) == 4)
      rdwg_mitre_quads(before, 4, current, current.count);
  }

  // The next segment, wrapping to vertex 1 after the closing copy.
  const bool hasNext = p < count - 2 || (closed && p < count - 1 && count > 2);
  if (he > 0 && hasNext) {
    const int from = p + 1;
    const int to = p + 2 < count ? p + 2 : 1;
    if (!yv::rdwgSegmentIsBulged(from)) {
      Rdwg_Quad after;
      if (rdwg_segment_quad(after, from, to, constant) == 4)
        rdwg_mitre_quads(current, current.count, after, 4);
    }
  }
  yv::rdwgHandOutFace(current);
  Rdwg_Polyline.segmentPosition = p + 1;
}
