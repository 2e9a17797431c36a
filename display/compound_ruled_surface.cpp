// The ruled surface: two rails of points, the i-th point of one joined to the
// i-th of the other by a straight ruling. While a new surface is being built
// its rails come from dividing two curves (and are trimmed against two
// planes when asked), and the chain is rewritten as the rail points; every
// later call reads those points.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/compound_sweep_path.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/drawing_resets.h"
#include "display/ruled_surface.h"
#include "display/transform_stack.h"
#include "geometry/plane_space.h"
#include "graphics/kernel_aliases.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "solids/facet_polygon.h"

YV_ENGINE_RECORD(Ruled_Surface_State_Record, Ruled_Surface_State);

using yv::sweep::Vec;

void Reset_Ruled_Surface_State() { Ruled_Surface_State = Ruled_Surface_State_Record{}; }

namespace {
constexpr int kBuildingWords = 9;
constexpr int kRailPoints = 999;
constexpr int kLongestStoredChain = 1000000;
constexpr int kCurveClass = 3;
constexpr int kNoPoint = 0, kPoint = 1, kSplit = 2;
constexpr int kMissingWord = -1;
constexpr double kNewPointTolerance = 0.01;

struct Rails {
  int count = 0;
  std::vector<Vec> p[2];
  std::vector<int> flag[2];
  void resize(int n) {
    count = n;
    for (int r = 0; r < 2; ++r) {
      p[r].assign(n + 2, Vec{});
      flag[r].assign(n + 2, kNoPoint);
    }
  }
};

// Rails from the stored list: rail 1's N words, then rail 2's.
void railsFromChain(int n, Rails& rails) {
  // The whole chain decides where rail 2 starts; each rail keeps at most the
  // table's points. The walk is bounded so that a chain that loops ends.
  const std::vector<int> words = yv::sweep::chainWords(n, kLongestStoredChain);
  const int half = static_cast<int>(words.size()) / 2;
  rails.resize(std::min(half, kRailPoints));
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k <= rails.count; ++k) {
      const int w = words[r * half + k - 1];
      if (w == kMissingWord) continue;
      Vec& v = rails.p[r][k];
      Get_Point_Xyz(std::abs(w), v.x, v.y, v.z);
      rails.flag[r][k] = kPoint;
    }
}

// Curve c divided into points indices 1 to points of rail r (1, 2) by the
// curve drawing's division pass.
void divideRail(int c, int r, int points, Rails& rails) {
  Curve_Path_Division_Record& d = Curve_Path_Division;
  d.on = 0;
  double length = 0.0;
  Curve_Length(std::abs(c), length);
  for (int k = 1; k <= points; ++k) d.set[r][k] = 0;
  d.list = r;
  d.entries = points;
  d.total = length;
  d.lastFilled = 0;
  d.on = 1;
  double again = 0.0;
  Curve_Length(std::abs(c), again);
  d.on = 0;
  for (int k = 1; k <= points; ++k) {
    rails.flag[r - 1][k] = d.set[r][k] != 0 ? kPoint : kNoPoint;
    rails.p[r - 1][k] = {d.x[r][k], d.y[r][k], d.z[r][k]};
  }
}

// Only the indices where a rail has a point are kept, both rails together.
void compact(Rails& rails, int points) {
  Rails kept;
  kept.resize(points);
  int n = 0;
  for (int k = 1; k <= points; ++k) {
    if (rails.flag[0][k] == kNoPoint && rails.flag[1][k] == kNoPoint) continue;
    ++n;
    for (int r = 0; r < 2; ++r) {
      kept.p[r][n] = rails.p[r][k];
      kept.flag[r][n] = rails.flag[r][k];
    }
  }
  kept.count = n;
  rails = kept;
}

bool railHasPoint(const Rails& rails, int r) {
  for (int k = 1; k <= rails.count; ++k)
    if (rails.flag[r][k] != kNoPoint) return true;
  return false;
}

// The gaps of rail r take the nearer point on either side; at the gap's
// middle the other rail's flag asks for the split diagonal.
void closeGaps(Rails& rails, int r) {
  int last = 1;
  for (int k = 1; k <= rails.count; ++k) {
    if (rails.flag[r][k] == kNoPoint) continue;
    if (last < k - 1) {
      const int h = (k - last) / 2;
      for (int j = last + 1; j < k; ++j) {
        rails.p[r][j] = j - last <= h ? rails.p[r][last] : rails.p[r][k];
        if (j - last == h) rails.flag[1 - r][j] = kSplit;
      }
    }
    last = k;
  }
}

Vec pointOf(int word) {
  Vec v;
  Get_Point_Xyz(std::abs(word), v.x, v.y, v.z);
  return v;
}

// Each rail's points moved along the ruling onto the rail's trim plane
// (points of the plane in words w0 .. w0 + 2); switches say which applied.
std::array<int, 2> trim(const std::vector<int>& words, Rails& rails) {
  std::array<int, 2> on = {0, 0};
  double plane[2][4] = {};
  for (int r = 0; r < 2; ++r) {
    const std::size_t w0 = 3 + 3 * static_cast<std::size_t>(r);
    if (words.size() < w0 + 3) continue;
    const Vec a = pointOf(words[w0]), b = pointOf(words[w0 + 1]), c = pointOf(words[w0 + 2]);
    int status = 0;
    Plane_Of_Three_Points(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, plane[r][0], plane[r][1],
                          plane[r][2], plane[r][3], status);
    on[r] = status == 0 ? 1 : 0;
  }
  if (on[0] == 0 && on[1] == 0) return on;
  for (int k = 1; k <= rails.count; ++k) {
    Vec q;
    if (!yv::sweep::unitDirection(rails.p[0][k], rails.p[1][k], q)) continue;
    for (int r = 0; r < 2; ++r) {
      if (on[r] == 0) continue;
      Vec& v = rails.p[r][k];
      int failure = 0;
      double x = v.x, y = v.y, z = v.z;
      Intersect_Line_Plane(plane[r][0], plane[r][1], plane[r][2], plane[r][3], v.x, v.y, v.z, q.x,
                           q.y, q.z, x, y, z, failure);
      if (failure == 0) v = {x, y, z};
    }
  }
  return on;
}

void draw(const Rails& rails, const std::array<int, 2>& trims, yv::Extents_Block& extents) {
  const std::vector<Vec>&r1 = rails.p[0], &r2 = rails.p[1];
  auto line = [](const Vec& a, const Vec& b) {
    Move_To_3D(a.x, a.y, a.z);
    Draw_To(b.x, b.y, b.z);
  };
  const int n = rails.count;
  for (int k = 1; k <= n; ++k) {
    line(r1[k], r2[k]);
    if (k < n) {
      if (rails.flag[0][k] == kSplit) {
        line(r1[k], r2[k + 1]);
      } else if (rails.flag[1][k] == kSplit) {
        Draw_To(r1[k + 1].x, r1[k + 1].y, r1[k + 1].z);
      }
      if (trims[0] != 0) line(r1[k], r1[k + 1]);
      if (trims[1] != 0) line(r2[k], r2[k + 1]);
    }
    Extend_Extents_3D(extents.v, r1[k].x, r1[k].y, r1[k].z);
    Extend_Extents_3D(extents.v, r2[k].x, r2[k].y, r2[k].z);
  }
}

void face(std::initializer_list<const Vec*> corners) {
  int i = 0;
  for (const Vec* v : corners) {
    const double xyz[3] = {v->x, v->y, v->z};
    Put_Facet_Vertex(++i, xyz, yv::kOrdinaryVertex);
  }
  int status = 0;
  if (i == 4)
    Emit_Quad_Facet(4, 0.0, 0.0, 1.0, status);
  else
    Tessellate_Plane(i, 0.0, 0.0, 1.0, status);
}

void facets(const Rails& rails) {
  const std::vector<Vec>&R1 = rails.p[0], &R2 = rails.p[1];
  const std::vector<int>&F1 = rails.flag[0], &F2 = rails.flag[1];
  for (int k = 1; k < rails.count; ++k) {
    const int j = k + 1;
    if (F1[k] == kNoPoint || F1[j] == kNoPoint) {
      if (F2[k] == kSplit)
        face({&R1[j], &R2[j], &R2[k]});
      else
        face({&R1[k], &R2[j], &R2[k]});
    } else if (F2[k] == kNoPoint || F2[j] == kNoPoint) {
      face({&R1[k], &R1[j], &R2[j]});
    } else {
      face({&R1[k], &R1[j], &R2[j], &R2[k]});
    }
    if (F1[k] == kSplit)
      face({&R1[k], &R2[j], &R2[k]});
    else if (F2[k] == kSplit)
      face({&R1[k], &R1[j], &R2[k]});
  }
}

// The chain rewritten as the rail points, each stored as a new point that
// knows the plane; -1 where a rail has none.
void rewriteChain(int n, const Rails& rails) {
  Put_Plane(n);
  int node = n + Chains.planeOffset;
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k <= rails.count; ++k) {
      if (rails.flag[r][k] == kNoPoint) {
        Append_Chain_Word(kMissingWord, node);
        continue;
      }
      double x = rails.p[r][k].x, y = rails.p[r][k].y;
      int point = 0;
      Store_Point(x, y, rails.p[r][k].z, point, kNewPointTolerance);
      Add_Plane_Ref_To_Point(point, n);
      Append_Chain_Word(point, node);
    }
  Append_Chain_Word(0, node);
  Load_Plane(n);
}

}  // namespace

void Generate_Ruled_Surface(int& n, int& mode, int& kind) {
  (void)kind;
  Load_Plane(n);
  const bool building = Ruled_Surface_State.building != 0;
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  yv::Extents_Block extents{};
  Reset_Extents_3D(extents.v);
  Rails rails;
  std::array<int, 2> trims = {0, 0};
  bool generated = true;
  if (!building) {
    railsFromChain(n, rails);
    const auto kept = Ruled_Surface_State.trims.find(n);
    if (kept != Ruled_Surface_State.trims.end()) trims = kept->second;
  } else {
    const std::vector<int> words = yv::sweep::chainWords(n, kBuildingWords);
    generated = words.size() >= 3 && Is_Entity_Hidden(kCurveClass, std::abs(words[1])) == 0 &&
                Is_Entity_Hidden(kCurveClass, std::abs(words[2])) == 0;
    if (generated) {
      const int points = std::clamp(std::abs(words[0]) + 1, 2, kRailPoints);
      rails.resize(points);
      const int colour = Get_Pen_Colour();
      divideRail(words[1], 1, points, rails);
      Restore_Attributes();
      divideRail(words[2], 2, points, rails);
      Set_Pen_Colour(colour);
      Set_Area_Pen_Mode(-2);
      compact(rails, points);
      // A rail curve that gave no point at all (one that does not exist) has
      // nothing to rule against: the entity is left as it was.
      generated = railHasPoint(rails, 0) && railHasPoint(rails, 1);
    }
    closeGaps(rails, 0);
    closeGaps(rails, 1);
    if (generated && words[0] < 0) trims = trim(words, rails);
    // The surface's own switches: a later redraw of this surface edges the
    // rails it was trimmed on, and no other surface is affected.
    if (generated) Ruled_Surface_State.trims[n] = trims;
  }
  if (!building) {
    closeGaps(rails, 0);
    closeGaps(rails, 1);
  }
  if (generated) {
    if (mode == yv::compound::kDrawMode)
      draw(rails, trims, extents);
    else
      facets(rails);
    if (building) rewriteChain(n, rails);
  }
  if (mode == yv::compound::kDrawMode) yv::sweep::storePlaneExtents(n, extents);
  Set_Area_Pen_Mode(0);
}
