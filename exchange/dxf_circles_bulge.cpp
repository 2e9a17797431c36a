// The bulged segment of a polyline into a circle record: the arc the
// segment accessors work out, drawn in the run's width, without attributes
// of its own (the polyline's go with its curves).
#include "database/circle_record.h"
#include "database/numbering.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_circle_records.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"

void Dxf_Bulge_Arc(int& status) {
  status = 0;
  int more = 0;
  rdwg_get_bulge_arc(more);
  double rotation[3], centre[3], radius = 0, start = 0, end = 0, defaultWidth = 0;
  int layer = 0, pen = 0, style = 0, width = 0;
  rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width, defaultWidth, more);
  yv::Dxf_Circle_Geometry arc;
  if (!yv::dxfArcGeometry(centre, radius, start, end, rotation, arc)) return;
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  if (failed != 0) {
    status = 1;
    return;
  }
  yv::dxfTakeRunAttributes(layer, pen, style, width, defaultWidth);
  const yv::Dxf_Circle_Pair_Kept kept;
  yv::dxfStartCircle(n, arc.angles);
  int numbers[4] = {};
  if (yv::dxfStoreCirclePoints(arc, numbers, status)) {
    yv::dxfArcExtents(arc);
    yv::dxfFinishCircle(n, numbers, yv::circle::kRatioScale, 0);
  } else {
    Dxf_Drop_Circle(n);
  }
}
