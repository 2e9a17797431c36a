#pragma once
// The parts of Add Lines: the state of one pass of the command, the chain of
// cursor points, the relative placement of the next point and the typed
// chain.

namespace yv::add_lines {

struct Chain_Point {
  int number = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};

// Reset at the start of every pass.
struct Pass_State {
  int snapping = 0;  // 1: every point snaps to existing geometry
  int relative = kNoRelative;
  bool fromXAxis = true;  // angle steps measured from the X axis
  Chain_Point current, fresh;
  double previousX = kNoSegment, previousY = kNoSegment;  // start of the previous segment
  double reference = 0.0;                                 // radians, of the angle steps
  bool hasPrevious() const { return previousX != kNoSegment; }
};

// Draws chains until the user cancels at a chain's first point.
void drawChains(Pass_State& pass);
// The next point placed relative to a reference segment; status 3 or more
// restarts the chain.
void relativePoint(Pass_State& pass, Chain_Point& point, int& status);
// The chain of typed points (typed coordinate entry on).
void typedChain();
// The line from the current point to the new one, its own undo step.
void addSegment(const Chain_Point& from, const Chain_Point& to);

}  // namespace yv::add_lines
