// The path, the mitre step and the ring blocks shared by the swept solids.
#include "display/compound_sweep_path.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/arc_modes.h"
#include "display/compound_frame.h"
#include "display/curve_draw_state.h"
#include "display/entity_drawing.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_tables.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/facet_polygon.h"

namespace yv::sweep {
namespace {
// The chord rule that asks arc pieces of a profile for the fixed count of
// Segment_Count per full turn.
constexpr double kFixedCountChords = 2.8;
constexpr double kTinyLength = 1e-12;

double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// On failure v keeps its unscaled value, so callers must test the result before using it as a
// direction.
bool unit(Vec& v) {
  const double l = std::sqrt(dot(v, v));
  if (l < kTinyLength) return false;
  v = {v.x / l, v.y / l, v.z / l};
  return true;
}
}  // namespace

std::vector<Path_Row> collectPath(int curve) {
  // The collection record is shared: next is set to 1 before the redraw, read afterwards as one
  // past the last row filled, and put back to 0. A final value of 5 means rows 1 to 4, the first
  // at xyzw[4].
  Curve_Path_Collection_Record& c = Curve_Path_Collection;
  // One pass of the curve: called outside a viewport's drawing, the curve
  // would otherwise be collected once for every viewport that is on.
  const int targets = Viewport_Output_State.drawingTarget;
  Viewport_Output_State.drawingTarget = 1;
  c.next = 1;
  Redraw_Curve(std::abs(curve), 0);
  const int rows = c.next - 1;
  c.next = 0;
  Viewport_Output_State.drawingTarget = targets;
  std::vector<Path_Row> path;
  for (int k = 1; k <= rows; ++k) {
    const double* e = &c.xyzw[4 * static_cast<std::size_t>(k)];
    path.push_back({{e[0], e[1], e[2]}, e[3]});
  }
  return path;
}

// Stops at a zero word, at the chain's end or after the number of words asked for, so the result
// can be shorter than requested and callers check its size.
std::vector<int> chainWords(int n, int words) {
  std::vector<int> out;
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.planeOffset, word, next);
  while (word != 0 && static_cast<int>(out.size()) < words) {
    out.push_back(word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return out;
}

// The rows are copied out of the shared point table, where they count from 1; the result counts
// from 0.
std::vector<Vec> readProfile(int n, int mode) {
  int count = 0, status = 0;
  Read_Plane_Points(n, mode, count, kFixedCountChords, status);
  std::vector<Vec> rows;
  for (int r = 1; r <= count; ++r) {
    const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
    rows.push_back({v[0], v[1], v[2]});
  }
  return rows;
}

bool unitDirection(const Vec& a, const Vec& b, Vec& d) {
  d = {b.x - a.x, b.y - a.y, b.z - a.z};
  return unit(d);
}

bool unitCross(const Vec& u, const Vec& v, Vec& c) {
  c = cross(u, v);
  return unit(c);
}

// The bisector of two unit directions, used as the mitre plane's normal: (1,0,0) and (0,1,0) give
// about (0.707,0.707,0). Opposite directions sum to zero and fall back to a.
Vec unitSum(const Vec& a, const Vec& b) {
  Vec s{a.x + b.x, a.y + b.y, a.z + b.z};
  if (!unit(s)) s = a;  // a path that turns back on itself
  return s;
}

bool referenceCheck(Vec& q, const Vec& t, Vec& c) {
  if (unitCross(q, t, c)) return true;
  // With q parallel to t, q is tilted by t's components in rotated order: q = t = (0,0,1) becomes
  // (0,0.707,0.707), and c is then (1,0,0). The caller's q is changed for later path points too. A
  // t with three equal components tilts q along itself, so the check still fails.
  Vec tilted{q.x + t.y, q.y + t.z, q.z + t.x};
  if (!unit(tilted)) return false;
  q = tilted;
  return unitCross(q, t, c);
}

// Each point slides along d until it meets the plane through at with normal m. With d = (1,0,0), m
// = (0.707,0.707,0) and at = (10,0,0), the point (0,2,0) has s = 8 and lands on (8,2,0). If d lies
// almost in the plane there is no usable crossing, and the ring stays put.
void ontoMitrePlane(std::vector<Vec>& ring, const Vec& d, const Vec& m, const Vec& at) {
  const double along = dot(m, d);
  if (std::fabs(along) < 1e-7) return;
  for (Vec& x : ring) {
    const double s = dot(m, Vec{at.x - x.x, at.y - x.y, at.z - x.z}) / along;
    x = {x.x + s * d.x, x.y + s * d.y, x.z + s * d.z};
  }
}

void scaleRing(std::vector<Vec>& ring, const Vec& at, double w) {
  if (w == 1.0) return;
  for (Vec& x : ring)
    x = {at.x + w * (x.x - at.x), at.y + w * (x.y - at.y), at.z + w * (x.z - at.z)};
}

std::vector<Vec> ringBlock(int b, int m) {
  std::vector<Vec> ring;
  for (int i = 1; i <= m; ++i) {
    const double* r = Arc_Chord_Table.row(b, i);
    ring.push_back({r[0], r[1], r[2]});
  }
  return ring;
}

void storeRingBlock(int b, const std::vector<Vec>& ring) {
  // Points beyond the block's capacity are dropped.
  const int rows = std::min(static_cast<int>(ring.size()), arc::kChordRows);
  for (int i = 1; i <= rows; ++i) {
    double* r = Arc_Chord_Table.row(b, i);
    r[0] = ring[i - 1].x;
    r[1] = ring[i - 1].y;
    r[2] = ring[i - 1].z;
  }
}

// A previous ring must have at least as many points as the current one, since both are read by the
// same index. Without one, drawing gives just the outline and facet mode gives nothing.
void Ring_Output::ring(const std::vector<Vec>* previous, const std::vector<Vec>& current,
                       const Vec& previousCentre, const Vec& centre) {
  const int m = static_cast<int>(current.size());
  if (m == 0) return;
  if (mode == 1) {
    auto drawTo = [&](const Vec& p) {
      Draw_To(p.x, p.y, p.z);
      Extend_Extents_3D(extents.v, p.x, p.y, p.z);
    };
    Move_To_3D(current[0].x, current[0].y, current[0].z);
    for (int j = 1; j < m; ++j) drawTo(current[j]);
    drawTo(current[0]);
    if (previous == nullptr) return;
    for (int j = 0; j < m; ++j) {
      const Vec& a = (*previous)[j];
      Move_To_3D(a.x, a.y, a.z);
      drawTo(current[j]);
    }
    return;
  }
  if (previous == nullptr) return;
  for (int j = 0; j < m; ++j) {
    const int k = (j + 1) % m;
    // The corners run round the quad, out along j and back along k, and k wraps to 0 at the last
    // point to close the ring. Each entry of from is the centre of that corner's own ring, the
    // start of its normal.
    const Vec* corner[4] = {&(*previous)[j], &current[j], &current[k], &(*previous)[k]};
    const Vec* from[4] = {&previousCentre, &centre, &centre, &previousCentre};
    for (int i = 0; i < 4; ++i) {
      const double xyz[3] = {corner[i]->x, corner[i]->y, corner[i]->z};
      Put_Facet_Vertex(i + 1, xyz, kOrdinaryVertex);
      if (normals) {
        const double c[3] = {from[i]->x, from[i]->y, from[i]->z};
        Put_Vertex_Normal(i + 1, c, xyz);
      }
    }
    int culled = 0;
    Facet_Vertex_List.normalsPresent = normals ? 1 : 0;
    Tessellate_Plane(4, 0.0, 0.0, 1.0, culled);
    // Cleared after each quad so that facets emitted later are not taken to carry normals.
    Facet_Vertex_List.normalsPresent = 0;
  }
}

void storePlaneExtents(int n, const Extents_Block& extents) {
  // Loaded first so that the record written back is that of n, with its extents alone replaced.
  Load_Plane(n);
  Current.plane.rec.setExtents(plane::kExtents, extents);
  Put_Plane(n);
}

}  // namespace yv::sweep
