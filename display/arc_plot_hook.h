#pragma once
// Arcs of a pen plot through the plotter's own arc and circle commands
// rather than as chords.

// An arc as the arc generator holds it, in its own plane: the centre, the
// semi-axes a and b, the start parameter and the signed sweep, the axis
// direction and the radius change along the sweep (a spiral).
struct Plane_Arc {
  double cx, cy, z;
  double a, b, t0, sweep;
  double axisSine, axisCosine;
  double radiusChange;
};

// While a plot runs (and arcs are not forced into chords), a plain arc that
// lies flat in a 2D view wholly inside it goes to Plot_Arc; true when it
// went, and its chords then go to the screen only.
bool Plot_Arc_If_Native(int entity, const Plane_Arc& arc);
