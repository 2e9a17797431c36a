#pragma once
// KIRN built-ins for geometry queries, selections and boundaries. Lists are
// the value lists of the current program slot (database/program_tables.h);
// entities in them are KIRN references (kirn/kirn_entity_ref.h).
#include <string>

// The crossings of the unbounded line through (x1, y1, z1) and (x2, y2, z2)
// with the outline of the plane, stored as points (an existing point near
// one is reused): count the distinct points, list a new list of them. No
// crossing (or an outline of fewer than two points): count 0, list 0.
void Kirn_Line_Plane_Cut(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                         int& plane, int& count, int& list);
// The length of curve n and its kind, degree and closed flag read from its
// curve code.
void Kirn_Curve_Info(int& n, double& length, int& kind, int& degree, int& closed);
// A new list of the words of curve n's reference chain in order (a word
// equal to the one before it listed once) and the curve code.
void Kirn_Curve_Points(int& n, int& list, int& code);
// The section properties of plane n: perimeter, area, volume of revolution,
// centroid (world) and the second moments about the horizontal and the
// vertical axis through the centroid. list 0 or more on entry: a new list
// of the plane's closed outline words; below 0: no list.
void Kirn_Plane_Properties(int& n, int& list, double& perimeter, double& area, double& volume,
                           double& cx, double& cy, double& cz, double& ixx, double& iyy);

// A selection window: mode 1 the user gives a box or fence (mode becomes
// the method used); other modes the selection of the edit commands, its
// highlighting ended at once. key: 1 or 2 given, 3 or more cancelled.
void Kirn_Select_Window(int& mode, int& key, int& flag);
// The last window given through Kirn_Select_Window becomes current again.
void Kirn_Reuse_Window();

// The entities of the kinds of the mask in a selection window (whole flag:
// the last window again) into a new list; found 0 and no list when none.
void Kirn_Select_Entities(int& mask, int& mode, int& list, int& found, int& whole);
// As Kirn_Select_Entities, the entities whose attribute code matches the
// text (80 characters, textLength of them used): a whole number of at least
// 1 in at most 20 characters matches the numeric attribute, any other text
// the text attribute (a negative code: a text containing it). Window mode 2
// takes no window.
void Kirn_Select_By_Attribute(int& mask, int& windowMode, int& code, std::string& text,
                              int& textLength, int& list, int& found);

// Follows a closed outline through the lines and arcs of the candidate list
// from start point (a point number), always taking the sharpest turn, into
// the result list (a new list when it is 0 or below): found 1 when the walk
// came back to the start, else 0 (a list made here is then released).
void Kirn_Trace_Boundary(int& candidates, int& startPoint, int& result, int& found);
// inside 1 when (x, y, z) seen in the view lies inside the boundary of the
// list (points, lines and arcs), else 0. point is not used.
void Kirn_Point_In_Boundary(double& x, double& y, double& z, int& boundary, int& point,
                            int& inside);
