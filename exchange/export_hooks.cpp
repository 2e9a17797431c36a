// The output hooks of the export: the straight pieces and curve segments
// that the kernel draws while the export runs become LINEs and 3D
// polylines in the entity list the caller's activity flags choose.
#include <cmath>

#include "base/engine_reset.h"
#include "database/curve_record.h"
#include "database/layers.h"
#include "database/records.h"
#include "display/curve_draw_state.h"
#include "display/plane_points.h"
#include "exchange/dxf_export.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_hook_target.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "geometry/drawing_scale.h"
#include "graphics/kernel_aliases.h"
#include "graphics/output_facts.h"

YV_ENGINE_RECORD(Export_Polyline_State_Record, Export_Polyline_State);

namespace {
constexpr double kSamePoint = 1e-20;

bool differsFromLastEnd(const double* p) {
  const double* e = Dxf_Output_State.lastEnd;
  return std::abs(p[0] - e[0]) > kSamePoint || std::abs(p[1] - e[1]) > kSamePoint ||
         std::abs(p[2] - e[2]) > kSamePoint;
}

void keepLastEnd(const double* p) {
  for (int i = 0; i < 3; ++i) Dxf_Output_State.lastEnd[i] = p[i];
}

// A boundary point of the plane being collected, or only its count.
void collectPoint(const double* p) {
  int& count = Curve_Draw_State.boundaryCount;
  if (Dxf_Output_State.countOnly != 0) {
    ++count;
    return;
  }
  int status = 0;
  Append_Work_Point(count, p[0], p[1], p[2], status);
}

void beginCurvePolyline(const Export_Point& start) {
  const Curve_Record& c = Current.curve.rec;
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  Export_Point angles;
  for (int i = 0; i < 3; ++i) angles[i] = c.dbl(yv::curve::kAngles + 2 * i);
  const int closed = (c.w[yv::curve::kKind] & 0xFFFF) == 1 ? 1 : 0;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  wdwg_polyline_begin(start, angles, Export_Attributes_State.pen, lineType,
                      Pen_Style_Code(c.w[yv::curve::kLayer]), width, closed, o.targetSlot,
                      o.targetPaper);
  wdwg_polyline_vertex(start, o.targetSlot, o.targetPaper);
  Export_Polyline_State.open = 1;
}
}  // namespace

yv::Export_Hook_Target yv::exportHookTarget() {
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  Export_Hook_Target t;
  t.ownSlot = (o.dimension != 0 && o.dimensionMode == 2) || o.terminator != 0 || o.styled != 0 ||
              o.truetypeOutline != 0 || o.fill != 0;
  t.slot = t.ownSlot ? o.targetSlot : yv::dxf_slot::kBlock;
  t.layer =
      o.truetypeOutline != 0 || o.styled != 0 ? Current_Layer() : Export_Attributes_State.layer;
  return t;
}

void Dxf_Out_Line(double x1, double y1, double z1, double x2, double y2, double z2) {
  Export_Point first = {x1, y1, z1}, second = {x2, y2, z2};
  const yv::Export_Hook_Target t = yv::exportHookTarget();
  // Outside the caller's list the piece belongs to the block being defined
  // (a dimension's block in dimension mode 1); its coordinate system is the
  // dimension writers' (none while no dimension block is open).
  if (!t.ownSlot) {
    wdwg_dim_ocs_point(first);
    wdwg_dim_ocs_point(second);
  }
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  wdwg_line(first, second, width, Export_Attributes_State.pen, lineType, t.layer, t.slot,
            Dxf_Output_State.targetPaper);
}

// The first argument the curve drawer passes (1 on a curve's first
// segment) is not needed here: new_polyline says when a polyline begins,
// also for a curve whose first segments were merged away.
void Dxf_Out_3D_Segment(double x1, double y1, double z1, double x2, double y2, double z2,
                        int /*first*/) {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  const double start[3] = {x1, y1, z1}, end[3] = {x2, y2, z2};
  if (o.curveCollect != 0) {
    if (o.newPolyline != 0) {
      collectPoint(start);
      o.newPolyline = 0;
    }
    if (differsFromLastEnd(end)) collectPoint(end);
    keepLastEnd(end);
    return;
  }
  if (o.newPolyline != 0) {
    beginCurvePolyline({x1, y1, z1});
    o.newPolyline = 0;
  }
  if (differsFromLastEnd(end)) wdwg_polyline_vertex({x2, y2, z2}, o.targetSlot, o.targetPaper);
  keepLastEnd(end);
}

void End_Dxf_Polyline() {
  Export_Polyline_State_Record& p = Export_Polyline_State;
  if (p.open == 0) return;
  wdwg_polyline_end(Dxf_Output_State.targetSlot, Dxf_Output_State.targetPaper, p.viewport);
  p.open = 0;
  Dxf_Output_State.newPolyline = 1;
}

void Output_Is_Not_Screen(int& result) {
  result = Drawing_Scale_Common.fastDraw != 0 || Printer_Is_Output() != 0 ||
                   Dxf_Output_State.running != 0
               ? 1
               : 0;
}
