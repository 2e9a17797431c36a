// Stand-ins for services of the session, file and table work (another
// branch builds them), so that the readers link and their tests run. They
// go when the branches are joined.
#include <cctype>
#include <string>

#include "base/engine_reset.h"
#include "exchange/import_item_state.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_line_types.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"

YV_ENGINE_RECORD(Dwg_Handle_Table_Record, Dwg_Handle_Table);

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Stand-in: a layer met by handle joins the table from the drawing's
// layer record (colour, off and frozen states), its program layer its index.
int rdwg_layer_index_for_handle(unsigned long long handle) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].handle == handle) return static_cast<int>(i);
  if (static_cast<int>(layers.size()) >= Dwg_Import_Layer_Table_Record::kCapacity) return -1;
  Dwg_Import_Layer layer;
  layer.handle = handle;
  adLayer record;
  if (rdwg_drawing() && adLayerSeekHandle(rdwg_drawing(), handle, &record)) {
    layer.name = record.name;
    layer.colour = (record.color < 0 ? -record.color : record.color) % 256;
    layer.state = record.color < 0 ? 0 : 1;
    if (record.flag & 1) layer.state = 4;
  }
  const Dxf_Pen_Map_Entry& e = Dxf_Pen_Map.entries[layer.colour];
  layer.pen = e.pen;
  layer.width = e.width;
  layer.programLayer = static_cast<int>(layers.size());
  layers.push_back(layer);
  return layer.programLayer;
}

// Stand-in: the names the line-type table always knows; any other line
// type is taken as by layer.
int rdwg_ltype_code(std::string& name) {
  if (name.empty()) {
    const adenhd* h = rdwg_entity_header();
    name = h ? h->entltype : std::string();
  }
  if (name.empty()) name = "CONTINUOUS";
  const std::string n = upper(name);
  if (n == "CONTINUOUS") return 0;
  if (n == "BYBLOCK") return -2;
  return -1;
}

// Stand-in: no scaled variants; the style stays.
int rdwg_width_style(int key, double) { return key; }

// Stand-in: the copy joins the table with a program layer of its index.
int rdwg_add_layer_copy(const std::string& name, int index) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (static_cast<int>(layers.size()) >= Dwg_Import_Layer_Table_Record::kCapacity) return 0;
  Dwg_Import_Layer copy = layers[index];
  copy.name = name;
  copy.mapFlags = 0;
  copy.twin = 0;
  copy.handle = 0;
  copy.programLayer = static_cast<int>(layers.size());
  layers.push_back(copy);
  return copy.programLayer;
}
