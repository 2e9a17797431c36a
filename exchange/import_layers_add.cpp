// New entries of the import's layer table: the default layer "0", the
// layers met only by the entities, the copies (paper-space twins).
#include <cstdlib>

#include "exchange/dxf_layers_step.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"

namespace {

constexpr int kColours = 256;
constexpr int kDefaultColour = 7;
constexpr int kVisible = 1;

std::string cut(const std::string& name) { return name.substr(0, Dwg_Import_Layer::kNameChars); }

// Appends the entry and has the engine make its program layer; its index.
int append(const Dwg_Import_Layer& layer) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  layers.push_back(layer);
  const int added = static_cast<int>(layers.size());
  Dxf_Add_Layer_Records(added, 1);
  return added - 1;
}

}  // namespace

int rdwg_continuous_style() {
  std::string name = "CONTINUOUS";
  return rdwg_ltype_code(name);
}

bool rdwg_layer_table_full() {
  return static_cast<int>(Dwg_Import_Layer_Table.layers.size()) >=
         Dwg_Import_Layer_Table_Record::kCapacity;
}

Dwg_Import_Layer rdwg_layer_entry(const std::string& name, int style, int colour, int state) {
  Dwg_Import_Layer layer;
  layer.name = cut(name);
  // Widened first: the magnitude of the most negative int is no int.
  layer.colour = static_cast<int>(std::llabs(static_cast<long long>(colour)) % kColours);
  const Dxf_Pen_Map_Entry& map = Dxf_Pen_Map.entries[static_cast<std::size_t>(layer.colour)];
  layer.pen = map.pen;
  layer.width = map.width;
  layer.style = style;
  layer.state = state;
  if (!Dxf_Layer_Map.entries.empty()) dxf_apply_layer_map(layer);
  return layer;
}

int rdwg_add_layer(const std::string& name, const std::string& line_type, int colour, int state) {
  if (rdwg_layer_table_full()) return -1;
  std::string ltype = line_type.empty() ? std::string("CONTINUOUS") : line_type;
  int style = rdwg_ltype_code(ltype);
  if (style < 0) style = rdwg_continuous_style();
  return append(rdwg_layer_entry(name, style, colour, state));
}

void rdwg_default_layer() { rdwg_add_layer("0", "CONTINUOUS", kDefaultColour, kVisible); }

int rdwg_add_layer_copy(const std::string& name, int index) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (rdwg_layer_table_full() || index < 0 || index >= static_cast<int>(layers.size())) return 0;
  const Dwg_Import_Layer& from = layers[static_cast<std::size_t>(index)];
  Dwg_Import_Layer copy;
  copy.name = cut(name);
  copy.colour = from.colour;
  copy.pen = from.pen;
  copy.style = from.style;
  copy.width = from.width;
  copy.state = from.state;
  copy.extra = from.extra;
  return append(copy);
}

int rdwg_layer_index_for_handle(unsigned long long handle) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (handle != 0 && layers[i].handle == handle) return static_cast<int>(i);
  adLayer r;
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  const bool known = handle != 0 && dwg && adLayerSeekHandle(dwg, handle, &r) && r.name != "0";
  if (!known) {
    // No record of its own: the entity goes to layer "0".
    for (std::size_t i = 0; i < layers.size(); ++i)
      if (layers[i].name == "0") return static_cast<int>(i);
  }
  // A layer the table pass did not see is continuous with colour 7.
  const int added =
      rdwg_add_layer(known ? r.name : std::string("0"), "CONTINUOUS", kDefaultColour, kVisible);
  if (added >= 0) layers[static_cast<std::size_t>(added)].handle = handle;
  return added;
}
