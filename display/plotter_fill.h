#pragma once
// Planes filled by the plotter itself: an HP-GL/2 pen plot fills solid and
// shaded planes with its own polygon fill instead of hatch lines.

struct Plotter_Fill_State_Record {
  // Set while such a fill reads its outline: the rows that separate the
  // outline's loops stay in the plane point list (the plotter's fill needs
  // them to tell the loops apart).
  int reading = 0;
};
extern Plotter_Fill_State_Record Plotter_Fill_State;

namespace yv::plotter_fill {
// Whether a plane of fill code `fill` goes to the plotter's own fill.
bool plotterFills(int fill);
}  // namespace yv::plotter_fill
