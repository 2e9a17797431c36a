// Pending: fonts and texts of the export.
#include "base/pending.h"
#include "database/entity_class.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_passed_over.h"

void Prepare_Export_Fonts() { YV_PENDING(); }
void Export_Symbols() {
  YV_PENDING();
  yv::exportPassOver(yv::kSymbolClass, 2470, "symbols");
}
void Dxf_Text_Out(std::string_view, int, int, double, double, double, double, double, double, int,
                  int& status) {
  YV_PENDING();
  // Overwrites the caller's status with 1, where a written text would give 0, so that the caller
  // cannot take this text as written.
  status = 1;
}
