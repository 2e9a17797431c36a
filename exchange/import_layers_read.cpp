// The layer table of the drawing being read: the table pass and the
// engine's view of its layers.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/text_case.h"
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
constexpr int kMostMappedLayers = 1024;

// The style code of the layer's line type, found by its handle: a line
// type that is missing or gives no style of its own is continuous.
int lineTypeStyle(adDrawing* dwg, const adLayer& r) {
  adLtype lt;
  if (r.linetypeobjhandle == 0 || !adLtypeSeekHandle(dwg, r.linetypeobjhandle, &lt) ||
      lt.name.empty())
    return rdwg_continuous_style();
  const int style = rdwg_ltype_code(lt.name);
  return style < 0 ? rdwg_continuous_style() : style;
}

// One layer record taken over: a negative colour is off with its
// magnitude, a frozen layer (bit 0 of group 70) state 4.
Dwg_Import_Layer takeOver(adDrawing* dwg, const adLayer& r) {
  int state = r.color < 0 ? kOff : kVisible;
  if ((r.flag & kFrozenFlag) != 0) state = kFrozen;
  Dwg_Import_Layer layer = rdwg_layer_entry(r.name, lineTypeStyle(dwg, r), r.color, state);
  layer.handle = r.handle;
  return layer;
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
  int first = 1;  // the first layer the engine has not made yet
  if (zero != 0 && adLayerSeekHandle(dwg, zero, &r)) {
    layers.push_back(takeOver(dwg, r));
  } else {
    rdwg_default_layer();
    first = 2;
  }
  adLayerRewind(dwg);
  while (!rdwg_layer_table_full() && adLayerNext(dwg, &r)) {
    if (r.purgedflag || r.name == "0") continue;
    layers.push_back(takeOver(dwg, r));
  }
  const int count = static_cast<int>(layers.size());
  if (count >= first) Dxf_Add_Layer_Records(first, count - first + 1);
}

void rdwg_layer_info(int n, std::string& name, int& name_length, int& pen, int& style, int& visible,
                     int& width, int& current) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  name.clear();
  name_length = pen = style = visible = width = current = 0;
  if (n < 1 || n > static_cast<int>(layers.size())) return;
  Dwg_Import_Layer& layer = layers[static_cast<std::size_t>(n - 1)];
  name = rdwg_layer_shown_name(n - 1);
  name_length = static_cast<int>(name.size());
  pen = layer.pen;
  style = layer.style;
  visible = layer.state == kVisible ? 1 : 0;
  width = layer.width;
  current = yv::sameIgnoringCase(Dwg_Header_State.currentLayer, layer.name) ? 1 : 0;
}

std::string rdwg_layer_shown_name(int index) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (index < 0 || index >= static_cast<int>(layers.size())) return {};
  Dwg_Import_Layer& layer = layers[static_cast<std::size_t>(index)];
  std::string& shown = layer.target.empty() ? layer.name : layer.target;
  shown = yv::upperCase(shown);
  return shown;
}

void rdwg_set_layer_number(int n, int program_layer) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  if (n >= 1 && n <= static_cast<int>(layers.size()))
    layers[static_cast<std::size_t>(n - 1)].programLayer = program_layer;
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
