#include "base/pending.h"
#include "database/entity_class.h"
#include "exchange/dxf_export.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_passed_over.h"

// Pending: the dimension export; no mark blocks, and dimensions are passed
// over and named.
void wdwg_dim_setup(int& status) {
  YV_PENDING();
  status = 0;
}
void wdwg_dim_free() { YV_PENDING(); }
void Write_Dimension_Mark_Blocks() { YV_PENDING(); }
void Export_Dimensions() {
  YV_PENDING();
  yv::exportPassOver(yv::kDimensionClass, 2472, "dimensions");
}
void Dxf_Out_Triangle(const double*, const double*, const double*) { YV_PENDING(); }
void Dxf_Out_Dimension_Text(std::string_view, int, const double (&)[3]) { YV_PENDING(); }
