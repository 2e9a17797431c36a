#pragma once
// A run of draws to model points in the current pen, given together: the
// chords of one solid curve piece. On the plain screen path (a solid line
// type, one viewport or an entity wholly inside the view, no defined area,
// no diversion, capture, recording or export, an unrotated view without
// perspective) the points go straight to the device with what Draw_To_3D
// one by one gives: each point is transformed once, a chord is clipped to
// the window only when an end lies outside it, and the pen's world and
// device points are left as the last draw leaves them. Any other case draws
// the points one by one through Draw_To_3D.

struct Chord_Run_Record {
  int throughDrawTo;  // set: every run goes through Draw_To_3D (the tests compare the ways)
  long directPoints;  // points drawn on the direct path so far
};
extern Chord_Run_Record Chord_Run_State;

// Draws from the pen through the count model points (x, y, z in turn).
void Draw_Chords_To_3D(int count, const double* xyz);

namespace yv {
// What Draw_To_3D would do now with a solid draw to a model point.
enum class Solid_Draw_Way {
  kThroughDrawTo,  // export, recording, capture, a line type, a rotated or perspective view, ...
  kWholeEntity,    // the entity lies wholly inside the view: the draw continues the polyline
  kPenLines,       // a line from the device pen, unclipped
  kClipped,        // each chord clipped to the window and drawn as a line
};
Solid_Draw_Way solidDrawWay();

// True when a run drawn now takes the direct path.
bool chordsGoDirect();
// True when Move_To_3D to the drawing point (x, y, any z) would change
// nothing, so that it may be left out: it would reach the device's own move
// in an unrotated 2D view with no capture, recording, export or line type,
// the pen stands exactly at the point (its world and device points), no
// dash is stretched, and the device's polyline already ends there (the move
// would continue it).
bool moveLeavesPenAsIs(double x, double y);
// True when a run drawn now by Draw_Chords_To_3D would leave a move to its
// last point nothing to change (moveLeavesPenAsIs would hold after it): the
// run takes the device's own draw of a whole entity in a 2D view, which
// leaves the pen's world and device points at the run's last point and the
// device's polyline ending there, and the move would reach the device's own
// move. A move there may then be left out before the run is drawn, and the
// chords after it join the run.
bool runEndLeavesMoveAsIs();
}  // namespace yv
