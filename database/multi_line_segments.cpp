// The multi-line builder: one segment of parallel lines per picked segment,
// with the corners of a chain trimmed to meet, a chain that returns to its
// start closed, and junctions with existing lines cut open.
#include "database/multi_line_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "database/multi_line_definition.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"

using namespace yv;
using namespace yv::multi_line;

namespace {

constexpr int kSearchChosen = 0;  // a single candidate silently, else the user chooses
constexpr int kEraseLine = -1, kDeleteLine = 2;

// A position in the plane of the local axes.
struct Local {
  double x = 0.0, y = 0.0, z = 0.0;
};

Local localOfPoint(int point) {
  Local p;
  Get_Point_Xyz(point, p.x, p.y, p.z);
  World_To_Local(p.x, p.y, p.z);
  return p;
}

Local worldOf(Local p) {
  Local_To_World(p.x, p.y, p.z);
  return p;
}

bool inPlane(double z) { return std::fabs(z) <= Drawing_Scale_Common.coincidenceTolerance; }

struct LineLocal {
  int first = 0, second = 0;
  Local a, b;
  bool inPlane() const { return ::inPlane(a.z) && ::inPlane(b.z); }
};

LineLocal lineLocal(int n) {
  LineLocal l;
  Get_Line_Points(n, l.first, l.second);
  l.first = std::abs(l.first);
  l.a = localOfPoint(l.first);
  l.b = localOfPoint(l.second);
  return l;
}

struct Coefficients {
  double a = 0.0, b = 0.0, c = 0.0;
};

Coefficients through(const Local& p, const Local& q) {
  Coefficients k;
  Line_Equation_2D(p.x, p.y, q.x, q.y, k.a, k.b, k.c);
  return k;
}

// The intersection of two lines of the local plane, silently; false when they
// cross at less than one degree.
bool meet(const Coefficients& u, const Coefficients& v, Local& at) {
  int failure = 0;
  at = Local{};
  Intersect_Lines_2D(u.a, u.b, u.c, v.a, v.b, v.c, at.x, at.y, failure, 0);
  return failure == 0;
}

// The point of the local plane at distance s to the left of the direction
// (a, b, c) runs in, from (x0, y0).
Local leftOf(const Coefficients& line, const Local& from, double s) {
  double pa = 0.0, pb = 0.0, pc = 0.0;
  Perpendicular_Line_2D(line.a, line.b, from.x, from.y, pa, pb, pc);
  Local q;
  Point_Along_Line_2D(pa, pb, s, from.x, from.y, q.x, q.y);
  return q;
}

int storeLocal(const Local& p) {
  Local w = worldOf(p);
  int number = 0;
  Store_Point(w.x, w.y, w.z, number, kPointTolerance);
  return number;
}

void moveLocal(int point, const Local& p) {
  Local w = worldOf(p);
  int number = point;
  Set_Point_Position(w.x, w.y, w.z, number, kPointTolerance);
}

double offsetOf(int i) {
  double s = 0.0;
  for (int k = 1; k <= i; ++k) s += Multi_Line_Definition.gaps[k];
  return s;
}

void applyAttributes(int k) {
  Restore_Attributes();
  yv::multi_line::applyLineAttributes(k);
}

int addLine(int from, int to, int& status) {
  const int pair[2] = {from, to};
  int line = 0;
  Add_Line_Between_Points(pair, 0, 0, 1, 1, line, status);
  return line;
}

// The nearest line at a world position, in the given search mode.
int nearestLine(const Local& world, int mode) {
  double x = world.x, y = world.y, z = world.z;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, mode);
  return found;
}

// A multi-line already in the drawing at point p: its line through p (which
// must end there for a start join, begin there for an end join) and the
// companions at the band's offsets. All L lines found: they are the band to
// join; otherwise the line met stays a junction to be cut open.
struct Join {
  int junction = 0;
  bool joined = false;
};

Join joinAt(int point, int question, bool atStart, int* band) {
  Join j;
  const int L = Multi_Line_Definition.lineCount;
  const Local at = worldOf(localOfPoint(point));
  const int nearest = nearestLine(at, nearest_line::kNearestAtOnce);
  if (nearest <= 0 || !lineLocal(nearest).inPlane()) return j;
  if (Ask_Yes_No(question, 1) != 1) return j;
  const int line = nearestLine(at, kSearchChosen);
  if (line <= 0) return j;
  const LineLocal l = lineLocal(line);
  j.junction = line;
  if ((atStart ? l.second : l.first) != point) return j;
  // The companions lie to the left of the existing line's direction, at the
  // offsets of the band from its end at the point.
  const Coefficients k = through(l.a, l.b);
  const Local end = atStart ? l.b : l.a;
  int found[kMaxLines + 1] = {};
  found[1] = line;
  for (int i = 2; i <= L; ++i) {
    Local q = leftOf(k, end, offsetOf(i));
    found[i] = nearestLine(worldOf(q), nearest_line::kNearestAtOnce);
    if (found[i] <= 0) return j;
  }
  for (int i = 1; i <= L; ++i) band[i] = found[i];
  j.junction = 0;
  j.joined = true;
  return j;
}

// Trims the new lines onto a junction line and cuts the junction open
// between the outermost of them. False when a new line runs parallel to it.
bool meetJunction(int junction, bool atStart, const int* newLines) {
  const LineLocal jl = lineLocal(junction);
  if (!jl.inPlane()) return true;
  const Coefficients jk = through(jl.a, jl.b);
  const int L = Multi_Line_Definition.lineCount;
  Local firstCut, lastCut;
  for (int m = 1; m <= L; ++m) {
    const LineLocal nl = lineLocal(newLines[m]);
    Local at;
    if (!meet(through(nl.a, nl.b), jk, at)) return false;
    moveLocal(atStart ? nl.first : nl.second, at);
    if (m == 1) firstCut = at;
    lastCut = at;
  }
  const Local a = worldOf(firstCut), b = worldOf(lastCut);
  Cut_Line_Between(junction, a.x, a.y, a.z, b.x, b.y, b.z);
  return true;
}

void addCap(int record, bool atStart, int& line, int& status) {
  Multi_Line_Definition_Record& d = Multi_Line_Definition;
  int p1 = 0, q1 = 0, pL = 0, qL = 0;
  Get_Line_Points(d.previousLines[1], p1, q1);
  Get_Line_Points(d.previousLines[d.lineCount], pL, qL);
  applyAttributes(record);
  line = atStart ? addLine(std::abs(p1), std::abs(pL), status) : addLine(q1, qL, status);
}

}  // namespace

void Build_Multi_Line_Segment(const int* points, int& line, int& status) {
  Multi_Line_Definition_Record& d = Multi_Line_Definition;
  const int P1 = points[0], P2 = points[1];
  const int L = std::min(d.lineCount, kMaxLines);
  const Local l1 = localOfPoint(P1), l2 = localOfPoint(P2);
  if (Check_Zero_Value(l1.z) == 0 || Check_Zero_Value(l2.z) == 0) return;
  d.lastEnd = P2;
  int startJunction = 0, endJunction = 0;
  if (d.join == 1) {
    if (d.newChain == 1) {
      const Join j = joinAt(P1, kStartJoinQuestion, true, d.previousLines);
      if (j.joined) d.newChain = 0;
      startJunction = j.junction;
    }
    if (P2 != d.chainStart) {
      const Join j = joinAt(P2, kEndJoinQuestion, false, d.firstLines);
      if (j.joined) d.chainStart = P2;
      endJunction = j.junction;
    }
  }
  if (d.newChain == 1) d.chainStart = P1;
  const bool closes = d.newChain == 0 && P2 == d.chainStart;
  if (closes) d.lastEnd = kNone;
  const Coefficients centre = through(l1, l2);
  for (int i = 1; i <= L; ++i) {
    const double s = offsetOf(i);
    const Local q1 = leftOf(centre, l1, s), q2 = leftOf(centre, l2, s);
    int start = 0, end = 0;
    if (d.join != 1 || d.newChain == 1) {
      end = storeLocal(q2);
      start = storeLocal(q1);
    } else {
      const Coefficients k = through(q1, q2);
      const LineLocal previous = lineLocal(d.previousLines[i]);
      Local at;
      if (meet(k, through(previous.a, previous.b), at)) {
        moveLocal(previous.second, at);
        start = previous.second;
      } else {
        start = storeLocal(q1);
      }
      if (closes) {
        const LineLocal first = lineLocal(d.firstLines[i]);
        if (meet(k, through(first.a, first.b), at)) {
          moveLocal(first.first, at);
          end = first.first;
        } else {
          end = storeLocal(q2);
        }
      } else {
        end = storeLocal(q2);
      }
    }
    applyAttributes(i);
    line = addLine(start, end, status);
    d.previousLines[i] = line;
    if (d.newChain == 1) d.firstLines[i] = line;
  }
  const int junctions[2] = {startJunction, endJunction};
  for (int k = 0; k < 2; ++k) {
    if (junctions[k] <= 0) continue;
    if (!meetJunction(junctions[k], k == 0, d.previousLines)) {
      status = 1;
      return;
    }
  }
  if ((d.capMask & kStartCapBit) != 0) addCap(L + 1, true, line, status);
  if (d.capMask >= kEndCapFrom) addCap(L + 2, false, line, status);
  Restore_Attributes();
  if (closes) {
    Local w = worldOf(l2);
    Rubber_Band_From(w.x, w.y, w.z);
    d.newChain = 1;
  } else {
    d.newChain = 0;
  }
}

void Cut_Line_Between(int n, double ax, double ay, double az, double bx, double by, double bz) {
  int e1 = 0, e2 = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Line_Ends(n, e1, e2, x1, y1, z1, x2, y2, z2);
  e1 = std::abs(e1);
  int a = 0, b = 0;
  Store_Point(ax, ay, az, a, kPointTolerance);
  Store_Point(bx, by, bz, b, kPointTolerance);
  const double da = std::hypot(ax - x1, ay - y1, az - z1);
  const double db = std::hypot(bx - x1, by - y1, bz - z1);
  const int nearer = da <= db ? a : b, farther = da <= db ? b : a;
  const int style = Get_Line_Attr(n);
  const int layerWord = Current.attrLayerWord;
  Line_Operation(n, kEraseLine);
  Line_Operation(n, kDeleteLine);
  Set_Pen_Style(style, Attribute_Colour(layerWord));
  const int savedLayer = Current_Layer();
  Set_Current_Layer(layerWord);
  // The terminators: the first piece keeps the start one, the second the end.
  int low = 0, aux = 0;
  Split_Halves_Unsigned(style, low, aux);
  int lows[2] = {}, highs[2] = {};
  Split_Code_Nibbles(aux, lows, highs);
  const int keptLows[2] = {lows[0], 0}, keptHighs[2] = {highs[0], 0};
  int code = 0;
  Pack_Text_Style(code, keptLows, keptHighs);
  Set_Aux_Style_Code(code);
  int status = 0;
  addLine(e1, nearer, status);
  const int endLows[2] = {0, lows[1]}, endHighs[2] = {0, highs[1]};
  Pack_Text_Style(code, endLows, endHighs);
  Set_Aux_Style_Code(code);
  addLine(farther, e2, status);
  Set_Current_Layer(savedLayer);
}

void yv::multi_line::applyLineAttributes(int k) {
  const int* set = Multi_Line_Definition.attributes[k];
  if (set[kPen] >= 0) Pen_State.currentPen = set[kPen];
  if (set[kStyle] >= 0) Pen_State.lineStyleCode = set[kStyle];
  if (set[kColour] >= 0) Pen_State.colourCode = set[kColour];
  if (set[kAux] >= 0) Pen_State.altAuxCode = set[kAux];
}

std::vector<yv::multi_line::Offset_Step> yv::multi_line::offsetSteps(int multi, int both,
                                                                     double d) {
  std::vector<Offset_Step> steps;
  if (multi != 0) {
    for (int line = 1; line <= Multi_Line_Definition.lineCount; ++line)
      steps.push_back({Multi_Line_Definition.gaps[line], line});
  } else {
    steps.push_back({d, 0});
    if (both != 0) steps.push_back({-2 * d, 0});
  }
  return steps;
}
