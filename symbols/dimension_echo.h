#pragma once
// The drag echo of the dimension commands (echo mode 74): while a new
// dimension is positioned, a temporary dimension under the next free number
// follows the cursor through a temporary point under the next free point
// number. Neither is counted, journalled or registered with any point, and
// both are cleared when the positioning ends.

void Echo_Dimension(double x, double y, double z);
// Moves the temporary position point to (x, y, z) and draws the temporary
// dimension highlighted in the current output area.
void Dimension_Drag_Point(double x, double y, double z);
// The temporary dimension of the current settings over the measured points
// (kinds below 8), starting at (x, y, z); the drag echo mode on.
void Begin_Dimension_Echo(const int* points, int count, double x, double y, double z);
// The temporary dimension and point cleared; the echo mode off.
void End_Dimension_Echo();
