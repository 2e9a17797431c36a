// The layer field of the entities an import makes (Set_Current_Layer_Field)
// goes through the import's layer table.
#include "exchange/import_layer_table.h"
#include "exchange/import_layers.h"
#include "graphics/small_services.h"

// The import's readers hand out the program layers the table's entries
// became. While an import runs with its layers made, such a number stays;
// one that no entry became (a reader that found no layer) goes to the
// program layer of layer "0", the layer of entities without one of their
// own. Outside an import, or before its layers are made, nothing changes.
int Import_Layer_Map(int layer) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  if (get_import_mode() == 0 || layers.empty() || layers.front().programLayer <= 0) return layer;
  for (const Dwg_Import_Layer& l : layers)
    if (l.programLayer == layer) return layer;
  return layers.front().programLayer;
}
