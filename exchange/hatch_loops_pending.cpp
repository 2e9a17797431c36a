#include "base/pending.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/hatch_boundary.h"

void rdwg_next_hatch_loop(std::vector<int>& words, int& count, int& loop, int& more) {
  YV_PENDING();
  words.clear();
  count = loop = more = 0;
}
void rdwg_free_hatch_loops() {
  YV_PENDING();
  Rdwg_Hatch.rows.clear();
}
void rdwg_hatch_attributes(double (&reals)[3], int& layer, int& pen, int& style, int& width,
                           double& default_width, int& flags, int& pattern, double& angle,
                           int& density, double& spacing, int& percent) {
  YV_PENDING();
  for (double& r : reals) r = 0;
  layer = pen = style = width = flags = pattern = density = percent = 0;
  default_width = angle = spacing = 0;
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
