#pragma once
// Small steps the line constructions share: positions in the local axes
// stored as points, and lines between stored points.

namespace yv::line_points {
// Click tolerance of Store_Point: an existing point within 0.00001 is
// reused (when point merging is on) and the point is marked.
inline constexpr double kClickTolerance = -0.01;

struct Position {
  double x = 0.0, y = 0.0, z = 0.0;
};
Position operator+(Position a, Position b);
Position operator-(Position a, Position b);
Position operator*(double s, Position a);
// Unit vector of a (a itself when it has no length).
Position unit(Position a);

// The position in world coordinates, stored as a point.
int storeWorldPoint(Position world);
// The position in the local axes, stored (in world coordinates) as a point.
int storeLocalPoint(Position local);
// The line between two stored points, with the pen as it stands.
int joinWithCurrentPen(int first, int second);
// The line between two stored points, with the current attributes.
int addLineBetween(int first, int second);
// The line between two positions in the local axes.
int addLocalLine(Position first, Position second);
}  // namespace yv::line_points
