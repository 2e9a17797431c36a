// Line > Trim to Circle: picked lines, or every line crossing a two-point
// fence, trimmed back to where they meet a reference circle, arc or
// ellipse; the middle button takes back the last picked trim.
#include <cmath>

#include "commands/circle_edits.h"
#include "database/circle_plane.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/circle_intersections.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"
#include "graphics/redraw_timing.h"

using namespace yv::circle_edit;

namespace {

constexpr int kCheckBox = 1;
constexpr int kLastGoodStatus = 2, kUndoKey = 2;
constexpr double kPointTolerance = -0.01;
constexpr double kSmallestDeterminant = 1e-8, kParameterSlack = 0.00001;
constexpr int kLineKindCode = 2;

// What the last picked trim changed, for the undo key.
struct Last_Trim {
  int line = 0;      // 0: nothing to take back
  int oldPoint = 0;  // the end point replaced, or the one moved
  int newPoint = 0;  // the point the line now ends on (reconnected)
  bool moved = false;
  double old[3] = {0, 0, 0};  // where the moved point stood
  int ends[2] = {0, 0};       // the line's ends before the trim
};

struct Trim_Setting {
  int circle = 0;
  double level = 0;
  bool moveEnd = false;
};

void redrawWhenFast() {
  if (redraw_is_fast() != 0) Redraw_Picture();
}

// The line trimmed at X (world) to the circle: the end on X's side of the
// crossing goes to the crossing point. picking: X is where the line was
// picked, and a crossing beyond the line's ends is taken only on X's side.
void trimLine(const Trim_Setting& t, int line, double xx, double xy, double xz, bool picking,
              Last_Trim& last) {
  int p1 = 0, p2 = 0, n = line;
  double e[2][3];
  Get_Line_Ends_Abs(n, p1, p2, e[0][0], e[0][1], e[0][2], e[1][0], e[1][1], e[1][2]);
  if (n == 0 || p1 == 0) return;
  for (auto& p : e) {
    Apply_Transform_1(p[0], p[1], p[2]);
    if (Check_Equal_Values(p[2], t.level) == 0) return;
  }
  Transform_Onto_Level(xx, xy, xz, t.level);
  double ix[2] = {0, 0}, iy[2] = {0, 0};
  int status = -1;
  Intersect_Line_Circle_Entity(e[0][0], e[0][1], e[1][0], e[1][1], t.circle, status, ix, iy);
  if (status != 0) return;
  auto distance = [](double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
  };
  int k = distance(ix[0], iy[0], xx, xy) <= distance(ix[1], iy[1], xx, xy) ? 0 : 1;
  auto nearerEnd = [&](double x, double y) {
    return distance(e[0][0], e[0][1], x, y) <= distance(e[1][0], e[1][1], x, y) ? 0 : 1;
  };
  if (picking) {
    double s = 0;
    Line_Parameter_3D(ix[k], iy[k], t.level, e[0][0], e[0][1], e[0][2], e[1][0], e[1][1], e[1][2],
                      s);
    if ((s <= 0.0 || s >= 1.0) && nearerEnd(ix[k], iy[k]) != nearerEnd(xx, xy)) k = 1 - k;
  }
  int between = 0;
  Middle_Of_Three_Points(ix[k], iy[k], e[0][0], e[0][1], xx, xy, between);
  const int replaced = between == 1 ? 1 : 0;  // index of the end that goes
  double w[3] = {ix[k], iy[k], t.level};
  Apply_Transform_2(w[0], w[1], w[2]);
  const int ends[2] = {p1, p2};
  last = Last_Trim{};
  last.line = line;
  last.ends[0] = p1, last.ends[1] = p2;
  last.oldPoint = ends[replaced];
  if (t.moveEnd) {
    // The end point itself moves, so that what else hangs on it follows.
    Get_Point_Xyz(last.oldPoint, last.old[0], last.old[1], last.old[2]);
    int moved = last.oldPoint;
    Set_Point_Position(w[0], w[1], w[2], moved, kPointTolerance);
    last.moved = true;
  } else {
    int point = 0;
    Store_Point(w[0], w[1], w[2], point, kPointTolerance);
    int now[2] = {p1, p2};
    now[replaced] = point;
    Set_Line_End_Points(line, now);
    last.newPoint = point;
  }
  redrawWhenFast();
}

void undoTrim(Last_Trim& last) {
  if (last.line == 0) {
    Prompt_Message(kNothingToUndoMessage);
    return;
  }
  if (last.moved) {
    int moved = last.oldPoint;
    Set_Point_Position(last.old[0], last.old[1], last.old[2], moved, kPointTolerance);
  } else {
    Set_Line_End_Points(last.line, last.ends);
    Delete_Free_Point(last.newPoint);
  }
  last = Last_Trim{};
  redrawWhenFast();
}

// The lines whose view crosses the fence A B, each trimmed at the crossing.
void trimCrossing(const Trim_Setting& t, double ax, double ay, double az, double bx, double by,
                  double bz, Last_Trim& last) {
  View_Transform_Point(ax, ay, az);
  View_Transform_Point(bx, by, bz);
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  for (int line = 1; line <= highest; ++line) {
    if (Is_Entity_Hidden(kLineKindCode, line) != 0) continue;
    int p1 = 0, p2 = 0, n = line;
    double e[2][3];
    Get_Line_Ends_Abs(n, p1, p2, e[0][0], e[0][1], e[0][2], e[1][0], e[1][1], e[1][2]);
    if (n == 0 || p1 == 0) continue;
    double v[2][3];
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) v[i][j] = e[i][j];
      View_Transform_Point(v[i][0], v[i][1], v[i][2]);
    }
    // Crossing of the segments in the view: s along the line, u along the
    // fence.
    const double dx = v[1][0] - v[0][0], dy = v[1][1] - v[0][1];
    const double fx = bx - ax, fy = by - ay;
    const double det = dx * fy - dy * fx;
    if (std::abs(det) < kSmallestDeterminant) continue;
    const double s = ((ax - v[0][0]) * fy - (ay - v[0][1]) * fx) / det;
    const double u = ((ax - v[0][0]) * dy - (ay - v[0][1]) * dx) / det;
    if (s <= -kParameterSlack || s >= 1 + kParameterSlack || u <= -kParameterSlack ||
        u >= 1 + kParameterSlack)
      continue;
    trimLine(t, line, e[0][0] + s * (e[1][0] - e[0][0]), e[0][1] + s * (e[1][1] - e[0][1]),
             e[0][2] + s * (e[1][2] - e[0][2]), false, last);
  }
}

bool askPoint(double& x, double& y, double& z) {
  int number = 0, status = 0;
  Get_Point(number, x, y, z, status);
  return status <= kLastGoodStatus;
}

}  // namespace

void Trim_Lines_To_Circle(int variant) {
  Circle_Edit_Options_Record& o = Circle_Edit_Options;
  double values[2] = {0.0, 0.0};
  if (variant == 2) {
    values[0] = o.trimMoveEnd, values[1] = o.trimFence;
    const double ranges[4] = {};
    if (twoItemDialog(kTrimTitle, {kCheckBox, kCheckBox}, {kMoveEndLabel, kFenceLabel}, values,
                      ranges) < 0)
      return;
    o.trimMoveEnd = values[0], o.trimFence = values[1];
  }
  Trim_Setting t;
  t.moveEnd = std::lround(values[0]) != 0;
  const bool fence = std::lround(values[1]) != 0;
  Last_Trim last;
  for (;;) {
    Window_Message(kTrimTitle);
    int key = 0;
    double px = 0, py = 0, pz = 0;
    t.circle = 0;
    Pick_Circle_Option(t.circle, key, px, py, pz);
    if (key > kLastGoodStatus || t.circle <= 0) return;
    int status = 0;
    Set_Circle_Plane(t.circle, status);
    double ratio = 0, c[3], s[3], radius = 0;
    Get_Circle_Ends_Xyz(t.circle, ratio, c[0], c[1], c[2], s[0], s[1], s[2], radius);
    Apply_Transform_1(c[0], c[1], c[2]);
    t.level = c[2];
    if (fence) {
      for (;;) {
        Window_Message(kFencePrompt);
        double a[3], b[3];
        if (!askPoint(a[0], a[1], a[2])) break;
        Set_Pick_Mode(1);
        const bool given = askPoint(b[0], b[1], b[2]);
        Set_Pick_Mode(0);
        if (!given) break;
        Journal_Step(0);
        trimCrossing(t, a[0], a[1], a[2], b[0], b[1], b[2], last);
        redrawWhenFast();
      }
      continue;
    }
    for (;;) {
      Window_Message(kTrimLinePrompt);
      Journal_Step(0);
      int line = 0;
      double x = 0, y = 0, z = 0;
      Pick_Line_At(line, x, y, z, key);
      if (key == kUndoKey) {
        undoTrim(last);
        continue;
      }
      // A point the last trim left without entities goes.
      if (last.line != 0 && !last.moved) Delete_Free_Point(last.oldPoint);
      last = Last_Trim{};
      if (key > kLastGoodStatus || line <= 0) break;
      trimLine(t, line, x, y, z, true, last);
    }
  }
}
