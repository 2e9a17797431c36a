// The loops of a plane's outline as HATCH boundaries: the outline words
// walked loop by loop, each edge counted or written as a line, arc or
// curve edge of the open hatch's edge path.
#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_words.h"
#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "exchange/export_planes.h"
#include "exchange/hatch_writers.h"
#include "graphics/attribute_words.h"

YV_ENGINE_RECORD(Boundary_Chain_Record, Boundary_Chain);

namespace {

using namespace yv::plane_outline;

constexpr double kSameVertex = 1e-8;
constexpr double kRatioOne = 0.00001, kFlat = 1e-10, kSameRadius = 1e-6;

bool pointMissing(int p) {
  return p < 1 || p > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(p) != 0;
}

void world(int p, Export_Point& v) { Get_Point_Xyz(p, v[0], v[1], v[2]); }

// Two vertices that are one point, or lie within 1e-8 of each other.
bool sameVertex(int a, int b) {
  if (a == b) return true;
  Export_Point p, q;
  world(a, p);
  world(b, q);
  return std::abs(p[0] - q[0]) <= kSameVertex && std::abs(p[1] - q[1]) <= kSameVertex &&
         std::abs(p[2] - q[2]) <= kSameVertex;
}

bool differ(const double* a, const double* b) {
  return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
}

// Line edges through rows of points (x, y, z) from the point q on.
int chordEdges(const Export_Point& q, const std::vector<double>& rows, bool write) {
  int edges = 0;
  const double* at = q;
  for (std::size_t i = 0; i + 2 < rows.size(); i += 3) {
    const double* next = &rows[i];
    if (!differ(at, next)) continue;
    if (write) wdwg_hatch_line_edge({at[0], at[1], at[2]}, {next[0], next[1], next[2]});
    ++edges;
    at = next;
  }
  return edges;
}

// The points of an outline piece, as the plane drawer makes them.
class Piece_Rows {
 public:
  Piece_Rows() : rows_(3 * static_cast<std::size_t>(yv::plane_points::kRows)) {}
  yv::Outline_Sink& sink() { return sink_; }
  std::vector<double> taken() {
    rows_.resize(3 * static_cast<std::size_t>(count_));
    return std::move(rows_);
  }

 private:
  std::vector<double> rows_;
  int count_ = 0;
  yv::Outline_Sink sink_{rows_.data(), yv::plane_points::kRows, count_, nullptr};
};

std::vector<double> curveStretch(int curve, int fromPoint, int toPoint) {
  Export_Point q, p;
  world(fromPoint, q);
  world(toPoint, p);
  Piece_Rows rows;
  yv::addCurvePiece(curve, q, p, 0, rows.sink());
  return rows.taken();
}

// The arc of a circle record that an outline piece from point `from` runs
// along, as the plane drawer takes it.
struct Circle_Arc {
  int end = 0;
  bool full = false, reversed = false;
  bool plain = true;  // a circular arc in a plane parallel to the ground plane
  int ccw = 1;
  Export_Point centre{};
};

bool circleArc(int circle, int from, Circle_Arc& arc) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
  if (centre == 0) return false;
  const Circle_Record c = Current.circle.rec;
  if (axis == 0) axis = start;
  if (end == start && (from == start || from == axis)) {
    arc.full = true;
    arc.end = from;
  } else if (from == start) {
    arc.end = end;
  } else if (from == end) {
    arc.end = start;
    arc.reversed = true;
  } else if (from == axis) {
    arc.full = true;
    arc.end = from;
  } else {
    return false;
  }
  world(centre, arc.centre);
  Export_Point q, p;
  world(from, q);
  world(arc.end, p);
  const double r1 = std::hypot(q[0] - arc.centre[0], q[1] - arc.centre[1]);
  const double r2 = std::hypot(p[0] - arc.centre[0], p[1] - arc.centre[1]);
  const bool tilted = std::abs(c.dbl(yv::circle::kAngles + 2)) >= kFlat ||
                      std::abs(c.dbl(yv::circle::kAngles + 4)) >= kFlat;
  arc.plain = std::abs(ratio - 1.0) <= kRatioOne && !tilted &&
              std::abs(r1 - r2) <= kSameRadius * std::max(r1, 1.0);
  // A circle turns anticlockwise from its start to its end unless bit 30
  // of its layer word says otherwise; run from the end it turns back.
  const bool own = Attribute_Bit30(c.w[yv::circle::kLayer]) == 0;
  arc.ccw = (own != (arc.reversed && !arc.full)) ? 1 : 0;
  return true;
}

// One pass over a loop: its edges counted, or written into the open edge
// path.
struct Loop_Pass {
  bool write = false;
  int edges = 0, curves = 0, arcs = 0;
  // When given, the loop's vertices are listed (its first one once).
  std::vector<int>* vertices = nullptr;
  int first = 0;

  void begin(int vertex) {
    first = vertex;
    if (vertices) vertices->push_back(vertex);
  }
  void straight(int from, int to) {
    if (sameVertex(from, to)) return;
    ++edges;
    if (vertices && !sameVertex(to, first)) vertices->push_back(to);
    if (!write) return;
    Export_Point p, q;
    world(from, p);
    world(to, q);
    wdwg_hatch_line_edge(p, q);
  }
  void curve(int c, int from, int to) {
    ++curves;
    if (write)
      Export_Boundary_Curve(c, from, to);
    else
      edges += Count_Curve_Points(c, from, to);
  }
  // The end point the piece reaches.
  int arc(int reference, int from, int to) {
    if (reference < yv::outline_piece::kMarkerFrom) {
      Circle_Arc shape;
      if (!circleArc(reference, from, shape)) {
        straight(from, to);
        return to;
      }
      to = shape.end;
    }
    ++arcs;
    ++edges;
    if (write)
      Export_Boundary_Arc(from, to, reference < yv::outline_piece::kMarkerFrom ? reference : 0,
                          reference);
    return to;
  }
};

const std::vector<int>& words() { return Boundary_Chain.words; }
int wordAt(std::size_t i) { return i < words().size() ? words()[i] : 0; }

// Walks the loop that begins at position; position moves behind it.
void walkLoop(int& position, Loop_Pass& pass) {
  std::size_t at = position < 0 ? 0 : static_cast<std::size_t>(position);
  int first = 0, previous = 0, loopEdges = 0;
  const auto done = [&] { position = static_cast<int>(at); };
  while (at < words().size() && wordAt(at) != 0) {
    const int w = wordAt(at);
    const int reference = w < 0 ? wordAt(at + 1) : 0;
    const int p = std::abs(w);
    if (w < 0 && Is_Loop_Break_Word(reference) != 0) {
      // A loop break ends the loop; it starts the next loop at its point,
      // or (a hidden part) the words up to the next negative one are left out.
      if (first != 0) break;
      at += 2;
      if (reference <= kHiddenLoopBreak) {
        while (at < words().size() && wordAt(at) > 0) ++at;
        continue;
      }
      if (!pointMissing(p)) {
        first = previous = p;
        pass.begin(p);
      }
      continue;
    }
    at += (w < 0 && reference != 0) ? 2 : 1;
    if (pointMissing(p)) continue;
    if (first == 0) {
      first = previous = p;
      pass.begin(p);
      continue;
    }
    const int before = pass.edges;
    int end = p;
    if (w < 0 && reference < 0)
      pass.curve(-reference, previous, p);
    else if (w < 0 && reference > 0)
      end = pass.arc(reference, previous, p);
    else
      pass.straight(previous, p);
    loopEdges += pass.edges - before;
    previous = end;
    if (loopEdges > 0 && sameVertex(end, first)) {
      done();
      return;
    }
  }
  // The end of the chain closes the loop on its first vertex.
  if (first != 0 && previous != 0) pass.straight(previous, first);
  done();
}

bool atEnd(int position) {
  return position < 0 || static_cast<std::size_t>(position) >= words().size() ||
         wordAt(static_cast<std::size_t>(position)) == 0;
}

}  // namespace

void Count_Boundary_Loops(int plane, int& count) {
  count = 0;
  Boundary_Chain.plane = plane;
  Boundary_Chain.words.clear();
  int word = 0, next = 0;
  Get_Chain_Node(plane + Chains.planeOffset, word, next);
  while (word != 0 && static_cast<int>(Boundary_Chain.words.size()) < kMaxChainWords) {
    Boundary_Chain.words.push_back(word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  int position = 0, curves = 0, arcs = 0;
  while (Next_Boundary_Loop(position, curves, arcs) > 0) {
    ++count;
    Loop_Pass skip;
    walkLoop(position, skip);
  }
}

int Next_Boundary_Loop(int& position, int& curveCount, int& arcCount) {
  curveCount = arcCount = 0;
  while (!atEnd(position)) {
    const int start = position;
    Loop_Pass count;
    walkLoop(position, count);
    if (position <= start) position = start + 1;  // a walk always moves on
    if (count.edges <= 2 && count.arcs == 0) continue;
    curveCount = count.curves;
    arcCount = count.arcs;
    position = start;
    return count.edges;
  }
  return 0;
}

bool Boundary_Straight_Loops(std::vector<std::vector<int>>& loops) {
  loops.clear();
  int position = 0, curves = 0, arcs = 0;
  while (Next_Boundary_Loop(position, curves, arcs) > 0) {
    if (curves != 0 || arcs != 0) return false;
    Loop_Pass pass;
    std::vector<int> vertices;
    pass.vertices = &vertices;
    walkLoop(position, pass);
    loops.push_back(std::move(vertices));
  }
  return true;
}

void Export_Boundary_Loop(int& position, int edgeCount) {
  wdwg_hatch_edge_path(edgeCount);
  Loop_Pass write;
  write.write = true;
  walkLoop(position, write);
  wdwg_hatch_path_end();
}

int Count_Curve_Points(int curve, int fromPoint, int toPoint) {
  Export_Point q;
  world(fromPoint, q);
  return chordEdges(q, curveStretch(curve, fromPoint, toPoint), false);
}

void Export_Boundary_Curve(int curve, int fromPoint, int toPoint) {
  Export_Point q;
  world(fromPoint, q);
  chordEdges(q, curveStretch(curve, fromPoint, toPoint), true);
}

void Export_Boundary_Arc(int startPoint, int& endPoint, int circle, int arcCode) {
  Export_Point q, p;
  world(startPoint, q);
  if (circle == 0) {
    world(endPoint, p);
    int k = arcCode - yv::outline_piece::kMarkerBase;
    Export_Point c;
    Arc_Centre_From_Bulge(q[0], q[1], q[2], p[0], p[1], p[2], c[0], c[1], c[2], k);
    wdwg_hatch_arc_edge(q, p, c, k >= 1 ? 1 : 0);
    return;
  }
  Circle_Arc arc;
  if (!circleArc(circle, startPoint, arc)) return;
  endPoint = arc.end;
  world(endPoint, p);
  if (arc.plain) {
    wdwg_hatch_arc_edge(q, p, arc.centre, arc.ccw);
    return;
  }
  // An ellipse, a tilted circle or a spiral piece: the plane drawer's chords.
  Piece_Rows rows;
  int end = startPoint;
  yv::addArcPiece(startPoint, end, 0.0, circle, q, p, rows.sink());
  chordEdges(q, rows.taken(), true);
}
