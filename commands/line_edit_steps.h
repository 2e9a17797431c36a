#pragma once
// Steps the line editing commands share: a line's ends read as positions,
// points stored and moved with their undo records, lines reconnected, the
// view positions the side decisions are taken in, and the choice of the end
// that gives way when a line is made to end at a point.
#include "commands/line_points.h"

namespace yv::line_edit {
using line_points::Position;

// Tolerances of the stored positions: a click position reuses a point within
// 0.00001; a computed one stays exact.
inline constexpr double kClickTolerance = -0.01, kExactTolerance = -0.0001;
inline constexpr double kLevelTolerance = 0.01;

double dot(Position a, Position b);
double length(Position a);
Position cross(Position a, Position b);

// A line's point numbers (the first made positive) and ends.
struct Line_Ends {
  int line = 0, p1 = 0, p2 = 0;
  Position a, b;
  int point(int end) const { return end == 1 ? p1 : p2; }
  Position at(int end) const { return end == 1 ? a : b; }
};
// False for a free or deleted line.
bool readLine(int line, Line_Ends& ends);
Position pointPosition(int point);

// The position stored as a point (an existing point reused within the
// tolerance); its number.
int storeAt(Position p, double tolerance = kClickTolerance);
// Point `point` moved to p, every entity attached to it following.
void movePoint(int point, Position p, double tolerance = kClickTolerance);
// The line reconnected to the two points, in that order.
void reconnect(int line, int first, int second);
// The line reconnected with `point` in place of its end (1 or 2).
void replaceEnd(const Line_Ends& ends, int end, int point);

// A 2D position of the current view.
struct View_Point {
  double u = 0.0, v = 0.0;
};
View_Point inView(Position p);
double viewDistance(Position p, Position q);

// The end (1 or 2) that gives way when a line with ends at signed distances
// s1 and s2 from a dividing line is to end on it; sk is the signed distance
// of the position the user gave. Ends on both sides: the end on the other
// side from the user's position; both on one side: the nearer end.
int endToGiveUp(double s1, double s2, double sk);
// The same for a line that is to end at x: the dividing line runs through x
// at right angles to the line, in the view.
int endToGiveUpAt(const Line_Ends& ends, Position x, View_Point k);

// A new line between the points with the layer word, style word and
// non-graphic attributes of line `model`; its number (0 when none was made).
// The current layer stays as it was.
int addLineLike(int model, int first, int second);
// The same with the current attributes, the model's attributes copied.
int addLineCurrent(int model, int first, int second);

// Whether the line carries non-graphic attributes.
bool carriesAttributes(int line);

// The whole picture redrawn when the last timed redraw was quick.
void redrawWhenFast();
// A dialog box value counts as on from 1 (rounded) up.
bool boxOn(double value);

// The three-item option dialog of the editing commands (each item signed
// "+-"); the values are written back on OK, false when cancelled.
bool threeItemDialog(int title, const int (&kinds)[3], const int (&labels)[3], double (&values)[3],
                     const double (&ranges)[6]);
}  // namespace yv::line_edit
