#include "database/selection_layer_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/drawing_settings.h"
#include "database/layer_command.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "database/pens.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"

using namespace yv::layer_state;
namespace L = yv::layer;

namespace {

using Layer_Words = std::array<int, L::kWords>;

// One saved layer state: the count, the current layer, the layer to use,
// every layer's record (its name words and state word are what a restore
// puts back) and the two name texts.
struct Saved_Layer_State {
  bool held = false;
  int count = 0, current = 1, toUse = 1;
  std::vector<Layer_Words> records;  // records[n - 1] for layer n
  std::string currentName, lastName;
};

Saved_Layer_State Selection_Copy, Other_Copy;

// The selection by pens: the pen-off flags of pens 0 to 63 as they were.
struct Saved_Pens {
  int penOff[yv::pens::kPens] = {};
};
Saved_Pens Selection_Pens;

Layer_Words readLayer(int n) {
  Layer_Words r{};
  Get_Store_Record(Layer_Table.store, n, r.data());
  return r;
}

void save(Saved_Layer_State& copy) {
  copy.held = true;
  copy.count = Layer_Table.count;
  copy.current = Layer_Table.current;
  copy.toUse = Layer_Table.toUse;
  copy.records.clear();
  for (int n = 1; n <= Layer_Table.count; ++n) copy.records.push_back(readLayer(n));
  copy.currentName = std::string(Layer_Table.currentName.view());
  copy.lastName = std::string(Layer_Table.lastName.view());
}

bool blank(const Layer_Words& r) {
  return std::all_of(r.begin(), r.end(), [](int w) { return w == 0; });
}

// Puts the saved names and states back. withCount: the layer count and the
// two name texts come back too; otherwise only the layers that still exist
// are written. A layer slot that has no record any more (the drawing was
// cleared meanwhile) gets its whole saved record, never a nameless one.
void restore(const Saved_Layer_State& copy, bool withCount) {
  if (withCount) Layer_Table.count = copy.count;
  const int last = std::min(copy.count, Layer_Table.count);
  for (int n = 1; n <= last; ++n) {
    const Layer_Words& saved = copy.records[static_cast<std::size_t>(n - 1)];
    Layer_Words r = readLayer(n);
    if (blank(r)) {
      r = saved;
      if (n <= L::kMaxLayers) Layer_Table.slot[n] = n;
    } else {
      std::copy_n(saved.begin() + L::kName, L::kNameWords, r.begin() + L::kName);
      r[L::kState] = saved[L::kState];
    }
    Put_Store_Record(Layer_Table.store, n, r.data());
    if (n <= L::kMaxLayers) Layer_Table.state[n] = r[L::kState];
  }
  int current = copy.current;
  if (current < 1 || current > Layer_Table.count) current = 1;
  Layer_Table.current = current;
  Layer_Table.inHand = current;
  Layer_Table.toUse = copy.toUse >= 1 && copy.toUse <= Layer_Table.count ? copy.toUse : current;
  const Layer_Words r = readLayer(current);
  std::copy(r.begin(), r.end(), Layer_Table.area);
  std::string name(L::kNameChars, ' ');
  Words_To_Chars4(L::kNameWords, r.data(), name);
  Layer_Table.currentName.set(name);
  if (withCount) {
    Layer_Table.currentName.set(copy.currentName);
    Layer_Table.lastName.set(copy.lastName);
  }
}

void showRestored(int mode) {
  if (mode != kRestoreAndRedraw) return;
  Refresh_Layer_Indicator();
  Redraw_Picture();
  Apply_Text_Style();
}

}  // namespace

void Selection_Layer_State(int mode) {
  if (mode == kSaveAndChoose || mode == kSaveAndChooseQuiet) {
    save(Selection_Copy);
    Selection_State.layersChanged = 1;
    std::string name(L::kNameChars, ' ');
    Layer_Command(mode * yv::layer_command::kSwitchList, name);
    return;
  }
  if (!Selection_Copy.held) return;
  restore(Selection_Copy, false);
  showRestored(mode);
  Selection_Copy.held = false;
  Selection_State.layersChanged = 0;
}

void Save_Restore_Layer_State(int mode) {
  if (mode == kSaveOnce) {
    if (!Other_Copy.held) save(Other_Copy);
    return;
  }
  if (mode == kDrop) {
    Other_Copy.held = false;
    return;
  }
  if (!Other_Copy.held) return;
  restore(Other_Copy, true);
  showRestored(mode);
  Other_Copy.held = false;
}

void yv::saveSelectionPens() {
  if (Selection_State.pensChanged != 0) return;
  std::copy_n(&Pen_Tables.penOff[1], pens::kPens, Selection_Pens.penOff);
  Selection_State.pensChanged = 1;
}

bool yv::restoreSelectionPens() {
  if (Selection_State.pensChanged == 0) return false;
  std::copy_n(Selection_Pens.penOff, pens::kPens, &Pen_Tables.penOff[1]);
  Selection_State.pensChanged = 0;
  Redraw_Picture();
  return true;
}

bool yv::layerStateHeld(int copy) { return (copy == 0 ? Selection_Copy : Other_Copy).held; }
