// 2D and 3D polylines streamed in batches of vertices: one curve per batch
// (or a line for a batch of two), drawn in the polyline's width.
#include <cstdlib>

#include "exchange/curve_accessors.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_items.h"
#include "exchange/line_weights.h"
#include "graphics/pen_state.h"

namespace {
// A spline-fit polyline handed over as a polyline: a B-spline of order 3.
constexpr int kSplineFitKind = 24;
}  // namespace

void Dxf_Polyline(int& kind, int& status) {
  status = 0;
  const int item = Dxf_Import_State.lastItem;
  const int curveKind = item == ITYPE_BSPLINE_CURVE ? kSplineFitKind : std::abs(kind);
  int pending = 0, more = 0;
  bool lineFollows = false;
  do {
    yv::Dxf_Curve_Run run;
    int layer = 0, pen = 0, style = 0, width = 0, error = item, batchPending = 0;
    double defaultWidth = 0;
    rdwg_get_polyline_points(run.rotation, run.points, run.count, layer, pen, style, width,
                             defaultWidth, more, error, batchPending);
    pending |= batchPending;
    if (more < 0) lineFollows = true;
    if (error != 0) {
      Last_Entity = {};
      break;
    }
    yv::dxfTakeAttributes(layer, pen, style, width);
    Pen_State.lineStyleCode = Dxf_Width_Style(defaultWidth, Pen_State.lineStyleCode);
    if (yv::dxfMakeCurve(curveKind, run, status) == yv::Dxf_Run_Made::kNothing && status != 0)
      return;
  } while (more > 0);
  if (!lineFollows) {
    yv::dxfAttachCurveAttributes(pending);
    return;
  }
  Dxf_Line(status);
}
