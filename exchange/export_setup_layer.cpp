// The LAYER records of the program's layers.
#include <algorithm>

#include "base/tracing.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "shell/text_slots.h"

namespace {

constexpr int kLayerAppendCode = 101;
constexpr int kLayerZeroReplaceCode = 1017;
constexpr int kColourColumns = 12, kColours = 64, kDefaultColour = 7;

// Layer flags by the program's state byte: 0 frozen, 1 thawed, 2 frozen and
// locked, 3 locked.
int layerFlags(int state) {
  static constexpr int flags[] = {1, 0, 5, 4};
  return state >= 0 && state < 4 ? flags[state] : 0;
}

int outputColour(int colour, int column) {
  if (colour < 0 || colour >= kColours || column < 0 || column >= kColourColumns) {
    ctracePrintf("OUT OF RANGE (should not happen) colour==%d, column==%d\n", colour, column);
    return kDefaultColour;
  }
  return Output_Colour_Map.colour[colour][column];
}

// The name of the line type of a Linetype_Handle_Table index ("Continuous"
// for none).
std::string lineTypeName(adDrawing* dwg, int index) {
  adHandle h = 0;
  if (index >= 0 && index < 18)
    h = Linetype_Handle_Table.handle[index];
  else if (index >= 18 &&
           static_cast<std::size_t>(index - 18) < Linetype_Handle_Table.program.size())
    h = Linetype_Handle_Table.program[static_cast<std::size_t>(index - 18)].handle;
  adLtype ltype;
  if (h != 0 && adLtypeSeekHandle(dwg, h, &ltype)) return ltype.name;
  return "Continuous";
}

}  // namespace

void wdwg_layer(int number, int colour, int lineTypeCode, int state, int column) {
  auto& rows = Export_Layer_Table.row;
  if (number < 0 || static_cast<std::size_t>(number) >= rows.size()) {
    ctracePrintf("OUT OF RANGE (should not happen) layer_index==%d\n", number);
    return;
  }
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  Export_Layer_Row& row = rows[static_cast<std::size_t>(number)];
  row.name = dwg_layer_name(yv::textSlot(1));
  row.colour = colour;
  row.state = state;
  row.lineType = lineTypeCode - 1;
  adLayer& layer = Dwg_Work_Buffers.table;
  const adHandle existing = adLayerFindName(dwg, row.name);
  if (row.name == "0" && existing != 0) {
    // A new drawing has its layer "0": it takes the program layer's values.
    adLayerSeekHandle(dwg, existing, &layer);
    layer.color = outputColour(colour, column);
    layer.flag = layerFlags(state);
    layer.linetype = lineTypeName(dwg, row.lineType);
    if (!adLayerReplace(dwg, &layer)) dwg_kit_error(kLayerZeroReplaceCode);
    row.handle = existing;
  } else {
    adLayerInit(dwg, &layer);
    layer.name = row.name;
    layer.color = outputColour(colour, column);
    layer.flag = layerFlags(state);
    layer.linetype = lineTypeName(dwg, row.lineType);
    dwg_new_handle(layer.handle);
    if (adLayerAppend(dwg, &layer)) {
      row.handle = layer.handle;
    } else {
      dwg_kit_error(kLayerAppendCode);
      // Two program layers whose names clean to one name share its record.
      row.handle = adLayerFindName(dwg, row.name);
    }
  }
  Export_Layer_Table.lowest = std::min(Export_Layer_Table.lowest, number);
  Export_Layer_Table.highest = std::max(Export_Layer_Table.highest, number);
}
