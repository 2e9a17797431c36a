#pragma once
// Storing circles and arcs from the construction area, the plane angles and
// sides they record, and the construction area back to world coordinates.
#include "commands/circle_construction.h"

namespace yv::circle_store {
inline constexpr double kPointTolerance = -0.01;  // merge within 0.00001, mark the points
inline constexpr double kExchangeAngle = 0.1;     // radians between asked and stored sweep
inline constexpr int kSamePointsMessage = 78;
inline constexpr int kCircleRatio = 10000;
}  // namespace yv::circle_store

// A circle record from geometry (centre, start and sweep in world
// coordinates): endPoint 0 makes a full circle (endPoint then becomes the
// start point); axisPoint below 1 is the start. segments and word7 return
// what the record holds; circle is 0 when nothing was stored; reversed is 1
// when an arc's ends were exchanged so that it runs anticlockwise in its
// plane. For an arc, pair 1 holds the new arc's plane afterwards and the
// area's centre and start are in that plane's coordinates.
void Store_Circle_Record(Circle_Construction_Record& geometry, int& endPoint, int axisPoint,
                         int ratioWord, int& segments, int& word7, int& circle, int& reversed,
                         int kind);
// The construction area stored with the given ratio, drawn, and given centre
// lines when centreLines is set and the centre-line mode is on.
void Store_Circle(int ratioWord, int& circle, int& reversed, int centreLines);
// An arc from three existing points; sweepMode above 0 the short arc, below
// 0 the plane angles of the current symbol record.
void Add_Arc_Centre_Ends(int centre, int start, int end, int axisPoint, int reserved, int& segments,
                         int ratioWord, int& circle, int sweepMode);
// The plane angles (degrees) new circles record: the working plane's while
// the construction runs in one, else the local axes' (0 while they are off).
void Circle_Plane_Angles(double* angles);
void Current_Circle_Sides(int& value);
// mode 1 or more: the short arc (|sweep| at most pi); below 1 the long arc.
// A sweep of exactly pi stays.
void Normalise_Sweep(int mode, double& sweep);
// Centre and start of the construction area to world coordinates.
void Construction_To_World();
void Plane_Point_To_World(double& x, double& y, double& z);
// Doubled at signs of text (positions 1 to length) become one character 127
// each; the text closes up, blanks fill the freed positions and length is
// the new length.
void Collapse_Doubled_At(char* text, int reserved, int& length);
