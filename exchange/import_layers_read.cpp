// The layer table of the drawing being read.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "exchange/dxf_layers_step.h"
#include "exchange/import_file.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ini.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_session_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"

namespace {

constexpr int kVisible = 1, kOff = 0, kFrozen = 4;
constexpr int kFrozenFlag = 1;
constexpr int kColours = 256;
constexpr int kDefaultColour = 7;
constexpr int kMostMappedLayers = 1024;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One layer record taken over: colour and state, pen and width of the
// colour map, the style of its line type, the layer map.
Dwg_Import_Layer takeOver(const adLayer& r) {
  Dwg_Import_Layer layer;
  layer.name = r.name;
  layer.handle = r.handle;
  layer.state = r.color < 0 ? kOff : kVisible;
  layer.colour = std::abs(r.color) % kColours;
  const Dxf_Pen_Map_Entry& map = Dxf_Pen_Map.entries[static_cast<std::size_t>(layer.colour)];
  layer.pen = map.pen;
  layer.width = map.width;
  std::string ltype = r.linetype.empty() ? std::string("CONTINUOUS") : r.linetype;
  const int style = rdwg_ltype_code(ltype);
  layer.style = style < 0 ? 0 : style;
  if ((r.flag & kFrozenFlag) != 0) layer.state = kFrozen;
  if (!Dxf_Layer_Map.entries.empty()) dxf_apply_layer_map(layer);
  return layer;
}

Dwg_Import_Layer defaultLayer() {
  adLayer r;
  r.name = "0";
  r.color = kDefaultColour;
  r.linetype = "CONTINUOUS";
  return takeOver(r);
}

bool full() {
  return static_cast<int>(Dwg_Import_Layer_Table.layers.size()) >=
         Dwg_Import_Layer_Table_Record::kCapacity;
}

}  // namespace

void rdwg_read_layers(int& status) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  layers.clear();
  status = 0;
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  if (!dwg) {
    status = 2;
    return;
  }
  adLayer r;
  const adHandle zero = adLayerFindName(dwg, "0");
  if (zero != 0 && adLayerSeekHandle(dwg, zero, &r))
    layers.push_back(takeOver(r));
  else
    layers.push_back(defaultLayer());
  adLayerRewind(dwg);
  while (adLayerNext(dwg, &r) && !full()) {
    if (r.purgedflag || r.name == "0") continue;
    layers.push_back(takeOver(r));
  }
  Dxf_Add_Layer_Records(1, static_cast<int>(layers.size()));
}

void rdwg_layer_info(int n, std::string& name, int& name_length, int& pen, int& style, int& visible,
                     int& width, int& current) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  name.clear();
  name_length = pen = style = visible = width = current = 0;
  if (n < 1 || n > static_cast<int>(layers.size())) return;
  Dwg_Import_Layer& layer = layers[static_cast<std::size_t>(n - 1)];
  std::string& shown = layer.target.empty() ? layer.name : layer.target;
  shown = upper(shown);
  name = shown;
  name_length = static_cast<int>(name.size());
  pen = layer.pen;
  style = layer.style;
  visible = layer.state == kVisible ? 1 : 0;
  width = layer.width;
  current = upper(Dwg_Header_State.currentLayer) == upper(layer.name) ? 1 : 0;
}

void rdwg_set_layer_number(int n, int program_layer) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (n >= 1 && n <= static_cast<int>(layers.size()))
    layers[static_cast<std::size_t>(n - 1)].programLayer = program_layer;
}

int rdwg_add_layer_copy(const std::string& name, int index) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (full() || index < 0 || index >= static_cast<int>(layers.size())) return 0;
  Dwg_Import_Layer copy = layers[static_cast<std::size_t>(index)];
  copy.name = name;
  copy.target.clear();
  copy.mapFlags = 0;
  copy.programLayer = 0;
  copy.twin = 0;
  copy.handle = 0;
  layers.push_back(copy);
  const int added = static_cast<int>(layers.size());
  Dxf_Add_Layer_Records(added, 1);
  return added - 1;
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
  if (full()) return -1;
  // A layer the table pass did not see is continuous with colour 7.
  adLayer fresh;
  fresh.name = known ? r.name : std::string("0");
  fresh.handle = handle;
  fresh.color = kDefaultColour;
  fresh.linetype = "CONTINUOUS";
  layers.push_back(takeOver(fresh));
  const int added = static_cast<int>(layers.size());
  Dxf_Add_Layer_Records(added, 1);
  return added - 1;
}

void rdwg_read_tables(int& status) {
  status = 1;
  if (Dxf_Ini_Found.layerIni != 0) {
    int count = 0, unmapped = 0;
    const int capacity = std::min(Dxf_Import_Settings.maxMappedLayers, kMostMappedLayers);
    Read_Layer_Map(count, capacity, unmapped, status);
    if (status != 0) return;
  }
  rdwg_read_text_styles();
  rdwg_import_ltypes();
  rdwg_read_layers(status);
  if (status != 0) return;
  rdwg_read_other_tables();
}
