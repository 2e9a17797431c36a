/*
 * Gives the line editing commands their common steps for reading, moving, reconnecting and copying
 * lines. A command usually starts from readLine, whose Line_Ends holds a snapshot of point numbers
 * and positions; it does not follow later edits and must be read again after them. Which end gives
 * way is decided in view coordinates, by signed distances along the projected line. Undo steps are
 * not opened here, so the caller opens one before changing anything.
 */
#include "commands/line_edit_steps.h"

#include <cmath>

#include <string>

#include "attributes/nga_copy.h"
#include "console/option_lists.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/nga_store.h"
#include "database/style_words.h"
#include "graphics/pen_state.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "geometry/view_projection.h"
#include "graphics/redraw_timing.h"

namespace yv::line_edit {

double dot(Position a, Position b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Position a) { return std::sqrt(dot(a, a)); }
Position cross(Position a, Position b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool readLine(int line, Line_Ends& e) {
  // Cleared first, so a false return leaves zeros and not the ends of an earlier line.
  e = Line_Ends{};
  if (line < 1) return false;
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  if (p1 == 0 || p2 == 0) return false;
  e.line = line;
  // A marked line stores its first point number negative; callers need the plain number.
  e.p1 = std::abs(p1);
  e.p2 = std::abs(p2);
  e.a = pointPosition(e.p1);
  e.b = pointPosition(e.p2);
  return true;
}

Position pointPosition(int point) {
  Position p;
  Get_Point_Xyz(std::abs(point), p.x, p.y, p.z);
  return p;
}

int storeAt(Position p, double tolerance) {
  int number = 0;
  Store_Point(p.x, p.y, p.z, number, tolerance);
  return number;
}

void movePoint(int point, Position p, double tolerance) {
  int number = point;
  Set_Point_Position(p.x, p.y, p.z, number, tolerance);
}

void reconnect(int line, int first, int second) {
  const int pair[2] = {first, second};
  Set_Line_End_Points(line, pair);
}

void replaceEnd(const Line_Ends& ends, int end, int point) {
  if (end == 1)
    reconnect(ends.line, point, ends.p2);
  else
    reconnect(ends.line, ends.p1, point);
}

View_Point inView(Position p) {
  View_Point v;
  View_Project_Point(p.x, p.y, p.z, v.u, v.v);
  return v;
}

double viewDistance(Position p, Position q) {
  const View_Point a = inView(p), b = inView(q);
  return std::hypot(a.u - b.u, a.v - b.v);
}

int endToGiveUp(double s1, double s2, double sk) {
  // An end exactly on the dividing line does not count as across it; it then gives way below as
  // the nearer end, at distance 0.
  const bool between = (s1 < 0.0 && s2 > 0.0) || (s1 > 0.0 && s2 < 0.0);
  // With s1 = -3, s2 = 5 and sk = 2 the user is on the side of end 2, so end 1 gives way.
  if (between) return (sk < 0.0) != (s1 < 0.0) ? 1 : 2;
  // With s1 = 2 and s2 = 6 end 1 is nearer and gives way; equal distances also give 1.
  return std::abs(s1) > std::abs(s2) ? 2 : 1;
}

int endToGiveUpAt(const Line_Ends& ends, Position x, View_Point k) {
  const View_Point a = inView(ends.a), b = inView(ends.b), c = inView(x);
  double du = b.u - a.u, dv = b.v - a.v;
  const double l = std::hypot(du, dv);
  // A line seen end-on has no direction in the view; du and dv stay 0, every side is 0 and end 1
  // is chosen.
  if (l > 0.0) {
    du /= l;
    dv /= l;
  }
  auto side = [&](View_Point p) { return (p.u - c.u) * du + (p.v - c.v) * dv; };
  return endToGiveUp(side(a), side(b), side(k));
}

int addLineLike(int model, int first, int second) {
  const int kept = Current_Layer();
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(model, style, colour, layerWord);
  // The model's layer is made current just for the creation, and put back before the status test
  // so that a failure restores it too.
  Set_Current_Layer(layerWord);
  const int pair[2] = {first, second};
  int line = 0, status = 0;
  Add_Line_Between_Points(pair, style, 1, 0, 1, line, status);
  Set_Current_Layer(kept);
  if (status != 0) return 0;
  Copy_Entity_NGA(kLineClass, model, line);
  return line;
}

int addLineCurrent(int model, int first, int second) {
  Restore_Attributes();
  const int pair[2] = {first, second};
  int line = 0, status = 0;
  Add_Line_Between_Points(pair, 0, 1, 1, 1, line, status);
  if (status != 0) return 0;
  Copy_Entity_NGA(kLineClass, model, line);
  return line;
}

bool carriesAttributes(int line) {
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(kLineClass, line), code, value, next);
  return next != 0;
}

void redrawWhenFast() {
  if (redraw_is_fast() != 0) Redraw_Picture();
}

// Rounding puts the threshold at 0.5: 0.5 counts as on, 0.49 as off.
bool boxOn(double value) { return std::lround(value) >= 1; }

bool threeItemDialog(int title, const int (&kinds)[3], const int (&labels)[3], double (&values)[3],
                     const double (&ranges)[6]) {
  std::string codes[3] = {"+-", "+-", "+-"};
  int result = 0;
  Option_Dialog(title, 3, kinds, labels, values, codes, 1, ranges, result);
  return result >= 0;
}

}  // namespace yv::line_edit
