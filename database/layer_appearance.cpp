// Appearance layers and the layer command over a list of names: the
// presentations step through the appearance layers "APPEARnn", and layers
// named "APPEAR_ONaa_OFFbb" come on at appearance aa and go off at bb.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "console/conversions.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/selection_layer_state.h"
#include "files/drawing_names.h"
#include "files/link_history.h"

namespace L = yv::layer;

namespace {

constexpr std::string_view kAppear = "APPEAR", kOnPrefix = "APPEAR_ON", kOffPrefix = "_OFF";
constexpr int kLastAppearance = 99;
constexpr std::size_t kNamesChars = 256;

// The two characters at 1-based column `column` as a formatted integer.
bool twoDigits(std::string_view name, std::size_t column, int& value) {
  if (name.size() < column + 1) return false;
  return yv::readInteger(name.substr(column - 1, 2), value);
}

std::string layerName(int n) {
  int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
  std::string name(L::kNameChars, ' ');
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  return number == n ? name : std::string();
}

// The view and its layers go into the history of visited drawings.
void enterInHistory() {
  Record_Visited_Drawing(std::string(Current_Drawing_Names.fileName.view()));
  Store_History_Layer_View();
}

}  // namespace

void Apply_Appearance(int n) {
  for (int layer = 1; layer <= std::min(Layer_Table.count, L::kMaxLayers); ++layer) {
    if (Layer_Table.slot[layer] == 0) continue;
    const std::string name = layerName(layer);
    if (name.compare(0, kOnPrefix.size(), kOnPrefix) != 0 ||
        name.compare(11, kOffPrefix.size(), kOffPrefix) != 0)
      continue;
    int on = 0, off = 0;
    if (!twoDigits(name, 10, on) || !twoDigits(name, 16, off)) continue;
    if (off == n)
      Set_Layer_State_If_Changed(layer, 0);
    else if (on == n)
      Set_Layer_State_If_Changed(layer, L::kOnBit);
  }
}

void Next_Appearance() {
  Save_Restore_Layer_State(yv::layer_state::kSaveOnce);
  // The number in characters 7 and 8 of an appearance layer's name; any
  // other current layer counts as appearance 0.
  const std::string_view current = Layer_Table.currentName.view();
  int number = 0;
  if (current.substr(0, kAppear.size()) != kAppear || !twoDigits(current, 7, number)) number = 0;
  number = std::clamp(number + 1, 1, kLastAppearance);
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", number);
  std::string name = yv::fixedField(std::string(kAppear) + digits, L::kNameChars);
  Find_Or_Add_Layer(name, 99);
  Apply_Appearance(number);
  Refresh_After_Layer_Change();
  enterInHistory();
}

void Layer_Command_For_Names(int mode, int code, const std::string& text) {
  if (mode != 0) {
    std::string name = yv::fixedField(text, L::kNameChars);
    Layer_Command(code, name);
    return;
  }
  const std::string all = text.substr(0, std::min(text.size(), kNamesChars));
  const std::size_t marker = all.find(":-");
  if (marker == std::string::npos) return;
  std::string_view rest = std::string_view(all).substr(marker + 2);
  if (yv::trimmedRight(rest).find_first_not_of(' ') == std::string_view::npos) return;
  for (;;) {
    const std::size_t end = rest.find(';');
    std::string name = yv::fixedField(rest.substr(0, end), L::kNameChars);
    Layer_Command(code, name);
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  Refresh_After_Layer_Change();
  enterInHistory();
}
