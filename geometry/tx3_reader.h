#pragma once
// Reader of sectioned text models (.TX3): points, lines, circles and arcs,
// planes with holes, curves, surfaces of revolution, cylinders and rational
// B-spline surfaces, in fifteen sections of fixed order, read into the
// current drawing entity by entity. Problems go to the text window line by
// line and are summed up in a notice box at the end.

// 0 when the file cannot be opened, else 1 (also when problems were reported).
int Read_TX3_File(const char* path);
// The 4 x 4 transform (row vectors) that turns point b about the line through
// F along v by the angle, right-handed about v.
void Axis_Rotation_Transform(const double* F, const double* v, const double* b, double angle,
                             double* matrix);

namespace yv::tx3 {
inline constexpr int kLineRoom = 79;          // characters read of a line at most
inline constexpr int kHoleSeparator = 32000;  // plane entries from here on separate holes
inline constexpr int kRevolutionKind = 43;
inline constexpr int kFullCylinderKind = 11, kPartCylinderKind = 12;
inline constexpr double kFullTurn = 6.2831854;
inline constexpr double kFullTurnTolerance = 1e-6;
}  // namespace yv::tx3

// Asks for a .TX3 file (its start folder remembered under the TX3 type) and
// reads it into the drawing: 0 when nothing was chosen, else what
// Read_TX3_File gives.
int Import_TX3_Command();
