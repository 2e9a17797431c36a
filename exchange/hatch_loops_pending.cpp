#include "base/pending.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/hatch_loops.h"

// Pattern fills are chained edge by edge with the hatches; until then the
// loop is written in stored order.
bool rdwg_loop_chained(Rdwg_Hatch_Row& row, std::vector<int>& words) {
  YV_PENDING();
  rdwg_loop_in_order(row, words);
  return true;
}
void Dxf_Boundary_Plane(int& status, int&, int&) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Hatch_Attributes(int&, int&, int& fill_code) {
  YV_PENDING();
  fill_code = 0;
}
void Dxf_Extend_By_Arc(int&) { YV_PENDING(); }
