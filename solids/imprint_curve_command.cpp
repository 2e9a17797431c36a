// Surface > Options > imprint a curve: a polyline lying in plain planes
// splits each of them along every run of the curve that crosses the plane
// from edge to edge. The runs of a plane are all worked out before anything
// changes, so that a curve ending inside a plane (message 1181) leaves that
// plane exactly as it was.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "commands/line_edits.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/curve_point_list.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/plane_measurement.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "solids/plane_crossings.h"
#include "solids/plane_scan.h"
#include "solids/imprint_curve.h"
#include "solids/plane_cutting_answers.h"
#include "solids/plane_tools.h"

namespace {

constexpr int kKeepPiecesQuestion = 907, kWrongKindMessage = 1260, kSelectMessage = 1120;
constexpr int kEndsInsideMessage = 1181, kInsideOnlyMessage = 3026, kNothingMessage = 3027;
constexpr int kWindowMode = 9, kPlaneFilter = 26, kSelectionOwner = 600;
constexpr int kCancelledAbove = 2, kLineLayerClass = 1;
constexpr int kPolyline = 6, kPolylineClosed = 7;
constexpr double kInPlane = 0.001, kSame = 1e-6, kMergeTolerance = 0.01;
constexpr double kOnSegment = 0.001;

// A point of an outline or of the curve: world position, frame position,
// and its drawing point number (0 until stored).
struct Node {
  double world[3];
  double x, y;  // in the plane's frame
  int number;
};
using Outline = std::vector<Node>;

bool sameNode(const Node& a, const Node& b) {
  return std::fabs(a.x - b.x) < kSame && std::fabs(a.y - b.y) < kSame;
}

void addNode(Outline& outline, const Node& n) {
  if (outline.empty() || !sameNode(outline.back(), n)) outline.push_back(n);
}

// The curve's points in order, the last dropped when it repeats the first.
std::vector<Node> curveNodes(int curve, bool& closed) {
  int count = 0, kind = 0;
  Get_Curve_Points(-curve, count, kind);
  std::vector<Node> nodes;
  for (int r = 1; r <= count; ++r) {
    const double* row = Curve_Point_Coords.row(r);
    if (yv::curve_rows::isMarker(row[0])) {
      if (yv::curve_rows::isArcMarker(row[0])) ++r;  // the centre row; the end row follows
      continue;
    }
    Node n{{row[0], row[1], row[2]}, 0, 0, Curve_Point_List.words[r]};
    if (nodes.empty() || std::fabs(nodes.back().world[0] - n.world[0]) > kSame ||
        std::fabs(nodes.back().world[1] - n.world[1]) > kSame ||
        std::fabs(nodes.back().world[2] - n.world[2]) > kSame)
      nodes.push_back(n);
  }
  closed = nodes.size() > 2 && std::fabs(nodes.back().world[0] - nodes[0].world[0]) < kSame &&
           std::fabs(nodes.back().world[1] - nodes[0].world[1]) < kSame &&
           std::fabs(nodes.back().world[2] - nodes[0].world[2]) < kSame;
  if (closed) nodes.pop_back();
  return nodes;
}

void toFrame(Node& n, double& z) {
  double x = n.world[0], y = n.world[1];
  z = n.world[2];
  Apply_Transform_3(x, y, z);
  n.x = x;
  n.y = y;
}

// Where a curve point lies: 1 inside, 0 outside (or off the plane), -k on
// outline edge k.
std::vector<int> placeCurve(std::vector<Node>& curve, const std::vector<double>& rows, int count) {
  std::vector<int> where;
  for (Node& n : curve) {
    double z = 0;
    toFrame(n, z);
    int w = 0;
    if (std::fabs(z) <= kInPlane) Point_In_Polygon(rows.data(), count, n.x, n.y, w);
    where.push_back(w);
  }
  return where;
}

// The runs of the curve through the plane, each from an edge point through
// inside points to an edge point; false when the curve ends inside the
// plane or leaves it other than through its edge.
template <class Inside>
bool findRuns(const std::vector<Node>& curve, const std::vector<int>& where, bool closed,
              Inside insideAt, std::vector<Outline>& runs) {
  const int n = static_cast<int>(curve.size());
  int start = 0;
  if (closed) {
    // Begin where the curve is not inside, so that no run is cut in two.
    while (start < n && where[start] == 1) ++start;
    if (start == n) return true;
  }
  const int steps = closed ? n + 1 : n;
  Outline open;
  for (int k = 0; k < steps; ++k) {
    const int i = (start + k) % n;
    const int w = where[i];
    if (w < 0) {
      if (!open.empty()) {
        open.push_back(curve[i]);
        const Node& a = open[open.size() - 2];
        const bool crosses =
            open.size() > 2 || insideAt((a.x + curve[i].x) / 2, (a.y + curve[i].y) / 2);
        if (crosses) runs.push_back(open);
      }
      open = {curve[i]};
    } else if (w == 1) {
      if (open.empty()) return false;
      open.push_back(curve[i]);
    } else {
      if (open.size() > 1) return false;
      open.clear();
    }
  }
  return open.size() <= 1;
}

// Where node p lies on the outline: the segment from vertex s and the
// parameter along it; false when it is on none.
bool locate(const Outline& outline, const Node& p, int& segment, double& t) {
  const int m = static_cast<int>(outline.size());
  for (int s = 0; s < m; ++s) {
    const Node& a = outline[s];
    const Node& b = outline[(s + 1) % m];
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    if (length2 <= 0) continue;
    const double u = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    if (u < -kSame || u > 1 + kSame) continue;
    const double ex = a.x + u * dx - p.x, ey = a.y + u * dy - p.y;
    if (std::sqrt(ex * ex + ey * ey) <= kOnSegment) {
      segment = s;
      t = u;
      return true;
    }
  }
  return false;
}

// Splits the outline along the run (its ends on the outline) into two.
bool splitAlong(const Outline& outline, Outline run, Outline& one, Outline& other) {
  int sa = 0, sb = 0;
  double ta = 0, tb = 0;
  if (!locate(outline, run.front(), sa, ta) || !locate(outline, run.back(), sb, tb)) return false;
  if (sa > sb || (sa == sb && ta > tb)) {
    std::reverse(run.begin(), run.end());
    std::swap(sa, sb);
  }
  const int m = static_cast<int>(outline.size());
  one.clear();
  other.clear();
  // One piece: the run's first point, the outline up to the run's end, then
  // back along the run; the other: the rest of the outline and the run.
  addNode(one, run.front());
  for (int v = sa + 1; v <= sb; ++v) addNode(one, outline[v]);
  for (auto r = run.rbegin(); r != run.rend(); ++r) addNode(one, *r);
  addNode(other, run.back());
  for (int v = sb + 1; v <= sa + m; ++v) addNode(other, outline[v % m]);
  for (const Node& r : run) addNode(other, r);
  for (Outline* piece : {&one, &other})
    if (piece->size() > 1 && sameNode(piece->front(), piece->back())) piece->pop_back();
  return one.size() >= 3 && other.size() >= 3;
}

int storedNumber(Node& n) {
  if (n.number <= 0) {
    double x = n.world[0], y = n.world[1];
    Store_Point(x, y, n.world[2], n.number, kMergeTolerance);
  }
  return n.number;
}

struct Imprint_Plane {
  int plane = 0;
  Outline outline;
  std::vector<double> rows;  // the outline in the frame, closed
};

bool readPlane(int n, Imprint_Plane& p) {
  double fx, fy, fz, cx, cy, cz, a, b, c, d;
  int curved = 0, status = 0;
  Set_Plane_Transform(n, status);
  Get_Plane_Outline(n, fx, fy, fz, cx, cy, cz, a, b, c, d, curved, status);
  if (status != 0 || Plane_Outline.count < 3) return false;
  p.plane = n;
  for (int i = 0; i < Plane_Outline.count; ++i) {
    Node node{{Plane_Outline.points[i][0], Plane_Outline.points[i][1], Plane_Outline.points[i][2]},
              0,
              0,
              0};
    double z = 0;
    toFrame(node, z);
    p.outline.push_back(node);
    p.rows.insert(p.rows.end(), {node.x, node.y, 0.0});
  }
  p.rows.insert(p.rows.end(), {p.outline[0].x, p.outline[0].y, 0.0});
  return true;
}

// The line of the drawing between points a and b (0 none).
int lineBetween(int a, int b) {
  for (int word : yv::chainWords(a)) {
    if (word <= 0 || word >= yv::kCurveWordBase) continue;
    int p = 0, q = 0;
    Get_Line_Points(word, p, q);
    if ((std::abs(p) == a && q == b) || (std::abs(p) == b && q == a)) return word;
  }
  return 0;
}

// The outline lines that carry imprint points are broken at them.
void breakOutlineLines(Imprint_Plane& p, std::vector<Outline>& runs) {
  const int m = static_cast<int>(p.outline.size());
  for (int s = 0; s < m; ++s) {
    std::vector<int> on;
    for (Outline& run : runs)
      for (Node* end : {&run.front(), &run.back()}) {
        int segment = 0;
        double t = 0;
        if (locate(p.outline, *end, segment, t) && segment == s && t > kSame && t < 1 - kSame)
          on.push_back(storedNumber(*end));
      }
    if (on.empty()) continue;
    const int line = lineBetween(storedNumber(p.outline[s]), storedNumber(p.outline[(s + 1) % m]));
    if (line != 0) Break_Line_At_Listed_Points(line, on.data(), static_cast<int>(on.size()), 0);
  }
}

bool holdsOutlinePoint(const Outline& piece, const Outline& original) {
  for (const Node& n : piece)
    for (const Node& o : original)
      if (sameNode(n, o)) return true;
  return false;
}

int storePiece(int plane, Outline& piece, const Outline& original, bool currentPens) {
  std::vector<int> words;
  for (Node& n : piece) words.push_back(storedNumber(n));
  words.push_back(words.front());
  Load_Plane(plane);
  if (currentPens && !holdsOutlinePoint(piece, original)) {
    Restore_Attributes();
    int style = 0, layer = Current.plane.rec.w[yv::plane::kLayer];
    Current_Attribute_Word(style, layer);
    auto& w = Current.plane.rec.w[yv::plane::kStyle];
    w = static_cast<int>((static_cast<unsigned>(w) & 0xFFFF0000u) |
                         (static_cast<unsigned>(style) & 0xFFFFu));
    Current.plane.rec.w[yv::plane::kLayer] = layer;
  }
  int stored = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, stored, -1);
  if (stored != 0) Plane_Operation(stored, yv::entity_mode::kShow);
  return stored;
}

// Imprints the curve into one plane; true when the plane was split.
bool imprintPlane(int n, std::vector<Node> curve, bool closed, bool currentPens) {
  Imprint_Plane p;
  if (!readPlane(n, p)) return false;
  const int rows = static_cast<int>(p.rows.size() / 3);
  const std::vector<int> where = placeCurve(curve, p.rows, rows);
  const bool onEdge = std::any_of(where.begin(), where.end(), [](int w) { return w < 0; });
  const bool inside = std::any_of(where.begin(), where.end(), [](int w) { return w == 1; });
  if (!onEdge) {
    if (inside) Show_Message(kInsideOnlyMessage);
    return false;
  }
  auto insideAt = [&](double x, double y) {
    int w = 0;
    Point_In_Polygon(p.rows.data(), rows, x, y, w);
    return w == 1;
  };
  std::vector<Outline> runs;
  if (!findRuns(curve, where, closed, insideAt, runs)) {
    Show_Message(kEndsInsideMessage);
    return false;
  }
  std::vector<Outline> pieces = {p.outline};
  for (const Outline& run : runs) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Outline one, other;
      if (!splitAlong(pieces[k], run, one, other)) continue;
      pieces[k] = one;
      pieces.push_back(other);
      break;
    }
  }
  if (pieces.size() < 2) return false;
  breakOutlineLines(p, runs);
  Plane_Operation(n, yv::entity_mode::kErase);
  for (Outline& piece : pieces) storePiece(n, piece, p.outline, currentPens);
  Plane_Operation(n, yv::entity_mode::kDeleteJournalled);
  return true;
}

// The extents block of the curve's points.
void curveExtents(const std::vector<Node>& curve, double* e) {
  e[0] = e[2] = e[4] = -1e300;
  e[1] = e[3] = e[5] = 1e300;
  for (const Node& n : curve)
    for (int axis = 0; axis < 3; ++axis) {
      e[2 * axis] = std::max(e[2 * axis], n.world[axis]);
      e[2 * axis + 1] = std::min(e[2 * axis + 1], n.world[axis]);
    }
}

void planeExtents(int n, double* e) {
  e[0] = e[2] = e[4] = -1e300;
  e[1] = e[3] = e[5] = 1e300;
  std::vector<double> xyz;
  double fx, fy, fz, cx, cy, cz, a, b, c, d;
  int curved = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, cx, cy, cz, a, b, c, d, curved, status);
  for (int i = 0; i < Plane_Outline.count; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      e[2 * axis] = std::max(e[2 * axis], Plane_Outline.points[i][axis]);
      e[2 * axis + 1] = std::min(e[2 * axis + 1], Plane_Outline.points[i][axis]);
    }
}

// The polyline the user picks (0 when cancelled).
int pickPolyline() {
  for (;;) {
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    if (mode > kCancelledAbove || found <= 0) return 0;
    const int kind = Curve_Kind(found);
    if (kind == kPolyline || kind == kPolylineClosed) return found;
    Show_Message(kWrongKindMessage);
  }
}

}  // namespace

bool yv::imprint::imprintCurveIntoPlane(int plane, int curve, bool currentPens) {
  bool closed = false;
  const std::vector<Node> nodes = curveNodes(curve, closed);
  return nodes.size() >= 2 && imprintPlane(plane, nodes, closed, currentPens);
}

void Imprint_Curve_Command() {
  const int answer = Ask_Yes_No(kKeepPiecesQuestion, Plane_Cutting_Answers.keepInsidePens);
  if (answer < 0) return;
  Plane_Cutting_Answers.keepInsidePens = answer;
  if (answer == 1) {
    int declined = 0;
    Check_Layer_Edit_Allowed(kLineLayerClass, declined);
    if (declined != 0) return;
  }
  for (;;) {
    const int curve = pickPolyline();
    if (curve == 0) return;
    Show_Message(kSelectMessage);
    int active = 0, status = 0;
    Begin_Selection(active, status, kWindowMode, kPlaneFilter, kSelectionOwner);
    if (status > kCancelledAbove) {
      End_Highlight(active);
      return;
    }
    Journal_Step(0);
    bool closed = false;
    const std::vector<Node> nodes = curveNodes(curve, closed);
    double curveBox[6];
    curveExtents(nodes, curveBox);
    std::vector<int> planes;
    const int highest = Drawing_Counts.highest(yv::kPlaneClass);
    for (int n = 1; n <= highest; ++n)
      if (yv::plane_scan::livePlain(n) && Entity_Passes_Filter(yv::kPlaneClass, n) == 0)
        planes.push_back(n);
    bool changed = false;
    for (int n : planes) {
      double box[6];
      planeExtents(n, box);
      int overlap = 0;
      Extents_Overlap(box, curveBox, overlap);
      if (overlap != 0 && nodes.size() >= 2 && imprintPlane(n, nodes, closed, answer == 1))
        changed = true;
    }
    if (!changed) Show_Message(kNothingMessage);
    End_Highlight(active);
  }
}
