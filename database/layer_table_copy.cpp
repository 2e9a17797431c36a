/*
 * Copies the layer table together with its store records and writes both back on demand. One copy
 * can be held between two calls of Keep_Layer_Table, and an engine reset drops it.
 */
#include "database/layer_table_copy.h"

#include "base/engine_reset.h"
#include "database/paged_store.h"

namespace {

constexpr int kKeep = -1, kGiveBack = 2;

std::unique_ptr<yv::Layer_Table_Copy>& kept() {
  static std::unique_ptr<yv::Layer_Table_Copy> copy;
  return copy;
}

}  // namespace

YV_ENGINE_RESET_HOOK([] { kept().reset(); });

std::unique_ptr<yv::Layer_Table_Copy> yv::copyLayerTable() {
  auto c = std::make_unique<Layer_Table_Copy>();
  c->table = Layer_Table;
  for (int n = 1; n <= Layer_Table.count; ++n) {
    std::array<int, layer::kWords> w{};
    Get_Store_Record(Layer_Table.store, n, w.data());
    c->records.push_back(w);
  }
  return c;
}

void yv::restoreLayerTable(const Layer_Table_Copy& c) {
  const int added = Layer_Table.count;
  // The stores stay the table's own: the copy only names them.
  Store_Handle store = Layer_Table.store, predefined = Layer_Table.predefined;
  // The assignment overwrites the whole table, handles included, so the live handles are taken
  // before it and put back after it.
  Layer_Table = c.table;
  Layer_Table.store = store;
  Layer_Table.predefined = predefined;
  const int count = static_cast<int>(c.records.size());
  for (int n = 1; n <= count; ++n)
    Put_Store_Record(Layer_Table.store, n, c.records[static_cast<std::size_t>(n - 1)].data());
  const std::array<int, layer::kWords> blank{};
  // With 5 layers copied and 7 present now, records 6 and 7 are blanked.
  for (int n = count + 1; n <= added; ++n) Put_Store_Record(Layer_Table.store, n, blank.data());
}

void Keep_Layer_Table(int mode) {
  if (mode == kKeep) {
    kept() = yv::copyLayerTable();
  } else if (mode == kGiveBack && kept() != nullptr) {
    yv::restoreLayerTable(*kept());
    // Dropping the copy makes a second give-back do nothing.
    kept().reset();
  }
}
