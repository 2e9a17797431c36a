// The bulk clean-ups the program interpreter calls: coordinates rounded,
// lines squared up, corners closed, collinear lines merged and a line given
// the last number. Each runs as one undo step over the visible lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "attributes/nga_copy.h"
#include "commands/line_edit_steps.h"
#include "commands/line_edits.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "graphics/space_lines.h"

namespace {

using namespace yv::line_edit;
using yv::line_points::unit;

constexpr int kLineKind = 2;
constexpr double kMovedTolerance = 0.01;

// A hidden line leaves e untouched, because readLine is then not reached.
bool visibleLine(int n, Line_Ends& e) {
  return Is_Entity_Hidden(kLineKind, n) == 0 && readLine(n, e);
}

int lastLine() { return Drawing_Counts.highest(yv::kLineClass); }

// ---- Corners.

constexpr double kNearlyAxis = 5.0, kMostGap = 150.0;
constexpr double kCornerMargin = 0.25, kCornerLimit = 1.25;

// The limit of 5 is a length, not an angle: a line from (0, 0) to (4, 100) passes, and so does one
// of whatever slope whose ends differ by 5 or less in x or in y.
bool nearlyAxisParallel(const Line_Ends& e) {
  return std::abs(e.a.x - e.b.x) <= kNearlyAxis || std::abs(e.a.y - e.b.y) <= kNearlyAxis;
}

double gapOf(double t, double length) {
  return t < 0.5 ? std::abs(t) * length : std::abs(1 - t) * length;
}

// ---- Collinear lines.

struct Collinear_Line {
  Line_Ends e;
  Position u;
  // Line equation a x + b y + c = 0 in plan, with (a, b) scaled to length 1; all three stay 0 for
  // a line with no length in plan.
  double a = 0, b = 0, c = 0;
  int style = 0, layer = 0;
};

bool collinearLine(int n, bool threeD, Collinear_Line& l) {
  if (!visibleLine(n, l.e)) return false;
  if (!threeD && std::abs(l.e.a.z - l.e.b.z) >= kLevelTolerance) return false;
  l.u = unit(l.e.b - l.e.a);
  l.a = l.e.a.y - l.e.b.y;
  l.b = l.e.b.x - l.e.a.x;
  const double len = std::hypot(l.a, l.b);
  if (len > 0) {
    l.a /= len;
    l.b /= len;
  }
  // For (0, 3) to (10, 3) this gives a = 0, b = 1, c = -3. The same line drawn backwards gives b =
  // -1, c = 3, so the pass compares c by magnitude.
  l.c = -(l.a * l.e.a.x + l.b * l.e.a.y);
  int colour = 0;
  Get_Line_Attr_Full(n, l.style, colour, l.layer);
  return true;
}

double distance2D(Position p, Position q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Where end q of a later line lies against line i: 1 within it, -1 beyond
// its first end, 0 beyond its second.
int classOfEnd(const Collinear_Line& i, Position q) {
  const double l = distance2D(i.e.a, i.e.b);
  const double d1 = distance2D(i.e.a, q), d2 = distance2D(i.e.b, q);
  // The 0.1 lets touching ends count as within. With i from 0 to 10, an end at 10.05 gives 1, one
  // at 12 gives 0 and one at -3 gives -1.
  if (l + 0.1 >= d1 && l + 0.1 >= d2) return 1;
  return d1 < d2 ? -1 : 0;
}

bool sameDirection(const Collinear_Line& i, const Collinear_Line& j, bool threeD) {
  // Magnitudes let lines drawn in opposite directions match. They also let mirrored slopes such as
  // (0.6, 0.8) and (0.6, -0.8) through, which are left to the angle below or to the cross product
  // in collinearPass.
  if (std::abs(std::abs(i.u.x) - std::abs(j.u.x)) > 0.01 ||
      std::abs(std::abs(i.u.y) - std::abs(j.u.y)) > 0.01)
    return false;
  if (!threeD) return std::abs(std::abs(i.u.z) - std::abs(j.u.z)) <= 0.01;
  // Rounding can carry the product of two unit vectors just past 1, where acos would return NaN.
  const double angle = std::acos(std::clamp(dot(i.u, j.u), -1.0, 1.0));
  return angle < 0.1 || std::abs(angle - M_PI) < 0.1;
}

// One pass; the number of lines extended.
int collinearPass(double crossTolerance, double distance, bool threeD) {
  int extended = 0;
  for (int n = 1; n <= lastLine(); ++n) {
    Collinear_Line i;
    if (!collinearLine(n, threeD, i)) continue;
    for (int m = n + 1; m <= lastLine(); ++m) {
      Collinear_Line j;
      if (!collinearLine(m, threeD, j) || j.style != i.style || j.layer != i.layer) continue;
      if (!threeD && (std::abs(j.e.a.z - i.e.a.z) >= kLevelTolerance ||
                      std::abs(j.e.b.z - i.e.a.z) >= kLevelTolerance))
        continue;
      if (!sameDirection(i, j, threeD)) continue;
      // The first term is the sine of the angle between the two lines in plan, so crossTolerance
      // is a sine and not an angle in degrees.
      if (std::abs(j.b * i.a - j.a * i.b) > crossTolerance ||
          std::abs(std::abs(j.c) - std::abs(i.c)) > distance)
        continue;
      const int k1 = classOfEnd(i, j.e.a), k2 = classOfEnd(i, j.e.b);
      // Both ends beyond the same end of i means a gap: with i from 0 to 10, a line from 12 to 20
      // is left alone.
      if ((k1 == 0 && k2 == 0) || (k1 == -1 && k2 == -1)) continue;
      if (k1 == 1 && k2 == 1) {
        Line_Operation(m, yv::entity_mode::kDeleteJournalled);
        continue;
      }
      // Line m covers line n, so n goes and the inner loop must stop; m gets its own turn as n
      // later in the pass.
      if ((k1 == -1 && k2 == 0) || (k1 == 0 && k2 == -1)) {
        Line_Operation(n, yv::entity_mode::kDeleteJournalled);
        break;
      }
      // Partial overlap: n keeps its number and its uncovered end, and takes over the outer end
      // point of m. With i from 0 to 10 and j from 8 to 15 the classes are (1, 0), so second
      // becomes j's second point and n runs from 0 to 15.
      int first = i.e.p1, second = i.e.p2;
      if (k1 == -1)
        first = j.e.p1;  // (-1, 1)
      else if (k2 == -1)
        first = j.e.p2;  // (1, -1)
      else if (k1 == 0)
        second = j.e.p1;  // (0, 1)
      else
        second = j.e.p2;  // (1, 0)
      reconnect(n, first, second);
      Line_Operation(m, yv::entity_mode::kDeleteJournalled);
      ++extended;
      // The ends and the equation in i are stale after the reconnection, and the remaining lines
      // must be compared with the longer line.
      if (!collinearLine(n, threeD, i)) break;
    }
  }
  return extended;
}

}  // namespace

void Round_Point_Coordinates(int power) {
  // Multiples of 10 to the power p, p held to -3 .. 3; halves away from 0.
  const int p = std::clamp(power, -3, 3);
  // The step is kept at 1 or above and negative powers multiply by it, since 0.1 or 0.01 has no
  // exact binary form. Power 2 takes 1234 to 1200; power -2 takes 1.236 to 1.24.
  const double step = std::pow(10.0, std::abs(p));
  auto rounded = [&](double v) {
    return p >= 0 ? std::round(v / step) * step : std::round(v * step) / step;
  };
  Journal_Step(0);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
    if (Point_Exists(n) != 0) continue;
    Position q = pointPosition(n);
    // Only x and y are rounded; z goes back as it was read.
    q.x = rounded(q.x);
    q.y = rounded(q.y);
    movePoint(n, q, 0.0);
  }
}

void Square_Up_Lines(double tolerance) {
  Journal_Step(0);
  for (int n = 1; n <= lastLine(); ++n) {
    Line_Ends e;
    if (!visibleLine(n, e)) continue;
    Position a = e.a, b = e.b;
    // x is tested first, so a line short in both directions gets equal x. With tolerance 1, (0, 0)
    // to (0.4, 100) ends up at x = 0.2 throughout.
    if (std::abs(a.x - b.x) < tolerance)
      a.x = b.x = 0.5 * (e.a.x + e.b.x);
    else if (std::abs(a.y - b.y) < tolerance)
      a.y = b.y = 0.5 * (e.a.y + e.b.y);
    else
      continue;
    // The points themselves move, so lines sharing them shift too; a later line is read after
    // these moves.
    movePoint(e.p1, a, kMovedTolerance);
    movePoint(e.p2, b, kMovedTolerance);
  }
}

void Close_Line_Corners() {
  Journal_Step(0);
  for (int n = 1; n <= lastLine(); ++n) {
    Line_Ends i;
    if (!visibleLine(n, i) || !nearlyAxisParallel(i)) continue;
    for (int m = n + 1; m <= lastLine(); ++m) {
      Line_Ends j;
      // Line n is read again for each m, because closing an earlier corner may have changed its
      // ends.
      if (!readLine(n, i) || !visibleLine(m, j) || !nearlyAxisParallel(j)) continue;
      double ti = 0, tj = 0, x = 0, y = 0;
      int status = 0;
      Line_Pair_Intersect_2D(i.a.x, i.a.y, i.b.x, i.b.y, j.a.x, j.a.y, j.b.x, j.b.y, ti, tj, x, y,
                             kCornerMargin, kCornerLimit, status);
      if (status != 0) continue;
      const bool iTakes = gapOf(ti, distance2D(i.a, i.b)) <= kMostGap;
      const bool jTakes = gapOf(tj, distance2D(j.a, j.b)) <= kMostGap;
      const Position mi = 0.5 * (i.a + i.b), mj = 0.5 * (j.a + j.b);
      // When both lines end near enough to the crossing they get one shared point; when just one
      // does, it alone is trimmed onto the other, its own midpoint marking the part to keep.
      if (iTakes && jTakes) {
        const int pair[2] = {n, m};
        // Mode 1 decides by the midpoints, so no positions are passed.
        meetTwoLines(1, pair, nullptr, nullptr, nullptr);
      } else if (iTakes) {
        trimLineToLine(m, n, mi.x, mi.y);
      } else if (jTakes) {
        trimLineToLine(n, m, mj.x, mj.y);
      }
    }
  }
}

void Merge_Collinear_Lines(double crossTolerance, double /*spare*/, double distanceTolerance) {
  Journal_Step(0);
  // The sign of the tolerance is a switch: -0.5 means a distance of 0.5 with lines outside a level
  // plane included.
  const double distance = std::abs(distanceTolerance);
  const bool threeD = distanceTolerance < 0;
  // A line that has grown may now reach one already passed over, so passes repeat until none
  // extends a line. Each extension also deletes a line, which brings the loop to an end.
  while (collinearPass(crossTolerance, distance, threeD) > 0) {}
}

void Renumber_Line(int& line) {
  Journal_Step(0);
  Line_Ends e;
  if (!readLine(line, e)) return;
  const int made = addLineLike(line, e.p1, e.p2);
  if (made == 0) return;
  // The old line goes only after its copy exists; on failure both it and the caller's number stay
  // as they were.
  Line_Operation(line, yv::entity_mode::kDeleteJournalled);
  line = made;
}
