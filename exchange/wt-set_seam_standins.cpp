// Stand-ins for the export set-up services the settings call, until the
// set-up itself is joined in.
#include "base/pending.h"
#include "exchange/export_setup.h"

void wdwg_reset_state() { YV_PENDING(); }

void wdwg_alloc_tables(int layerCount, int& status) {
  YV_PENDING();
  Export_Layer_Table.row.assign(layerCount > 0 ? layerCount + 1 : 1, Export_Layer_Row{});
  status = 0;
}

void wdwg_text_style(const std::string&, const std::string&, int) { YV_PENDING(); }
