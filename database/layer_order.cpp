/*
 * Scans the in-memory state array; states 2 and 3 both count.
 */
#include "database/layer_order.h"

#include "database/layers.h"

int Any_Layer_Ordered() {
  for (int n = 1; n <= Layer_Table.count && n <= yv::layer::kMaxLayers; ++n)
    if (Layer_Table.state[n] / 2 != 0) return 1;
  return 0;
}
