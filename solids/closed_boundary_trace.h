#pragma once
// Finding the closed boundary of visible lines around a position and
// filling it with a plane, as a paint bucket finds the region around a
// click.

// Status in: 0 shows the failure message, non-zero keeps it quiet; out: 0
// done (plane is the new plane), 1 failed.
void Trace_Closed_Boundary(double x, double y, double z, int& plane, int& status);
// Surface > Auto Trace of Closed Boundary: one trace per position given
// until the user cancels.
void Auto_Trace_Command();
