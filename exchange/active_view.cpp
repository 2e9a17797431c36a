// The drawing's *ACTIVE viewport: the view the drawing was saved with, its
// window, direction and target, read before the entities so the import can
// show the same view.
#include <cmath>

#include "base/text_case.h"
#include "exchange/block_definitions.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"

namespace {

constexpr const char* kActiveName = "*ACTIVE";
// A direction component this small is taken as none.
constexpr double kLeastComponent = 1e-6;

// The viewport's groups by their DXF codes.
const adGroup* group(const adVport& v, int code) {
  for (const adGroup& g : v.groups)
    if (g.code == code) return &g;
  return nullptr;
}
double real(const adVport& v, int code, double fallback) {
  const adGroup* g = group(v, code);
  return g ? g->real : fallback;
}

void take(const adVport& v, Rdwg_Active_View_Record& a) {
  a.twist = real(v, 51, 0.0);
  for (int i = 0; i < 2; ++i) {
    a.lowerLeft[i] = real(v, 10 + 10 * i, 0.0);
    a.upperRight[i] = real(v, 11 + 10 * i, 1.0);
    a.centre[i] = real(v, 12 + 10 * i, 0.0);
  }
  a.height = v.height != 0 ? v.height : real(v, 40, 0.0);
  a.aspect = v.widthfactor != 0 ? v.widthfactor : real(v, 41, 0.0);
  for (int i = 0; i < 3; ++i) {
    const double d = real(v, 16 + 10 * i, i == 2 ? 1.0 : 0.0);
    a.direction[i] = std::fabs(d) < kLeastComponent ? 0.0 : d;
    a.target[i] = real(v, 17 + 10 * i, 0.0);
  }
  a.found = 1;
}

}  // namespace

void rdwg_read_active_view(int& status) {
  status = 0;
  Rdwg_Active_View_Record& a = Rdwg_Active_View;
  if (Dxf_Import_Settings.modelSpaceOnly != 0) return;
  a.found = 0;
  a.twist = 0;
  a.modelView = 1;
  adDrawing* dwg = rdwg_drawing();
  if (dwg != nullptr) {
    adVportRewind(dwg);
    adVport record;
    while (adVportNext(dwg, &record)) {
      if (!yv::sameIgnoringCase(record.name, kActiveName)) continue;
      take(record, a);
      break;
    }
  }
  // The centre is kept relative to the target: made absolute here, also
  // with the values of an earlier drawing when this one has none.
  a.centre[0] += a.target[0];
  a.centre[1] += a.target[1];
}
