// The exchange of two planes' numbers, journalled as one record so that undo
// and redo exchange them back and forth as a whole.
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_exchange.h"
#include "solids/plane_order.h"

void Swap_Plane_Numbers(int a, int b) {
  if (Exchange_Plane_Numbers(a, b) == 0) return;
  if (Journal_Suspended() != 0) return;
  Journal.pending[1] = b;
  Journal.pendingCount = 1;
  Journal_Record(yv::kPlaneClass * yv::journal::kClassFactor + yv::journal::kPlanesExchanged, a);
}
