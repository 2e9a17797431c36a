#pragma once
// The services behind the Line menu's editing commands that other commands
// and the program interpreter call as well.

// Both lines end at the meeting point of their infinite lines, a new point
// they share; mode 1 keeps the halves holding their midpoints, any other
// mode the parts holding the positions (x[i], y[i], z[i]) given for line i.
// The ends given up go when nothing else uses them; parallel lines stay.
void Meet_Two_Lines(int mode, const int* lines, const double* x, const double* y, const double* z);
// The end of `line` on the other side of `reference` from the view position
// (x, y) (the nearer end when the line does not cross it) moves onto the
// reference line, carrying what is attached to it.
void Trim_Line_To_Line(int reference, int line, double x, double y);

namespace yv::line_edit {
// Meet_Two_Lines and Trim_Line_To_Line inside an undo step the caller
// opened.
void meetTwoLines(int mode, const int* lines, const double* x, const double* y, const double* z);
void trimLineToLine(int reference, int line, double x, double y);
}  // namespace yv::line_edit

// Replaces lines a and b by one line between their far ends with a's style,
// layer and attributes; new_line 0 when nothing was merged.
void Merge_Two_Lines(int a, int b, int& newLine);
// Merges the overlapping or touching collinear lines of one pen and colour:
// mode 0 of a selection, asking the tolerances; 1 the whole drawing by the
// filter, lines in z = 0 only; 2 also lines outside z = 0.
void Merge_Line_Block(int mode);

// Breaks the line at every existing point on it.
void Break_Line_Into_Segments(int line);
// Breaks the line at those of the listed points that lie on it; endsOnly 0
// gives every piece the line's pen and style, other values only the first
// and last piece.
void Break_Line_At_Listed_Points(int line, const int* points, int count, int endsOnly);
// The corners of an extents block {x max, x min, y max, y min}: (x min, y
// min), (x max, y min), (x max, y max), (x min, y max), x and y alternating.
void Box_Corners(double* corners, const double* extents);

// The bulk clean-ups of the program interpreter, each one undo step over
// the visible lines.
void Round_Point_Coordinates(int power);
void Square_Up_Lines(double tolerance);
void Close_Line_Corners();
void Merge_Collinear_Lines(double crossTolerance, double spare, double distanceTolerance);
void Renumber_Line(int& line);

// Picks a line after message 445 and gives its equation a x + b y + c = 0 in
// view coordinates; status as Pick_Line's.
void Pick_Reference_Line(int& line, double& a, double& b, double& c, int& status);

// on 1 when the point (x, y) of the circle's plane lies on circle n (a
// circle, arc, ellipse or elliptical arc) within the coincidence tolerance.
void Point_On_Circle_Entity(int circle, double x, double y, int& on);
