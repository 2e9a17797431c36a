/*
 * The arc cosine gives the size of the turn and the sine its side: cosine 0 with sine -1 is -90
 * degrees.
 */
#include "attributes/symbol_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "database/packed_pairs.h"

double yv::symbol_report::textAngle(int directionWord) {
  double cosine = 1.0, sine = 0.0;
  Unpack_Scale_Pair(directionWord, cosine, sine);
  // Unpacking may leave a cosine slightly beyond 1, for which acos gives no number; hence the
  // clamp.
  const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  return sine < 0.0 ? -degrees : degrees;
}
