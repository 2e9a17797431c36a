#include "base/pending.h"
#include "solids/compound_planes.h"

// Compound planes built from a plane and a list are not built yet: no
// plane is made.
void Build_Compound_Plane(int, int, int, int& newPlane) {
  YV_PENDING();
  newPlane = 0;
}
