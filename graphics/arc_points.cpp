/*
 * Collects a circle's or arc's centre, start, end and direction flag from the database and
 * measures the angle between start and end in the XY plane.
 */
#include "graphics/arc_points.h"

#include <algorithm>
#include <cmath>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "graphics/attribute_words.h"

namespace yv::pattern {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

double Arc_Points::sweep(bool& full) const {
  // The difference of two atan2 angles can be negative, and one turn is then added: a start at 170
  // degrees and an end at -170 give -340, hence 20. The reversed flag plays no part here.
  double a = std::atan2(e[1] - c[1], e[0] - c[0]) - std::atan2(s[1] - c[1], s[0] - c[0]);
  if (a < 0.0) a += kTwoPi;
  full = a < 1e-20;
  return full ? kTwoPi : a;
}

Arc_Points arcPoints(int n) {
  Arc_Points a;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  Get_Circle_Points(n, centre, start, end, axis, spare, a.ratio);
  // Without a centre or start the result goes back with valid false and its points still zero.
  if (centre <= 0 || start <= 0) return a;
  // Reads the current circle's record, so it must follow the Get_Circle_Points call that loads
  // circle n.
  a.reversed = Attribute_Bit30(Current.circle.rec.w[circle::kLayer]) != 0;
  Get_Point_Xyz(centre, a.c[0], a.c[1], a.c[2]);
  Get_Point_Xyz(start, a.s[0], a.s[1], a.s[2]);
  if (end > 0)
    Get_Point_Xyz(end, a.e[0], a.e[1], a.e[2]);
  else
    std::copy(a.s, a.s + 3, a.e);
  // With the start copied as the end, both angles are equal and sweep reports a full circle.
  a.valid = true;
  return a;
}

}  // namespace yv::pattern
