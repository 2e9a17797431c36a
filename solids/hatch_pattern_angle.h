#pragma once
// The rules that turn the angle a user gives for a hatch pattern into the
// angle word new planes take.

namespace yv::hatch_pattern {
// The pattern's own angle in degrees (0 to 360): the angle table's value
// for pattern mod 8 + 1, a negative one turned by a full circle.
double defaultAngle(int pattern);
// The angle word of an answer of 0 to 360 degrees (a negative answer has
// been replaced by the angle given graphically): above 180 degrees the
// half turn is taken off, the pattern's own angle is stored as 0, else
// nint(angle * 10).
int angleWord(int pattern, double angle);
}  // namespace yv::hatch_pattern
