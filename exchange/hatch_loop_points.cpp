// The import's stored points read back for the loop writers, which order
// boundary edges by the distances between their ends.
#include "database/point_store.h"
#include "exchange/hatch_loops.h"

namespace yv {
void dxfStoredPoint(int number, double (&xyz)[3]) {
  xyz[0] = xyz[1] = xyz[2] = 0;
  if (number > 0) Get_Point_Xyz(number, xyz[0], xyz[1], xyz[2]);
}
}  // namespace yv
