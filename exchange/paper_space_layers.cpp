#include "exchange/import_item_state.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_readers.h"

// While an import runs, an entity of paper space goes to the twin "P_S_"
// of its layer, made on first use as a copy of the layer.
int rdwg_ps_layer(int layer) {
  Rdwg_Resolved_Record& r = Rdwg_Resolved;
  if (!r.importMode || !Rdwg_Entity_Words.inPaperSpace) return layer;
  auto& layers = Dwg_Import_Layer_Table.layers;
  const int index = r.layerIndex;
  if (index < 0 || index >= static_cast<int>(layers.size())) return layer;
  if (layers[index].twin != 0 && layers[index].twin < static_cast<int>(layers.size()))
    return layers[layers[index].twin].programLayer;
  const int twin = rdwg_add_layer_copy("P_S_" + layers[index].name, index);
  if (twin <= 0 || twin >= static_cast<int>(layers.size())) return 0;
  layers[index].twin = twin;
  return layers[twin].programLayer;
}

void rdwg_set_ps_layers(int value) { Rdwg_Resolved.importMode = value; }
