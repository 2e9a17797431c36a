// A polyline through the first points of the shared 3D point list (the
// border of a viewport).
#include <algorithm>

#include "display/plane_points.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"

namespace {
constexpr int kPolylineKind = 6;
}

void Dxf_Rectangle_Curve(int& curve, int& count) {
  curve = 0;
  const std::vector<double>& list = Plane_Points_Common.xyz;
  const int rows = std::clamp(count, 0, yv::plane_points::kRows);
  yv::Dxf_Curve_Run run;
  // Row 1 is the first point of the list.
  run.points.assign(list.begin() + 3, list.begin() + 3 + 3 * rows);
  run.count = rows;
  int status = 0;
  if (yv::dxfMakeCurve(kPolylineKind, run, status) == yv::Dxf_Run_Made::kCurve)
    curve = Last_Entity.number;
}
