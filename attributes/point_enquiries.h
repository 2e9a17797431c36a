#pragma once
// The enquiries of positions: a point's coordinates and the list of all
// points, the distance between two positions or from a position to a
// line, and the angle at a corner.
#include <string_view>

void Point_Enquiry(int item);
void Point_Distance_Enquiry();
void Point_Line_Enquiry();
void Angle_Enquiry();
// The positions, differences, length, horizontal length, local-axes block
// and bearing from P1 to P2 (stored coordinates), into the open window.
void Distance_Report(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2);
// The label and the three coordinates into the report line, in the layout
// their largest magnitude chooses; the caller puts the line out.
void Coordinate_Line(std::string_view label, int labelLength, double x, double y, double z);
// Angles a and b in radians; mode 1 a bearing, 2 an angle pair.
void Angle_Lines(double a, double b, int mode);
