// Edit > Cut on circles and arcs: the crossings of the outline, found as
// the circle is drawn in crossing-capture mode, divide it into arcs that
// replace it, each 0.001 radians short of every crossing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "console/drawing_counts.h"
#include "database/circle_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "display/entity_drawing.h"
#include "display/segment_polyline.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "shell/cut_outline.h"

namespace {

namespace cr = yv::circle;

constexpr int kCircleKind = 4, kCrossesOutline = 2;
constexpr double kArcGap = 0.001;
constexpr double kFullTurn = 2.0 * 3.141592653589793;
constexpr int kStartIsFurtherPoint = 10000;  // marker: the further point is the start
constexpr double kNoMerge = 0.0;
constexpr double kRoundSlack = 1e-9;

// One place on the circle: its sweep from the reference about the centre,
// and the drawing point already there (0 for a crossing).
struct Entry {
  double sweep = 0;
  int point = 0;
};

// The circle being cut, in its own plane.
struct Cut_Circle {
  int n = 0, centre = 0, start = 0, end = 0, axis = 0;
  double ratio = 1.0;
  bool arc = false;
  double c[3] = {}, s[3] = {}, e[3] = {}, ref[3] = {};
  double referenceAngle = 0, startRadius = 0, endRadius = 0, arcSweep = kFullTurn;
  Circle_Record record;

  // A point at the given sweep from the reference, on the outline, back in
  // the model.
  void modelPoint(double sweep, double* p) const {
    const double angle = referenceAngle + sweep;
    double r = startRadius + (endRadius - startRadius) * sweep / arcSweep;
    if (ratio != 1.0) {
      // The ellipse's radius at this angle from its major axis.
      const double t = angle - std::atan2(ref[1] - c[1], ref[0] - c[0]);
      const double b = startRadius * ratio, cosT = std::cos(t);
      r = b / std::sqrt(1.0 - (1.0 - ratio * ratio) * cosT * cosT);
    }
    p[0] = c[0] + r * std::cos(angle);
    p[1] = c[1] + r * std::sin(angle);
    p[2] = c[2];
    Apply_Transform_2(p[0], p[1], p[2]);
  }
};

// The crossings of circle n's outline with the fence, in the view.
std::vector<double> capturedCrossings(int n) {
  Arc_Modes.fenceHits.clear();
  Arc_Modes.fenceHitCount = 0;
  Arc_Modes.fenceMode = 1;
  Draw_Circle_Entity(n, 0);
  Arc_Modes.fenceMode = 0;
  std::vector<double> hits;
  hits.swap(Arc_Modes.fenceHits);
  Arc_Modes.fenceHitCount = 0;
  return hits;
}

void readCircle(int n, Cut_Circle& k) {
  k.n = n;
  int spare = 0;
  Get_Circle_Points(n, k.centre, k.start, k.end, k.axis, spare, k.ratio);
  Load_Circle(n);
  k.record = Current.circle.rec;
  k.arc = k.end != 0 && k.end != k.start;
  int status = 0;
  Set_Circle_Plane(n, status);
  Get_Point_In_Circle_Plane(k.centre, k.c[0], k.c[1], k.c[2]);
  Get_Point_In_Circle_Plane(k.start, k.s[0], k.s[1], k.s[2]);
  Get_Point_In_Circle_Plane(k.arc ? k.end : k.start, k.e[0], k.e[1], k.e[2]);
  Get_Point_In_Circle_Plane(k.axis > 0 ? k.axis : k.start, k.ref[0], k.ref[1], k.ref[2]);
  const double ratioRadius = std::hypot(k.ref[0] - k.c[0], k.ref[1] - k.c[1]);
  k.startRadius = k.ratio != 1.0 ? ratioRadius : std::hypot(k.s[0] - k.c[0], k.s[1] - k.c[1]);
  k.endRadius = k.ratio != 1.0 ? ratioRadius : std::hypot(k.e[0] - k.c[0], k.e[1] - k.c[1]);
  if (k.arc) {
    Sweep_Angle(k.s[0], k.s[1], k.e[0], k.e[1], k.c[0], k.c[1], k.arcSweep);
    if (k.arcSweep <= 0.0) k.arcSweep = kFullTurn;
  }
}

// A view position carried into the circle's plane along the view
// direction (transformation 1 set to the circle's plane).
void intoPlane(const Cut_Circle& k, double u, double v, double* p) {
  double depth = 0.0;
  View_Unproject_Point(u, v, depth);
  Transform_Onto_Level(u, v, depth, k.c[2]);
  p[0] = u;
  p[1] = v;
}

// The crossings of a round circle or arc with the outline, in its plane:
// each edge carried into the plane and met with the circle. An edge takes
// the crossings from its first vertex on, so that one on a vertex counts
// once; an edge that only touches the circle does not cross it.
std::vector<double> roundCrossings(const Cut_Circle& k, const std::vector<double>& outline) {
  std::vector<double> found;
  const double r = k.startRadius;
  for (std::size_t i = 0; i + 5 < outline.size(); i += 3) {
    if (outline[i] <= yv::segment_polyline::kBreakAbove ||
        outline[i + 3] <= yv::segment_polyline::kBreakAbove)
      continue;
    double p[2], q[2];
    intoPlane(k, outline[i], outline[i + 1], p);
    intoPlane(k, outline[i + 3], outline[i + 4], q);
    const double dx = q[0] - p[0], dy = q[1] - p[1], fx = p[0] - k.c[0], fy = p[1] - k.c[1];
    const double a = dx * dx + dy * dy, b = 2.0 * (fx * dx + fy * dy),
                 c = fx * fx + fy * fy - r * r;
    const double disc = b * b - 4.0 * a * c;
    if (a <= 0.0 || disc <= 0.0) continue;
    for (const double sign : {-1.0, 1.0}) {
      const double t = (-b + sign * std::sqrt(disc)) / (2.0 * a);
      if (t >= 0.0 && t < 1.0) found.insert(found.end(), {p[0] + t * dx, p[1] + t * dy});
    }
  }
  return found;
}

// The crossings in the circle's plane: found exactly for a round circle or
// arc; an ellipse or a spiral arc takes those of its chords, captured as it
// is drawn.
std::vector<double> planeCrossings(const Cut_Circle& k, const std::vector<double>& outline) {
  const bool round = k.ratio == 1.0 && std::fabs(k.endRadius - k.startRadius) <= kRoundSlack;
  if (round) return roundCrossings(k, outline);
  const std::vector<double> hits = capturedCrossings(k.n);
  int status = 0;
  Set_Circle_Plane(k.n, status);
  std::vector<double> plane;
  for (std::size_t i = 0; i + 1 < hits.size(); i += 2) {
    double p[2];
    intoPlane(k, hits[i], hits[i + 1], p);
    plane.insert(plane.end(), {p[0], p[1]});
  }
  return plane;
}

// The crossings (plane x, y pairs) as entries ordered by their sweep from
// the reference: the arc's start, or else the first crossing.
std::vector<Entry> orderedEntries(Cut_Circle& k, const std::vector<double>& plane) {
  const double* from = k.arc ? k.s : plane.data();
  k.referenceAngle = std::atan2(from[1] - k.c[1], from[0] - k.c[0]);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i + 1 < plane.size(); i += 2) {
    Entry en;
    Sweep_Angle(from[0], from[1], plane[i], plane[i + 1], k.c[0], k.c[1], en.sweep);
    // A crossing may only lie within the arc.
    if (k.arc && (en.sweep <= 0.0 || en.sweep >= k.arcSweep)) continue;
    entries.push_back(en);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.sweep < b.sweep; });
  if (k.arc) {
    entries.insert(entries.begin(), Entry{0.0, k.start});
    entries.push_back(Entry{k.arcSweep, k.end});
  } else if (!entries.empty()) {
    entries.push_back(Entry{kFullTurn, 0});
  }
  return entries;
}

// The end points of the pieces: an arc keeps its own ends; every other
// entry gives a point 0.001 radians past it for the piece that starts
// there and one short of it for the piece that ends there.
struct Piece_Ends {
  double startAt[3] = {}, endAt[3] = {};
  int start = 0, end = 0;
};
std::vector<Piece_Ends> pieceEnds(const Cut_Circle& k, const std::vector<Entry>& entries) {
  std::vector<Piece_Ends> pieces;
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    Piece_Ends p;
    p.start = entries[i].point;
    p.end = entries[i + 1].point;
    if (p.start == 0) k.modelPoint(entries[i].sweep + kArcGap, p.startAt);
    if (p.end == 0) k.modelPoint(entries[i + 1].sweep - kArcGap, p.endAt);
    pieces.push_back(p);
  }
  return pieces;
}

int storeNew(const double* p) {
  double x = p[0], y = p[1];
  int n = 0;
  Store_Point(x, y, p[2], n, kNoMerge);
  return n;
}

// The pieces stored as new arcs with the circle's attributes, each with its
// undo record, and drawn.
void storePieces(const Cut_Circle& k, std::vector<Piece_Ends>& pieces) {
  for (Piece_Ends& p : pieces) {
    if (p.start == 0) p.start = storeNew(p.startAt);
    if (p.end == 0) p.end = storeNew(p.endAt);
    int failed = 0, number = 0;
    New_Circle_Numbers(1, failed, number);
    if (failed != 0 || number <= 0) return;
    Load_Circle(number);
    Circle_Record& r = Current.circle.rec;
    r = k.record;
    r.w[cr::kCentre] = k.centre;
    r.w[cr::kStart] = p.start;
    r.w[cr::kEnd] = p.end;
    const bool startIsFurther = k.record.w[cr::kRatio] == kStartIsFurtherPoint;
    r.w[cr::kAxisPoint] = startIsFurther ? p.start : k.record.w[cr::kAxisPoint];
    r.resetExtents(cr::kExtents);
    Put_Circle(number);
    Add_Arc_Ref_To_Points(k.centre, p.start, p.end, number);
    const int further = r.w[cr::kAxisPoint];
    if (further > 0 && further != p.start && further != p.end)
      Add_Circle_Ref_To_Point(further, number);
    Load_Circle(number);
    Put_Circle_J(number, 0);
    Redraw_Circle(number, 0);
  }
}

// Whether the circle store takes the pieces once the circle itself is gone.
bool roomFor(std::size_t pieces) {
  const long inUse = Drawing_Counts.inUse(yv::kCircleClass);
  return inUse - 1 + static_cast<long>(pieces) <= Numbering.capacity[yv::kCircleClass];
}

}  // namespace

bool yv::cut::cutCircles(const std::vector<double>& outline) {
  const int layer = Current_Layer();
  int first = 0, last = 0;
  Kind_Number_Range(kCircleKind, first, last);
  for (int n = first; n <= last; ++n) {
    if (Entity_Passes_Filter(kCircleKind, n) != kCrossesOutline) continue;
    Cut_Circle k;
    readCircle(n, k);
    const std::vector<double> plane = planeCrossings(k, outline);
    if (plane.empty()) continue;
    const std::vector<Entry> entries = orderedEntries(k, plane);
    std::vector<Piece_Ends> pieces = pieceEnds(k, entries);
    // An arc no crossing divides stays as it is; a circle crossed once opens.
    if (pieces.empty() || (k.arc && pieces.size() < 2)) continue;
    // A circle is only taken away when every piece has a number to go to.
    if (!roomFor(pieces.size())) return false;
    // The circle's picture goes with it; its pieces are drawn afresh.
    Circle_Operation(n, yv::entity_mode::kErase);
    Circle_Operation(n, yv::entity_mode::kDeleteJournalled);
    Set_Current_Layer(k.record.w[cr::kLayer]);
    storePieces(k, pieces);
    Set_Current_Layer(layer);
  }
  return true;
}
