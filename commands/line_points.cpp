/*
 * Turns positions into stored points and joins those points into lines for the line constructions.
 * addLocalLine runs the whole chain: local axes to world, world to point number, then a line made
 * after the current attributes are restored.
 */
#include "commands/line_points.h"

#include <cmath>

#include "database/point_operations.h"
#include "geometry/local_axes.h"
#include "graphics/pen_state.h"

namespace yv::line_points {

Position operator+(Position a, Position b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Position operator-(Position a, Position b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Position operator*(double s, Position a) { return {s * a.x, s * a.y, s * a.z}; }

Position unit(Position a) {
  const double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  // A zero vector is returned unchanged, which avoids dividing by zero.
  return length > 0.0 ? (1.0 / length) * a : a;
}

int storeWorldPoint(Position world) {
  int number = 0;
  Store_Point(world.x, world.y, world.z, number, kClickTolerance);
  return number;
}

int storeLocalPoint(Position local) {
  // Converts in place; local is this function's own copy, so the caller's position is unaffected.
  Local_To_World(local.x, local.y, local.z);
  return storeWorldPoint(local);
}

int joinWithCurrentPen(int first, int second) {
  const int pair[2] = {first, second};
  int line = 0, status = 0;
  Add_Line_Current_Pen(pair, line, status);
  return line;
}

int addLineBetween(int first, int second) {
  Restore_Attributes();
  return joinWithCurrentPen(first, second);
}

int addLocalLine(Position first, Position second) {
  // Two separate statements fix the order in which the points are stored; as arguments of one call
  // their order would be unspecified.
  const int a = storeLocalPoint(first);
  const int b = storeLocalPoint(second);
  return addLineBetween(a, b);
}

}  // namespace yv::line_points
