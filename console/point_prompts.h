#pragma once
// Point, line and entity prompts of the commands, the snap-point searches on
// symbols and curves, and the small geometry routines they share.

// Point prompts. Every status is the point input's: 1 a position, 2 the
// middle button, 3 or more cancelled.

// n points labelled "1", "2" ... in the prompt into numbers, xs, ys, zs.
// mode in: below 1 positions through the point input (a free position
// given with the left button is stored as a point unless the mode is -99),
// 1 and above existing points only; |mode| above 1 refuses a point given
// twice and asks the whole series again. mode out: the status.
void Get_N_Points(int n, int* numbers, double* xs, double* ys, double* zs, int& mode);
// An existing point, picked after message 446 in the message window.
void Ask_Point(int& number, double& x, double& y, double& z, int& status);
// Two distinct positions; unless noStore is set each is stored as a point.
void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& status, int noStore);
// n distinct lines labelled "1", "2" ...; the ends of line i are entries
// 2i and 2i + 1 of the end arrays (first end, then second); the cursor
// position of the last pick comes back in cx, cy, cz.
void Pick_N_Lines(int n, int* numbers, double* endX, double* endY, double* endZ, double& cx,
                  double& cy, double& cz, int& status);
// A picked line and, unless cancelled, its ends.
void Pick_Line_Ends(int& line, double& x1, double& y1, double& z1, double& x2, double& y2,
                    double& z2, int& status);
// Pick_Line_Ends after message 445, every layer that is on pickable.
void Ask_Line(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
              int& status);
// A position placed relative to a reference entity: |mode| mod 10 of 0 or
// 4 and above a free position offset by (along, across, up); 1 and 11 a
// line, 2 a circle, 3 a symbol. (cos, sin) come back as the direction of
// the placement; status 8 for every failure.
void Place_By_Reference(int& mode, int& number, double& x, double& y, double& z, double& cos,
                        double& sin, double along, double across, double up, int& status);

// The message beep, when enabled and the text window is shown.
void Beep_If_Enabled();

// Line reference codes: 0 and 3010000 the horizontal, 1 to 1500000 line
// code mod 1500000, 1500001 to 2999999 the perpendicular to that line
// through its first end, 3000000 to 3009999 the vertical, above 3010000 the
// angle (code - 3010000) / 100 degrees. (a, b, c) is the line a x + b y + c
// = 0; error 1 when the line does not exist or the coefficients are all 0.
void Direction_From_Code(int code, double& a, double& b, double& c, int& error);
// The ends of line n and the unit direction from the first to the second,
// in the model and projected onto the view plane (z 0).
void Line_Direction_By_Ref(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz);
void Line_Direction_In_View(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                            double& z2, double& dx, double& dy, double& dz);
// The entity word of entity n of a class: classes 1 and 2 unchanged, 3 adds
// 40000000, 4 50000000, 5 60000000, 6 70000000, others 80000000.
int Pack_Entity_Ref(int kind, int n);
// The 3D distance between stored points p and q.
void Point_Distance(int p, int q, double& d);
// The sweep from start to end about the centre in circle n's plane,
// anticlockwise, 0 to 2 pi; 0 when start equals end or end is 0.
void Arc_Angle_Of_Points(int circle, int start, int centre, int end, double& angle);
// The angle at B from the direction B->A to the direction B->C, 0 to 2 pi.
void Angle_Between_Segments(double ax, double ay, double az, double bx, double by, double bz,
                            double cx, double cy, double cz, double& angle);
// The visible lines between points p and q: their count and the first.
void Lines_Joining_Points(int p, int q, int& first, int& count);
// v shifted left by n bits, or right (arithmetically) by -n bits.
int Bit_Shift(int v, int n);

// The pick switch: 1 while the entity picker runs (the pick layer flag).
void Set_Pick_Prompt(int flag);
// The pick layer flag: 1 while a point or entity is picked; the layer test
// then takes each layer's own on bit alone.
void Set_Pick_Layer_Mode(int flag);

// The snap point of a symbol near a position, stored as a point; number 0
// when none.
void Symbol_Snap_Point(int symbol, double& x, double& y, double& z, int& number);
// The end point of the symbol's strokes nearest to the position, stored as a
// point (asking yes or no for each candidate when there are several); point
// 0 when none lies near.
void Store_Symbol_Stroke_Point(int symbol, double x, double y, double z, int& point);
// The crossing of line |line| (negative: of several the one nearest the
// given position, without asking) with a curve; the line's ends come back in
// x1 .. z2; failed 1 when none.
void Line_Curve_Intersection(int line, double& x1, double& y1, double& z1, double& x2, double& y2,
                             double& z2, int curve, double& x, double& y, double& z, int& failed);
// The crossing of a circle with a curve nearest the given position.
void Circle_Curve_Intersection(double cx, double cy, double cz, double radius, int curve, double& x,
                               double& y, double& z, int& failed);
