// The layer sets of the viewports: one per distinct combination of marked
// layers, so that viewports freezing the same layers share one.
#include "base/engine_reset.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_slots.h"

YV_ENGINE_RECORD(Dxf_Layer_Sets_Record, Dxf_Layer_Sets);

int rdwg_layer_set() {
  // The marks are read in table order, so the order in which the layers
  // were marked does not make another set.
  Dxf_Layer_Set marked;
  rdwg_marked_list(marked.layers);
  auto& sets = Dxf_Layer_Sets.sets;
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (sets[i].layers == marked.layers) return static_cast<int>(i) + 1;
  sets.push_back(marked);
  return static_cast<int>(sets.size());
}

void rdwg_layer_set_member(int set, int position, int& layer) {
  layer = -1;
  const auto& sets = Dxf_Layer_Sets.sets;
  const bool known =
      set >= 1 && set <= static_cast<int>(sets.size()) && position >= 1 &&
      position <= static_cast<int>(sets[static_cast<std::size_t>(set - 1)].layers.size());
  if (known)
    layer = sets[static_cast<std::size_t>(set - 1)].layers[static_cast<std::size_t>(position - 1)];
  yv::import_slots::setSlotText(1, known ? rdwg_layer_shown_name(layer) : std::string());
}

void rdwg_free_layer_sets() { Dxf_Layer_Sets = {}; }
