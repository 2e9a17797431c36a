// Closed boundaries of programs, as seen in the current view: one traced
// through lines and arcs by always taking the sharpest turn, and the test
// whether a point lies inside one (a ray towards +y crossing it an odd
// number of times).
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "database/entities.h"
#include "database/program_tables.h"
#include "geometry/segment_angle.h"
#include "geometry/view_projection.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_selection_builtins.h"

namespace {

using namespace yv::kirn;

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kStartDirection = 0.1 + kPi;
constexpr double kNoTurn = 3.0 * kPi;
constexpr double kLeastTurn = 0.001;
constexpr double kVerticalSegment = 0.001 * 0.01;

struct View_Point {
  double x = 0, y = 0;
};

View_Point pointInView(int p) {
  View_Point v;
  Get_Point_In_View(std::abs(p), v.x, v.y);
  return v;
}

bool coincide(const View_Point& a, const View_Point& b) {
  return Points_Coincide_2D(a.x, a.y, b.x, b.y);
}
double angle(const View_Point& from, const View_Point& to) {
  return Segment_Angle_2D(from.x, from.y, to.x, to.y);
}
double normalised(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0.0 ? a + kTwoPi : a;
}

// A line (first point a, second b) or an arc (centre c, from a to b with
// growing direction angle; a full circle has b = a).
struct Piece {
  enum Kind { kNone, kLine, kArc } kind = kNone;
  int ref = 0;
  View_Point a, b, c;
};

Piece pieceOf(int ref) {
  Piece piece;
  piece.ref = ref;
  const Entity_Ref e = decodeEntityRef(ref);
  if (e.kind == kLineBit) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(e.number, p1, p2);
    if (p1 == 0 || p2 <= 0) return piece;
    piece.kind = Piece::kLine;
    piece.a = pointInView(p1);
    piece.b = pointInView(p2);
  } else if (e.kind == kCircleBit) {
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 1.0;
    Get_Circle_Points(e.number, centre, start, end, axis, spare, ratio);
    if (centre == 0 || start <= 0) return piece;
    piece.kind = Piece::kArc;
    piece.c = pointInView(centre);
    piece.a = pointInView(start);
    piece.b = end > 0 ? pointInView(end) : piece.a;
  }
  return piece;
}

// The values of a list of the slot in order.
std::vector<int> listValues(int handle) {
  std::vector<int> values;
  int node = 0;
  Map_Window_Number(handle, node);
  for (int found = 1; found == 1;) {
    int value = 0;
    Map_Window_Number_Range(node, value, found);
    if (found == 1) values.push_back(value);
  }
  return values;
}

// One candidate leaving the current point.
struct Leaving {
  bool forward = true;  // leaves from its first end
  double direction = 0;
};

bool leaves(const Piece& piece, const View_Point& at, Leaving& out) {
  if (coincide(at, piece.a))
    out.forward = true;
  else if (coincide(at, piece.b))
    out.forward = false;
  else
    return false;
  if (piece.kind == Piece::kLine) {
    out.direction = angle(at, out.forward ? piece.b : piece.a);
  } else {
    const double radial = angle(piece.c, at);
    out.direction = radial + (out.forward ? kPi / 2 : -kPi / 2);
  }
  out.direction = normalised(out.direction);
  return true;
}

// The direction from the far end back along the piece.
double backDirection(const Piece& piece, bool forward) {
  const View_Point& far = forward ? piece.b : piece.a;
  if (piece.kind == Piece::kLine) return normalised(angle(far, forward ? piece.a : piece.b));
  const double radial = angle(piece.c, far);
  return normalised(radial + (forward ? -kPi / 2 : kPi / 2));
}

bool better(const Piece& piece, const Leaving& l, double turn, double best, bool firstStep) {
  if (turn >= best) return false;
  if (piece.kind == Piece::kArc && firstStep) return l.forward || l.direction < kPi;
  return turn > kLeastTurn;
}

// The ray from (px, py) towards +y against a segment.
bool segmentCrossed(const View_Point& a, const View_Point& b, double px, double py) {
  if (std::fabs(a.x - b.x) < kVerticalSegment) return false;
  if (!((b.x < px && px <= a.x) || (a.x <= px && px <= b.x))) return false;
  return a.y + (b.y - a.y) * (px - a.x) / (b.x - a.x) > py;
}

// The crossings of the ray with an arc: where the vertical x = px meets the
// circle above the point and within the arc's angles.
int arcCrossings(const Piece& arc, double px, double py) {
  const double r = std::hypot(arc.a.x - arc.c.x, arc.a.y - arc.c.y);
  const double d = r * r - (px - arc.c.x) * (px - arc.c.x);
  if (d < 0.0) return 0;
  const double root = std::sqrt(d);
  const double ta = angle(arc.c, arc.a), tb = angle(arc.c, arc.b);
  int count = 0;
  for (double y : {arc.c.y + root, arc.c.y - root}) {
    const double t = angle(arc.c, {px, y});
    const bool onArc = tb > ta ? ta < t && t < tb : t <= tb || t >= ta;
    if (onArc && y > py) ++count;
  }
  return count;
}

}  // namespace

void Kirn_Trace_Boundary(int& candidates, int& startPoint, int& result, int& found) {
  found = 0;
  std::vector<Piece> pieces;
  for (int ref : listValues(candidates)) {
    Piece piece = pieceOf(ref);
    if (piece.kind != Piece::kNone) pieces.push_back(piece);
  }
  const bool ownList = result <= 0;
  if (ownList) {
    int status = 0;
    New_Value_List(result, status);
  }
  const View_Point start = pointInView(startPoint);
  View_Point at = start;
  double reference = kStartDirection;
  int previous = -1;
  // A walk that has not come back after using as many pieces as there are
  // runs round a loop that misses the start: no boundary.
  for (std::size_t step = 0; step < pieces.size(); ++step) {
    const bool firstStep = step == 0;
    double best = kNoTurn;
    int winner = -1;
    bool winnerForward = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!firstStep && static_cast<int>(i) == previous) continue;
      Leaving l;
      if (!leaves(pieces[i], at, l)) continue;
      double turn = l.direction - reference;
      while (turn < 0.0) turn += kTwoPi;
      if (!better(pieces[i], l, turn, best, firstStep)) continue;
      best = turn;
      winner = static_cast<int>(i);
      winnerForward = l.forward;
    }
    if (winner < 0) break;
    const Piece& w = pieces[static_cast<std::size_t>(winner)];
    at = winnerForward ? w.b : w.a;
    previous = winner;
    reference = backDirection(w, winnerForward);
    Append_List_Value(w.ref, result);
    if (coincide(at, start)) {
      found = 1;
      return;
    }
  }
  if (ownList) {
    Free_Value_List(result);
    result = 0;
  }
}

void Kirn_Point_In_Boundary(double& x, double& y, double& z, int& boundary, int&, int& inside) {
  double px = 0, py = 0;
  View_Project_Point(x, y, z, px, py);
  int count = 0;
  bool havePoint = false, endedOnPoint = false;
  int firstNumber = 0, lastNumber = 0;
  View_Point first, previous;
  for (int ref : listValues(boundary)) {
    const Entity_Ref e = decodeEntityRef(ref);
    if (e.kind == kPointBit) {
      const View_Point p = pointInView(e.number);
      if (!havePoint) {
        first = p;
        firstNumber = e.number;
        havePoint = true;
      } else if (segmentCrossed(previous, p, px, py)) {
        ++count;
      }
      previous = p;
      lastNumber = e.number;
      endedOnPoint = true;
      continue;
    }
    const Piece piece = pieceOf(ref);
    if (piece.kind == Piece::kNone) continue;
    if (piece.kind == Piece::kLine)
      count += segmentCrossed(piece.a, piece.b, px, py) ? 1 : 0;
    else
      count += arcCrossings(piece, px, py);
    previous = piece.a;
    endedOnPoint = false;
  }
  if (havePoint && endedOnPoint && lastNumber != firstNumber &&
      segmentCrossed(previous, first, px, py))
    ++count;
  inside = count % 2 == 1 ? 1 : 0;
}
