#pragma once
// A copy of the whole layer table (the table record and every layer record
// in use) and its return, for commands that let the user change layers for
// a while and then give the drawing its own layers back.
#include <array>
#include <memory>
#include <vector>

#include "database/layer_record.h"
#include "database/layers.h"

namespace yv {
struct Layer_Table_Copy {
  Layer_Table_Record table;
  std::vector<std::array<int, layer::kWords>> records;  // records 1..count at [0..count-1]
};
std::unique_ptr<Layer_Table_Copy> copyLayerTable();
// The table as copied; layers added since leave blank records behind the
// copied count.
void restoreLayerTable(const Layer_Table_Copy& copy);
}  // namespace yv

// Mode -1 keeps a copy of the layer table before a viewport-layer
// definition; mode 2 gives it back afterwards (nothing when none is kept).
void Keep_Layer_Table(int mode);
