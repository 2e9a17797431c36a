#pragma once
// Steps the placement methods share: picking the point to move, storing or
// moving to the new position, the side point and the spacing pattern.

namespace yv::placement_steps {

struct Position {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The point to move (window message 436); false when the pick was ended.
// dimensionOnly refuses points that no dimension uses (message 1264).
bool pickPointToMove(int& point, bool dimensionOnly = false);
// Moves the point to the position (0: a new point), journalled, tolerance
// -0.01; the point's number comes back.
void place(Position at, int& point);
// The side position (window message 455); false when ended.
bool askSidePoint(Position& at);
// The spacings of the prescribed spacing, slot 1 first.
double* spacings();

}  // namespace yv::placement_steps
