#pragma once
// Section properties of plain planes (area, perimeter, first and second
// moments, centroid, volume of revolution) and point-in-polygon tests over
// lists of outline rows.

namespace yv::plane_measure {
// Statuses of Plane_Section_Properties besides those of the plane frame.
inline constexpr int kFreeRecord = 1, kCompound = 2;
inline constexpr double kNotComputed = -1e20;
// Rows a turned copy of Rotated_Crossing_Test holds.
inline constexpr int kTurnedRows = 199;
}  // namespace yv::plane_measure

// The properties of plane n, its outline read with the chord value: area,
// first moments Sx, Sy and second moments Ixx, Iyy about the centroid keep
// the sign of the traversal (clockwise positive, in the plane's frame); the
// centroid is a world point; volume is that of the body the outline sweeps
// turning about the frame's x axis. pointCount: the plane's distinct
// points. status 0 done, 1 a free record, 2 a compound entity.
void Plane_Section_Properties(int n, double chord, double& area, int& pointCount, double& perimeter,
                              double& sx, double& sy, double& ixx, double& iyy, double& cx,
                              double& cy, double& cz, double& volume, int& status);
// The absolute area and the perimeter of plane n.
void Plane_Area(int n, double& area, double& perimeter, int& status);
// Whether (px, py) lies in the closed outline of rows[0 .. 3 count - 1]
// (x, y, z each): 1 inside, 0 outside, -i on edge i (row i to row i + 1)
// or at row i, within the coincidence tolerance. Short outlines are turned
// first so that no edge runs near the ray's direction.
void Point_In_Polygon(const double* rows, int count, double px, double py, int& result);
// As Point_In_Polygon, with the outline and the point turned; for fewer
// than 200 rows.
void Rotated_Crossing_Test(const double* rows, int count, double px, double py, int& result);

namespace yv {
// The turn (degrees) Rotated_Crossing_Test gives an outline: the first of
// 10, 20, ..., 360 that no edge direction comes within 2 degrees of, or its
// opposite; 0 when none.
int crossingTurnAngle(const double* rows, int count);
}  // namespace yv
