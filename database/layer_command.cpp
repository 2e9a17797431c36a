// The layer command: layers switched on and off, background flags, a single
// layer shown, the layer of picked entities switched off, layer names picked
// from a list.
#include "database/layer_command.h"

#include <cstdlib>
#include <string>

#include "console/option_lists.h"
#include "database/entity_picking.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/entity_settings.h"
#include "links/bitmap_symbols.h"
#include "solids/facet_cache.h"

namespace L = yv::layer;

namespace {

constexpr int kSingleTitle = 3089, kSingleNameTitle = 2316, kBackgroundTitle = 3091,
              kSwitchTitle = 3090;
constexpr int kSingleChoice = -10001, kMultipleChoice = -9999;
constexpr int kListClosed = 2, kLastListLine = 4095;
constexpr int kAnyKind = 99;
constexpr int kPickEndedAbove = 2;

int stateOf(int n) { return n >= 1 && n <= L::kMaxLayers ? Layer_Table.state[n] : 0; }

void setState(int n, int state) { Set_Layer_State_Word(n, state); }

void setOn(int n, bool on) { setState(n, (stateOf(n) & ~L::kOnBit) | (on ? L::kOnBit : 0)); }

void toggle(int n, int bit) { setState(n, stateOf(n) ^ bit); }

void reloadViews() {
  Mark_3D_Facets_Stale();
  Reload_Bitmap_Symbols(0, 0);
}

void markChanged() {
  Refresh_Layer_Indicator();
  Display_State.layersChanged = 1;
}

void fullRedraw() {
  reloadViews();
  Release_Held_Copies();
  Redraw_Picture();
  markChanged();
}

void overlayRedraw() {
  reloadViews();
  Redraw_With_Overlay(0);
  markChanged();
}

// Every other listed layer without the background flag is switched off.
void othersOff(int keep) {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  for (int k = 1; k <= count; ++k) {
    const int n = Layer_Table.listNumbers[k];
    if (n == keep || (stateOf(n) & L::kBackgroundBit) != 0) continue;
    setOn(n, false);
  }
}

// The picture of this layer alone; the layer states stay as they were.
void showAlone(int n) {
  reloadViews();
  Save_Layer_On_Flags();
  othersOff(n);
  Release_Held_Copies();
  Redraw_Picture();
  Apply_All_Layers();
  markChanged();
}

int layerNamed(const std::string& name) {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  return Find_Layer(name, Layer_Table.count);
}

// The single-choice list: the layer number, or 0 when cancelled.
int chooseOne(int title) {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  int answer = 0, status = 0;
  Choose_List_Entry(answer, kSingleChoice, count, status, title);
  if (status != 0 || answer < 1 || answer > count) return 0;
  return Layer_Table.listNumbers[answer];
}

std::string nameOf(int n) {
  int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
  std::string name;
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  return name;
}

// The multiple-choice list: two lines for every layer, then the layers.
// False when cancelled.
bool multipleChoice(int bit, int title) {
  for (;;) {
    int count = 0, position = 0;
    Build_Layer_List(count, position);
    int answer = 0, status = 0;
    Choose_List_Entry(answer, kMultipleChoice, count, status, title);
    if (answer == -1) return false;
    if (status > kListClosed) return true;
    if (answer > kLastListLine) continue;
    if (answer == 1 || answer == 2) {
      const int v = answer == 1 ? 1 : 0;
      if (bit == L::kOnBit)
        Set_All_Layers_Flag(v);
      else
        Set_All_Background_Flags(v);
    } else if (answer - 2 >= 1 && answer - 2 <= count) {
      toggle(Layer_Table.listNumbers[answer - 2], bit);
    }
  }
}

// The layers of picked entities are switched off, a redraw after each.
void pickedLayersOff() {
  for (;;) {
    int status = 0, kind = 0, number = 0;
    double x = 0, y = 0, z = 0;
    Pick_Entity_Of_Kind(status, kAnyKind, kind, number, x, y, z);
    if (status > kPickEndedAbove || number <= 0) return;
    setOn(Entity_Layer_Number(kind, number), false);
    Release_Held_Copies();
    Redraw_Picture();
    Refresh_Layer_Indicator();
  }
}

void pickedLayerAlone() {
  int status = 0, kind = 0, number = 0;
  double x = 0, y = 0, z = 0;
  Pick_Entity_Of_Kind(status, kAnyKind, kind, number, x, y, z);
  if (status > kPickEndedAbove || number <= 0) return;
  const int n = Entity_Layer_Number(kind, number);
  int selected = 0;
  Select_Layer(n, 1, selected);
  setOn(n, true);
  othersOff(n);
  Release_Held_Copies();
  Redraw_Picture();
  Refresh_Layer_Indicator();
}

}  // namespace

void Layer_Command(int code, std::string& name) {
  const int c = std::abs(code);
  const bool negative = code < 0;
  switch (c) {
    case 26:
    case 36:
    case 56:
    case 66:
    case 103:
    case 104: {
      const int n = layerNamed(name);
      if (n <= 0) return;
      if (c == 26) {
        setOn(n, true);
        if (negative)
          overlayRedraw();
        else
          showAlone(n);
      } else if (c == 36) {
        toggle(n, L::kOnBit);
        if (negative) {
          int selected = 0;
          Select_Layer(n, 1, selected);
          Refresh_Layer_Indicator();
        }
      } else if (c == 56) {
        setOn(n, true);
        overlayRedraw();
      } else if (c == 66) {
        toggle(n, L::kBackgroundBit);
      } else {
        toggle(n, c == 103 ? L::kOnBit : L::kBackgroundBit);
        fullRedraw();
      }
      return;
    }
    case 5: pickedLayersOff(); return;
    case 7: pickedLayerAlone(); return;
    case 6: {
      const int n = chooseOne(kSingleTitle);
      if (n <= 0) return;
      setOn(n, true);
      if (negative)
        overlayRedraw();
      else
        showAlone(n);
      return;
    }
    case 16:
    case 46: {
      const int n = chooseOne(c == 16 ? kSingleTitle : kSingleNameTitle);
      if (n <= 0) return;
      name = nameOf(n);
      if (negative) {
        setOn(n, true);
        overlayRedraw();
      }
      return;
    }
    default: {
      const bool background = c == 4;
      const bool closed = multipleChoice(background ? L::kBackgroundBit : L::kOnBit,
                                         background ? kBackgroundTitle : kSwitchTitle);
      if (closed && !negative) fullRedraw();
      return;
    }
  }
}

bool Switch_Layers_In_List() { return multipleChoice(L::kOnBit, kSwitchTitle); }
