// The set-up's tables at the start of an export: reset, then sized for the
// drawing's layers and the program's line styles.
#include <exception>

#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"
#include "graphics/line_type_table.h"

namespace {

constexpr adHandle kPresetEntry11 = 0x21;
constexpr std::size_t kListStep = 500;
constexpr int kExtraLineStyleRows = 10;

}  // namespace

void wdwg_reset_state() {
  Text_Style_Slots.count = 0;
  Export_Setup_State = {};
  Block_Name_List.row.clear();
  Symbol_Block_List.row.clear();
  Linetype_Handle_Table = {};
  Linetype_Handle_Table.handle[11] = kPresetEntry11;
  Export_Settings.started = 0;
  // The writers' open polyline, mesh style, clip handles, pending data and
  // colour-by-block switch.
  wdwg_reset_writer_state();
}

void wdwg_alloc_tables(int layerCount, int& status) {
  status = 2;
  if (layerCount < 0) return;
  try {
    Block_Name_List.row.reserve(kListStep);
    Symbol_Block_List.row.reserve(kListStep);
    Export_Layer_Table = {};
    Export_Layer_Table.row.assign(static_cast<std::size_t>(layerCount) + 1, Export_Layer_Row{});
    int styles = 0;
    Line_Type_Count(styles);
    Linetype_Handle_Table.program.assign(static_cast<std::size_t>(styles + kExtraLineStyleRows),
                                         Program_Line_Style_Row{});
  } catch (const std::exception&) {
    return;  // no memory, or more rows than a table holds
  }
  status = 0;
}
