// LEADER into the drawing: its path as a curve (a smoothed curve for a
// spline path, a line for two vertices), then its arrowhead.
#include <vector>

#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_later_converters.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/leader_reader.h"

namespace {
constexpr int kSmoothedKind = 2, kPolylineKind = 6;
constexpr int kOwnData = 1, kSplinePath = 2;
}  // namespace

void Dxf_Leader_Curve(int& status) {
  status = 0;
  yv::Dxf_Curve_Run run;
  int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
  rdwg_leader_values(run.rotation, run.points, run.count, layer, pen, style, width, flags);
  yv::dxfTakeAttributes(layer, pen, style, width);
  const int kind = (flags & kSplinePath) != 0 && run.count > 2 ? kSmoothedKind : kPolylineKind;
  yv::dxfMakeCurve(kind, run, status);
  if (status == 0) yv::dxfAttachCurveAttributes(flags & kOwnData);
}

void Dxf_Leader(int& status) {
  Dxf_Leader_Curve(status);
  if (status != 0) return;
  Dxf_Leader_Arrow(status);
}
