// Line > Extend and ... Moving Entities (two lines made to meet), Line >
// Trim and ... Alternate (2) (lines trimmed to a reference line one by one,
// with a step back, or by a fence), and the two services of the same family
// the clean-ups use.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "commands/two_line_plane.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "commands/line_edits.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/pick_n_points.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_merge.h"
#include "database/visibility.h"
#include "graphics/point_wrappers.h"
#include "graphics/space_lines.h"

namespace {

using namespace yv::line_edit;
using yv::line_points::unit;

constexpr int kExtendWindow = 369, kExtendMessage = 628, kMovingMessage = 365;
constexpr int kNotInOnePlane = 1426, kParallel = 146, kTrimNotInOnePlane = 3080;
constexpr int kTrimTitle = 555, kCarryLabel = 2076, kGroupLabel = 2077, kExtensionLabel = 2078;
constexpr int kTrimPrompt = 440, kNothingToStepBack = 70, kReferenceItself = 191;
constexpr int kFencePrompt = 1292;
constexpr int kCheckBox = 1, kRealField = 3;
constexpr int kLineKind = 2;
constexpr int kEnded = 3, kSecondButton = 2;
// Intersections count within this many line lengths either way.
constexpr double kIntersectionLimit = 100000.0;
// A fence crosses a line when both segment parameters lie inside (0, 1)
// widened by this.
constexpr double kFenceMargin = 0.00001;

struct Trim_Settings {
  double carry = 0.0, group = 1.0, extension = 0.0;
};
Trim_Settings g_trim;
YV_ENGINE_RESET_HOOK([] { g_trim = Trim_Settings{}; });

// The meeting point of the two lines' infinite lines; false when parallel.
bool meetingPoint(const Line_Ends& l1, const Line_Ends& l2, Position& x) {
  const Position d1 = unit(l1.b - l1.a), d2 = unit(l2.b - l2.a);
  int status = 0;
  Intersect_Lines_3D(d1.x, d1.y, d1.z, l1.a.x, l1.a.y, l1.a.z, d2.x, d2.y, d2.z, l2.a.x, l2.a.y,
                     l2.a.z, x.x, x.y, x.z, status);
  return status == 0;
}

// Both lines end at x, a point they share; the ends given up go when free.
void meetAt(const Line_Ends (&l)[2], Position x, const View_Point (&k)[2]) {
  const int shared = storeAt(x);
  for (int i = 0; i < 2; ++i) {
    const int end = endToGiveUpAt(l[i], x, k[i]);
    const int old = l[i].point(end);
    if (old == shared) continue;
    Line_Ends now;
    if (!readLine(l[i].line, now)) continue;
    replaceEnd(now, end, shared);
    Delete_Free_Point(old);
  }
}

// The reference line of a trim in the view.
struct Reference {
  int line = 0;
  View_Point a, b;
  // Signed distance of a view position from the reference line.
  double side(View_Point p) const {
    const double du = b.u - a.u, dv = b.v - a.v;
    const double l = std::hypot(du, dv);
    return l > 0.0 ? (du * (p.v - a.v) - dv * (p.u - a.u)) / l : 0.0;
  }
};

bool referenceOf(int line, Reference& r) {
  Line_Ends e;
  if (!readLine(line, e)) return false;
  r.line = line;
  r.a = inView(e.a);
  r.b = inView(e.b);
  return true;
}

// Where line e meets the reference, on the 3D line; false when they do not
// meet within the limit.
bool trimPoint(const Reference& r, const Line_Ends& e, Position& x) {
  const View_Point a = inView(e.a), b = inView(e.b);
  double t1 = 0, t2 = 0, u = 0, v = 0;
  int status = 0;
  Line_Pair_Intersect_2D(a.u, a.v, b.u, b.v, r.a.u, r.a.v, r.b.u, r.b.v, t1, t2, u, v,
                         kIntersectionLimit, kIntersectionLimit, status);
  if (status != 0) return false;
  x = e.a + t1 * (e.b - e.a);
  return true;
}

// What the last single trim gave up, for the step back.
struct Step_Back {
  int point = 0, line = 0, first = 0, second = 0;
  Position old;
};

// Trims line e to the reference at the end the user's position k decides;
// false when the two do not meet. The trim is noted in back.
bool trimLine(const Reference& r, const Line_Ends& e, View_Point k, bool carry, double extension,
              Step_Back& back) {
  Position x;
  if (!trimPoint(r, e, x)) return false;
  const int end = endToGiveUp(r.side(inView(e.a)), r.side(inView(e.b)), r.side(k));
  back = {e.point(end), e.line, e.p1, e.p2, e.at(end)};
  if (extension != 0.0) x = x + extension * unit(x - e.at(3 - end));
  if (carry)
    movePoint(e.point(end), x);
  else
    replaceEnd(e, end, storeAt(x));
  return true;
}

bool trimDialog() {
  // The extension starts at 0 in every dialog.
  double values[3] = {g_trim.carry, g_trim.group, 0.0};
  if (!threeItemDialog(kTrimTitle, {kCheckBox, kCheckBox, kRealField},
                       {kCarryLabel, kGroupLabel, kExtensionLabel}, values, {}))
    return false;
  g_trim = {values[0], values[1], values[2]};
  return true;
}

bool on(double value) { return std::lround(value) != 0; }

void stepBack(Step_Back& back, bool carry) {
  if (back.point == 0) {
    Show_Message(kNothingToStepBack);
    return;
  }
  if (carry)
    movePoint(back.point, back.old);
  else
    reconnect(back.line, back.first, back.second);
  back = Step_Back{};
  redrawWhenFast();
}

// Single trims against one reference; false when the user ended the
// command's reference pick loop is to go on (a new reference).
void trimSingles(const Reference& r, bool carry, double extension) {
  Step_Back back;
  for (;;) {
    Show_Message(kTrimPrompt);
    Journal_Step(0);
    int line = 0, status = 0;
    Position k;
    Pick_Line_At(line, k.x, k.y, k.z, status);
    if (status == kSecondButton) {
      stepBack(back, carry);
      continue;
    }
    if (back.point != 0) {
      Delete_Free_Point(back.point);
      if (Point_Exists(back.point) != 0) back = Step_Back{};
    }
    if (status >= kEnded || line == 0) return;
    if (line == r.line) {
      Show_Message(kReferenceItself);
      continue;
    }
    if (Two_Lines_Coplanar(r.line, line) == 0 && Ask_Yes_No(kTrimNotInOnePlane, 1) != 1) continue;
    Line_Ends e;
    if (!readLine(line, e)) continue;
    Step_Back trimmed;
    if (!trimLine(r, e, inView(k), carry, extension, trimmed)) {
      Show_Message(kParallel);
      return;
    }
    back = trimmed;
    redrawWhenFast();
  }
}

// Where the fence f1-f2 crosses line e in the view; false when it does not.
bool fenceCrossing(View_Point f1, View_Point f2, const Line_Ends& e, View_Point& k) {
  const View_Point a = inView(e.a), b = inView(e.b);
  double t1 = 0, t2 = 0;
  int status = 0;
  Line_Pair_Intersect_2D(f1.u, f1.v, f2.u, f2.v, a.u, a.v, b.u, b.v, t1, t2, k.u, k.v, kFenceMargin,
                         1.0 + kFenceMargin, status);
  return status == 0;
}

// A fence from the user; false when either end was cancelled.
bool askFence(View_Point& f1, View_Point& f2) {
  Show_Message(kFencePrompt);
  int number = 0, status = 0;
  Position p, q;
  Get_Point(number, p.x, p.y, p.z, status);
  if (status >= kEnded) return false;
  Set_Pick_Mode(1);
  Get_Point(number, q.x, q.y, q.z, status);
  Set_Pick_Mode(0);
  if (status >= kEnded) return false;
  f1 = inView(p);
  f2 = inView(q);
  return true;
}

void trimByFences(const Reference& r, bool carry, double extension) {
  for (;;) {
    View_Point f1, f2;
    if (!askFence(f1, f2)) return;
    Journal_Step(0);
    bool planeAccepted = false;
    int first = 0, last = 0;
    Kind_Number_Range(yv::kLineClass, first, last);
    for (int n = first; n <= last; ++n) {
      if (n == r.line || Is_Entity_Hidden(kLineKind, n) != 0) continue;
      Line_Ends e;
      View_Point k;
      if (!readLine(n, e) || !fenceCrossing(f1, f2, e, k)) continue;
      if (Two_Lines_Coplanar(r.line, n) == 0 && !planeAccepted) {
        if (Ask_Yes_No(kTrimNotInOnePlane, 1) != 1) continue;
        planeAccepted = true;
      }
      Step_Back unused;
      trimLine(r, e, k, carry, extension, unused);
    }
    redrawWhenFast();
  }
}

}  // namespace

void Extend_Lines_Command(int mode) {
  Window_Message(kExtendWindow);
  Show_Message(kExtendMessage);
  if (mode == 2) Show_Message(kMovingMessage);
  for (;;) {
    int lines[2] = {};
    double ex[4], ey[4], ez[4], kx[2], ky[2], kz[2];
    int status = 0;
    Pick_N_Points(2, lines, ex, ey, ez, kx, ky, kz, status);
    if (status != 1) return;
    if (Two_Lines_Coplanar(lines[0], lines[1]) == 0) {
      Show_Message(kNotInOnePlane);
      continue;
    }
    Journal_Step(0);
    Line_Ends l[2];
    if (!readLine(lines[0], l[0]) || !readLine(lines[1], l[1])) continue;
    Position x;
    if (!meetingPoint(l[0], l[1], x)) {
      Show_Message(kParallel);
      continue;
    }
    const View_Point k[2] = {inView({kx[0], ky[0], kz[0]}), inView({kx[1], ky[1], kz[1]})};
    if (mode != 2) {
      meetAt(l, x, k);
    } else {
      int moved[2] = {};
      for (int i = 0; i < 2; ++i) {
        moved[i] = l[i].point(endToGiveUpAt(l[i], x, k[i]));
        movePoint(moved[i], x);
      }
      Merge_Two_Points(moved[0], moved[1]);
    }
    redrawWhenFast();
  }
}

void Trim_Lines_Command(int mode) {
  bool carry = false, group = false;
  double extension = 0.0;
  if (mode == 2) {
    if (!trimDialog()) return;
    carry = on(g_trim.carry);
    group = on(g_trim.group);
    extension = g_trim.extension;
  }
  Show_Message(kTrimTitle);
  for (;;) {
    int line = 0, status = 0;
    double a = 0, b = 0, c = 0;
    Pick_Reference_Line(line, a, b, c, status);
    if (status >= kEnded) return;
    Reference r;
    if (!referenceOf(line, r)) continue;
    if (group)
      trimByFences(r, carry, extension);
    else
      trimSingles(r, carry, extension);
  }
}

void Meet_Two_Lines(int mode, const int* lines, const double* x, const double* y, const double* z) {
  Journal_Step(0);
  yv::line_edit::meetTwoLines(mode, lines, x, y, z);
}

void Trim_Line_To_Line(int reference, int line, double x, double y) {
  Journal_Step(0);
  yv::line_edit::trimLineToLine(reference, line, x, y);
}

void yv::line_edit::meetTwoLines(int mode, const int* lines, const double* x, const double* y,
                                 const double* z) {
  Line_Ends l[2];
  if (!readLine(lines[0], l[0]) || !readLine(lines[1], l[1])) return;
  View_Point k[2];
  for (int i = 0; i < 2; ++i)
    k[i] = inView(mode == 1 ? 0.5 * (l[i].a + l[i].b) : Position{x[i], y[i], z[i]});
  Position meet;
  if (!meetingPoint(l[0], l[1], meet)) return;
  meetAt(l, meet, k);
}

void yv::line_edit::trimLineToLine(int reference, int line, double x, double y) {
  if (reference == line) return;
  Reference r;
  Line_Ends e;
  if (!referenceOf(reference, r) || !readLine(line, e)) return;
  Position meet;
  if (!trimPoint(r, e, meet)) return;
  const int end = endToGiveUp(r.side(inView(e.a)), r.side(inView(e.b)), r.side({x, y}));
  movePoint(e.point(end), meet);
}
