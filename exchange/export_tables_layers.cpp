// The export's layer table: every layer that is on (or every layer, when
// off layers are written too), and a layer "0" when the drawing has none.
#include <string>

#include "console/text_utils.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "exchange/dxf_export.h"
#include "exchange/export_setup.h"
#include "exchange/export_tables.h"
#include "exchange/export_tables_plan.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

namespace yv::export_tables {
namespace {

namespace ly = yv::layer;
constexpr int kOnBit = 1;
constexpr int kZeroColour = 7;

Layer_Row layerRow(int n) {
  int rec[ly::kWords] = {};
  Get_Store_Record(Layer_Table.store, n, rec);
  std::string name;
  Words_To_Chars4(ly::kNameWords, rec + ly::kName, name);
  Layer_Row row;
  row.number = n;
  row.name = name.substr(0, Len_Trim_Caret(name, ly::kNameChars));
  row.colour = rec[ly::kPen];
  row.lineType = rec[ly::kStyle];
  row.state = rec[ly::kState];
  row.column = Map_Code_12(rec[ly::kColour]) - 1;
  return row;
}

}  // namespace

Layer_Plan planLayers(int ignoreLayerOff) {
  Layer_Plan plan;
  for (int n = 1; n <= Layer_Table.count; ++n) {
    Layer_Row row = layerRow(n);
    // A purged layer's record has no name: it is no layer.
    if (row.name.empty()) continue;
    if ((row.state & kOnBit) == 0 && ignoreLayerOff != 0) continue;
    if (row.name == "0") plan.current = n;
    plan.rows.push_back(std::move(row));
  }
  if (plan.current < 0) {
    Layer_Row zero;
    zero.number = 0;
    zero.name = "0";
    zero.colour = kZeroColour;
    plan.rows.push_back(zero);
    plan.current = 0;
  }
  return plan;
}

}  // namespace yv::export_tables

void Write_Layer_Table() {
  const yv::export_tables::Layer_Plan plan =
      yv::export_tables::planLayers(Dxf_Output_State.ignoreLayerOff);
  for (const auto& row : plan.rows) {
    Set_Text_Slot(1, row.name, static_cast<int>(row.name.size()));
    wdwg_layer(row.number, row.colour, row.lineType, row.state, row.column);
  }
  Export_Tables_State.currentLayer = plan.current;
  wdwg_set_current_layer(plan.current);
}
