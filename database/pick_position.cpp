/*
 * Keeps one picked position in Current; each call overwrites the last.
 */
#include "database/pick_position.h"

#include "database/records.h"

void Keep_Pick_Position(double& x, double& y, double& z) {
  Current.pickX = x;
  Current.pickY = y;
  Current.pickZ = z;
}
