// Hatch lines over an outline of the shared plane point list: each family
// of parallel lines is drawn by turning the outline so that its lines run
// level, crossing every level line with the outline's edges and drawing
// between the crossings in pairs (even-odd), the lines aligned to the
// hatch's reference point.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "display/display_factor.h"
#include "display/display_state.h"
#include "display/hatch_line_store.h"
#include "display/hatch_segments.h"
#include "display/hatch_state.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/line_batch.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

using namespace yv::hatch;

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kSeparatorBelow = -1e18;
constexpr double kSolidCosine = 1.5;

// One non-level edge, its lower end first.
struct Edge {
  double x0, y0, x1, y1;
};

// An edge a rising level line crosses: its lower end, its rise in x and in
// y (the differences the crossing takes), and the height of its upper end.
struct Active_Edge {
  double x0, y0, dx, dy, y1;
  explicit Active_Edge(const Edge& e)
      : x0(e.x0), y0(e.y0), dx(e.x1 - e.x0), dy(e.y1 - e.y0), y1(e.y1) {}
  double crossing(double y) const { return x0 + (y - y0) * dx / dy; }
};

double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

// Turns rows first..last so that the direction (c, s) runs along x.
void turnRows(int first, int last, double c, double s) {
  for (int r = first; r <= last; ++r) {
    double* v = row(r);
    if (v[0] < kSeparatorBelow) continue;
    const double x = v[0] * c + v[1] * s;
    v[1] = v[1] * c - v[0] * s;
    v[0] = x;
  }
}

struct Family {
  double c, s;
  int lines;
  const double* spacing;
};

// Sorts x[0..n) with comp: small runs by insertion, as the library's sort
// finishes them, so that equal crossings keep the order it gives them. Out
// of line: most lines have one pair, sorted in place by sortCrossings, and
// the loop over the lines stays short.
template <class Compare>
[[gnu::noinline]] void sortManyCrossings(double* x, int n, Compare comp) {
  constexpr int kInsertionRun = 16;
  if (n > kInsertionRun) {
    std::sort(x, x + n, comp);
    return;
  }
  for (int i = 1; i < n; ++i) {
    const double v = x[i];
    int j = i;
    for (; j > 0 && comp(v, x[j - 1]); --j) x[j] = x[j - 1];
    x[j] = v;
  }
}

template <class Compare>
void sortCrossings(double* x, int n, Compare comp) {
  if (n == 2) {
    // The usual line: one pair, as the insertion orders it.
    if (comp(x[1], x[0])) std::swap(x[0], x[1]);
    return;
  }
  sortManyCrossings(x, n, comp);
}

// The crossings of a level line at y with the edges (sorted by their lower
// ends) when the lines do not only rise: every edge below the line is
// tried. Out of line, as the hatch spacings rise in all but odd cases.
[[gnu::noinline]] int crossEveryEdge(const Edge* edge, std::size_t edgeCount, double y,
                                     double* crossings) {
  int n = 0;
  for (std::size_t k = 0; k < edgeCount; ++k) {
    const Edge& e = edge[k];
    if (e.y0 >= y) break;
    if (y > e.y1) continue;
    crossings[n++] = e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
    if (n >= kMaxCrossings) break;
  }
  return n;
}

// The edges by their lower ends (out of line, called once a family).
[[gnu::noinline]] void sortEdges(std::vector<Edge>& edges) {
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
}

class Hatcher {
 public:
  Hatcher(int start, int count, yv::hatch::Segment_Sink& sink, yv::hatch::Line_Store& store)
      : first_(start + 1),
        last_(start + count),
        sink_(sink),
        store_(store),
        framed_(yv::transformPairOn(yv::transform::kPlanePair) != 0),
        // Stored hatch lines keep their full length, ending on the outline.
        trim_(store.on() ? 0.0 : 0.001 * Drawing_Scale_Common.coincidenceTolerance),
        gap_(0.01 * Drawing_Scale_Common.baseScale) {}

  // Draws one family; false when the outline has no edge to hatch.
  bool draw(const Family& f, double minimum) {
    std::vector<Edge>& edges = edges_;
    edges.clear();
    double ymin = 1e300, ymax = -1e300;
    for (int r = first_; r < last_; ++r) {
      const double* a = row(r);
      const double* b = row(r + 1);
      if (a[0] < kSeparatorBelow || b[0] < kSeparatorBelow || a[1] == b[1]) continue;
      edges.push_back(a[1] < b[1] ? Edge{a[0], a[1], b[0], b[1]} : Edge{b[0], b[1], a[0], a[1]});
      ymin = std::min({ymin, a[1], b[1]});
      ymax = std::max({ymax, a[1], b[1]});
    }
    if (edges.empty()) return false;
    sortEdges(edges);
    store_.startFamily();
    double spacing[kMaxLines];
    double cycle = 0.0;
    bool rising = true;
    for (int k = 0; k < f.lines; ++k) {
      spacing[k] = std::max(f.spacing[k], minimum);
      cycle += spacing[k];
      rising = rising && spacing[k] >= 0.0;
    }
    if (!(cycle > 0.0)) return true;
    const double yr = referenceHeight(f);
    const double d = yr - ymin;
    double y = ymin + (d - std::trunc(d / cycle) * cycle);
    if (y - ymin > 0.0) y -= cycle;
    const double spanCycles = std::min(std::trunc((ymax - ymin) / cycle), 1e7);
    const long long lines = f.lines * (static_cast<long long>(spanCycles) + 2);
    bool ascending = true;
    // The edges the level line crosses, in their sorted order: while the
    // lines only rise, an edge joins once its lower end is below the line
    // and leaves for good once the line passes its upper end. The edges the
    // line keeps give their crossings as they are kept, the ones that join
    // after them; the list is walked through plain pointers and counts in
    // locals, which the loop keeps in registers.
    const Edge* const edge = edges.data();
    const std::size_t edgeCount = edges.size();
    active_.resize(edgeCount, Active_Edge(Edge{0, 0, 0, 1}));
    Active_Edge* const active = active_.data();
    std::size_t activeCount = 0, joined = 0;
    double crossings[kMaxCrossings];
    int next = 0;  // the spacing to the next line, taken in turn
    for (long long i = 0; i < lines; ++i) {
      if (i > 0) {
        y += spacing[next];
        if (++next == f.lines) next = 0;
      }
      int n = 0;
      if (rising) {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < activeCount; ++k) {
          if (y > active[k].y1) continue;
          if (kept != k) active[kept] = active[k];
          if (n < kMaxCrossings) crossings[n++] = active[kept].crossing(y);
          ++kept;
        }
        activeCount = kept;
        for (; joined < edgeCount && !(edge[joined].y0 >= y); ++joined) {
          if (y > edge[joined].y1) continue;
          active[activeCount] = Active_Edge(edge[joined]);
          if (n < kMaxCrossings) crossings[n++] = active[activeCount].crossing(y);
          ++activeCount;
        }
      } else {
        n = crossEveryEdge(edge, edgeCount, y, crossings);
      }
      if (n < 2) continue;
      if (ascending)
        sortCrossings(crossings, n, std::less<double>());
      else
        sortCrossings(crossings, n, std::greater<double>());
      ascending = !ascending;
      drawPairs(crossings, n, y, f);
    }
    return true;
  }

 private:
  int first_, last_;
  yv::hatch::Segment_Sink& sink_;
  yv::hatch::Line_Store& store_;
  bool framed_;  // the plane's frame (pair 2) takes the points to the world
  double trim_;  // taken off both ends of a segment
  double gap_;   // pairs closer than this draw nothing, or are joined
  // Work lists kept from plane to plane (scratch, nothing carried over).
  static inline std::vector<Edge> edges_;
  static inline std::vector<Active_Edge> active_;

  // The reference point's height in the turned frame; 0 without one.
  [[gnu::noinline]] static double referenceHeight(const Family& f) {
    const int p = Hatch_State_Common.referencePoint;
    if (p < 1 || p > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(p) != 0) return 0.0;
    double x = 0, y = 0, z = 0, unused[6];
    Get_Plane_Point_Xyz(p, x, y, z, unused);
    return y * f.c - x * f.s;
  }

  // ys and yc: the line's height times the family's sine and cosine.
  void segment(double a, double b, double ys, double yc, const Family& f, bool first) {
    const double dir = b >= a ? 1.0 : -1.0;
    a += dir * trim_;
    b -= dir * trim_;
    double p[3] = {a * f.c - ys, a * f.s + yc, 0.0};
    double q[3] = {b * f.c - ys, b * f.s + yc, 0.0};
    if (framed_) {
      Apply_Transform_4(p[0], p[1], p[2]);
      Apply_Transform_4(q[0], q[1], q[2]);
    }
    sink_.add(p, q);
    if (store_.on()) store_.add(p, q, first);
  }

  // Crossings pair up (1-2, 3-4, ...); pairs shorter than the gap tolerance
  // draw nothing, and a pair that starts where the last one ended is joined
  // to it.
  void drawPairs(const double* x, int n, double y, const Family& f) {
    const double gap = gap_;
    const double ys = y * f.s, yc = y * f.c;
    int i = 0;
    bool first = true;
    while (i + 1 < n) {
      const double a = x[i];
      double b = x[i + 1];
      i += 2;
      while (i + 1 < n && std::abs(x[i] - b) < gap) {
        b = x[i + 1];
        i += 2;
      }
      if (std::abs(b - a) < gap) continue;
      segment(a, b, ys, yc, f, first);
      first = false;
    }
  }
};

}  // namespace

void Draw_Hatch_Fill(int start, int count, int /*flag*/, double turnAngle) {
  if (Session_Flags.textSuppressed != 0 || count < 2) return;
  Hatch_State_Common_Record& h = Hatch_State_Common;
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  const double keptFactor = d.displayFactor;
  Set_Display_Factor(Hatch_Scale_Factor());
  Set_Style_Override(-1);
  Set_Aux_Style_Code(0);
  const int first = start + 1, last = start + count;
  double c1 = h.cosine, s1 = h.sine;
  bool drawable = true;
  if (c1 > kSolidCosine) {
    double box[4] = {h.solidExtents[0], h.solidExtents[1], h.solidExtents[2], h.solidExtents[3]};
    if (h.solidExtentsSet == 0) {
      box[0] = box[2] = -1e300;
      box[1] = box[3] = 1e19;
      for (int r = first; r <= last; ++r) {
        const double* v = row(r);
        if (v[0] < kSeparatorBelow) continue;
        box[0] = std::max(box[0], v[0]), box[1] = std::min(box[1], v[0]);
        box[2] = std::max(box[2], v[1]), box[3] = std::min(box[3], v[1]);
      }
    }
    // The lines run along the longer side.
    if (box[0] - box[1] <= box[2] - box[3])
      c1 = 0.0, s1 = -1.0;
    else
      c1 = 1.0, s1 = 0.0;
  } else if ((h.hatchCode & kCodeBits) == 0) {
    drawable = false;
  }
  yv::hatch::Line_Store store;
  if (drawable && h.lineCount > 0) {
    const double minimum = d.fastDraw != 0 ? 0.0001
                                           : std::min(d.baseScale, d.drawingScale) *
                                                 h.fillLineSpacing * Hatch_Scale_Factor();
    // No turn (the usual case) needs no cosine and sine: they are 1 and 0.
    const double ct = turnAngle == 0.0 ? 1.0 : std::cos(turnAngle * kDegree);
    const double st = turnAngle == 0.0 ? 0.0 : std::sin(turnAngle * kDegree);
    // Solid hatch lines are drawn together (styled ones batch their dashes).
    const yv::Line_Batch batch(Pen_State.colourCode < 1);
    {
      yv::hatch::Segment_Sink sink;
      Hatcher hatcher(start, count, sink, store);
      const Family families[2] = {
          {c1 * ct - s1 * st, s1 * ct + c1 * st, h.lineCount, h.spacing[0]},
          {h.crossCosine * ct - h.crossSine * st, h.crossSine * ct + h.crossCosine * st,
           h.crossingCount, h.spacing[1]}};
      double turnedC = 1.0, turnedS = 0.0;
      for (const Family& f : families) {
        if (f.lines <= 0) continue;
        // Undo the turn of the family before, then turn for this one.
        turnRows(first, last, turnedC, -turnedS);
        turnRows(first, last, f.c, f.s);
        turnedC = f.c, turnedS = f.s;
        if (!hatcher.draw(f, minimum)) break;
      }
    }
    // The plane's drawing flushes the polyline the hatch leaves open right
    // after it: kept now, it is drawn in the batch's pass.
    keep_open_polyline();
  }
  Set_Style_Override(0);
  Set_Display_Factor(keptFactor);
  // The unpacked hatch's lines, once the hatch itself is drawn.
  store.store();
}
