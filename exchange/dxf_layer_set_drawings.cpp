// The layer-set drawings: "MODEL" without the layers a viewport freezes,
// one drawing for each distinct set of frozen layers, saved with the
// hidden entities left out and named by its number.
#include <algorithm>
#include <string>

#include "database/clear_drawing.h"
#include "database/layers.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_names.h"
#include "exchange/import_slots.h"

namespace {

namespace vp = yv::viewports;

constexpr int kAllOn = 1, kOff = 0, kOn = 1;
// The hatch layers stay on in every layer-set drawing.
constexpr const char* kHatchLayers[] = {"VWHATCONS", "VWHATSYM"};

bool wantsLayerSet(const Dxf_Viewport_Entry& e) {
  return e.number != vp::kOverall && e.on != 0 && e.frozenCount > 0;
}

// Each frozen layer of the viewport's set switched off by its name.
void switchOffFrozen(const Dxf_Viewport_Entry& e) {
  for (int position = 1; position <= e.frozenCount; ++position) {
    int layer = -1;
    rdwg_layer_set_member(e.frozenList, position, layer);
    if (layer < 0) continue;
    std::string name = yv::import_slots::slotText(1);
    if (!name.empty()) Set_Layer_State_By_Name(name, kOff);
  }
}

}  // namespace

void Dxf_Layer_Set_Name(std::string& store, std::string& name, int i) {
  Dxf_Viewport_Entry* e = vp::entry(i);
  store = Dxf_Import_Names.storeName;
  name.clear();
  if (e == nullptr) return;
  if (e->layerSet == 0) {
    auto& keys = Dxf_Viewport_Table.layerSetKeys;
    const auto at = std::find(keys.begin(), keys.end(), e->frozenList);
    if (at != keys.end()) {
      // A set already numbered: made, or waiting like this one.
      const int number = static_cast<int>(at - keys.begin()) + 1;
      bool made = false;
      for (const Dxf_Viewport_Entry& other : Dxf_Viewport_Table.entries)
        made = made || (other.frozenList == e->frozenList && other.layerSet > 0);
      e->layerSet = made ? number : -number;
    } else {
      keys.push_back(e->frozenList);
      Dxf_Import_State.layerSets = static_cast<int>(keys.size());
      e->layerSet = -static_cast<int>(keys.size());
    }
  }
  name = std::to_string(std::abs(e->layerSet));
}

void Dxf_Layer_Set_Drawing(int i) {
  Dxf_Viewport_Entry* e = vp::entry(i);
  if (e == nullptr || e->layerSet > 0) return;
  std::string store, name;
  Dxf_Layer_Set_Name(store, name, i);
  if (e->layerSet > 0) return;  // another viewport's drawing of the same set
  const int set = e->layerSet;
  for (Dxf_Viewport_Entry& other : Dxf_Viewport_Table.entries)
    if (other.layerSet == set || (other.layerSet == 0 && other.frozenList == e->frozenList))
      other.layerSet = -set;
  // The layer states need no keeping: "MODEL" is loaded again after.
  Set_All_Layers_Flag(kAllOn);
  switchOffFrozen(*e);
  for (const char* hatch : kHatchLayers) {
    std::string layer = hatch;
    if (Layer_Number_Of(layer) != 0) Set_Layer_State_By_Name(layer, kOn);
  }
  Dxf_Import_State.renumberHidden = 1;
  int mode = yv::import_stores::kSave, status = 0;
  Dxf_Store_Drawing(mode, store, name, status);
  Dxf_Import_State.renumberHidden = 0;
  Clear_Drawing(yv::clear::kInteractive);
  Dxf_Load_Model();
}

void Dxf_Viewport_Layer_Sets() {
  const int count = static_cast<int>(Dxf_Viewport_Table.entries.size());
  for (int i = 1; i <= count; ++i)
    if (wantsLayerSet(*vp::entry(i))) Dxf_Layer_Set_Drawing(i);
  // No purge of unused layers here: "MODEL" was just loaded from the store,
  // whose load leaves the layers' use marks unset, so a purge would drop
  // the layers its entities lie on.
}
