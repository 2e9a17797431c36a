#pragma once
// The services of the circle drawers and the arc generator
// (Draw_Arc_Geometry itself is declared with the entity drawers).

namespace yv::arc {
// Chord count codes of a circle record's word 7 (low half).
inline constexpr int kSingleChordCode = 23, kAutomaticCode = 25;
inline constexpr int kFullCircleMinimum = 8, kArcMinimum = 4;
// Display-list codes of an arc: centre, start, end, axis point, (entity,
// sweep, ratio), (code, reverse, 1.0); and of the dash restart.
inline constexpr int kListCentre = 121, kListStart = 122, kListEnd = 123, kListAxis = 124,
                     kListSweep = 125, kListCode = 126, kListDashReset = 128;
// Circles below this many display sizes are skipped by the regeneration's
// drawer and by the per-viewport drawer.
inline constexpr double kEntitySizeLimit = 0.01, kViewportSizeLimit = 0.2;
// Plane codes: modulo 100 zero builds the plane here; from 90 nothing is
// recorded in the display list.
inline constexpr int kDrawerPlaneCode = 1, kNoRecordFrom = 90;

// The number of chords for a code: 0 counts as automatic, 23 as one, below
// 25 the code itself, and a negative entity number (the chord table) the
// code up to 360 chords; otherwise from the arc's length on the screen
// (sweep radians, largest radius rmax, scale value s), compressed for long
// arcs on the screen unless points are stored, finer for printers and
// plotters.
int chordCount(int code, int entity, double sweep, double rmax, double s, int minimum, bool plotter,
               bool storingPoints);
// Size factor x drawing scale / display resolution factor.
double screenScaleValue();
}  // namespace yv::arc

// Point n mapped into the current circle's plane (transformation 1); a z
// below 1e-12 in size becomes 0.
void Get_Point_In_Circle_Plane(int n, double& x, double& y, double& z);
// The six-double extents of the square around (cx, cy) with half side r at
// height z, each corner mapped by transformation 2.
void Circle_Extents(double cx, double cy, double r, double* extents, double z);
// The dash pattern starts again from its beginning.
void Reset_Dash_State();
