// The plane drawer's fill vertices while the export runs: collected into
// the outline vertex list and handed over loop by loop.
#include <cstddef>

#include "base/engine_reset.h"
#include "display/plane_points.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/hatch_writers.h"
#include "exchange/plane_export_hooks.h"

YV_ENGINE_RECORD(Plane_Export_Hooks_Record, Plane_Export_Hooks);

namespace {

constexpr int kClosed = 1;

// A loop as a closed 2D polyline in the entity list of the walk.
void closedPolyline(int count, const double* points) {
  if (count < 2) return;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  const Export_Attributes_Record& a = Export_Attributes_State;
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  wdwg_polyline2d_begin(0.0, kClosed, a.pen, lineType, a.layer, o.targetSlot, o.targetPaper);
  for (int i = 0; i < count; ++i) {
    const Export_Point p = {points[2 * i], points[2 * i + 1], 0.0};
    wdwg_polyline2d_vertex(p, 0.0, 0.0, 0, a.pen, lineType, a.layer, o.targetSlot, o.targetPaper);
  }
  wdwg_polyline_end(o.targetSlot, o.targetPaper, 0);
}

}  // namespace

int Export_Takes_Fill_Vertices() { return Dxf_Output_State.running != 0 ? 1 : 0; }

void Export_Hatch_Vertex(int& count, double x, double y, int& status) {
  status = 0;
  if (count < 0) count = 0;
  if (count >= yv::plane_points::kRows) {
    status = 1;
    return;
  }
  std::vector<double>& xy = Plane_Export_Hooks.xy;
  const std::size_t at = 2 * static_cast<std::size_t>(count);
  if (xy.size() < at + 2) xy.resize(at + 2);
  xy[at] = x;
  xy[at + 1] = y;
  ++count;
}

void Export_Polygon(int& count, const double* points) {
  if (points && count > 0) {
    if (Plane_Export_Hooks.outlineCollect != 0 && Hatch_Writer.open != 0)
      wdwg_hatch_polyline_path(count, points);
    else
      closedPolyline(count, points);
  }
  count = 0;
}
