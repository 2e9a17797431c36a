// Item 39 VIEWPORT: the viewport's values recorded for the layouts composed
// after the read, and its border: the clipping entity the viewport names,
// or a rectangle round the viewport.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "display/plane_points.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_later_converters.h"
#include "exchange/dxf_viewports.h"
#include "exchange/viewport_reader.h"

YV_ENGINE_RECORD(Dxf_Viewport_Table_Record, Dxf_Viewport_Table);

namespace {

namespace vp = yv::viewports;

constexpr int kClippedByEntity = 2;
constexpr int kBorderCorners = 5;
constexpr int kCircleSides = 72, kPolylineKind = 6;
constexpr double kPi = 3.14159265358979323846;

// The number an entity made inside a layout block has in the layout's
// drawing: the drawing saved at the block's end numbers from 1.
int numberInLayout(int kind, int n) {
  const Dxf_Block_State_Record& b = Dxf_Block_State;
  if (b.open == 0 || b.layoutBlock == 0) return n;
  int first = 0, last = 0;
  Kind_Number_Range(kind, first, last);
  return first > 0 && n >= first ? n - first + 1 : n;
}

void takeValues(const Rdwg_Viewport_Values& v, Dxf_Viewport_Entry& e) {
  for (int i = 0; i < 3; ++i) {
    e.centre[i] = v.centre[i];
    e.direction[i] = v.direction[i];
    e.target[i] = v.target[i];
  }
  e.width = v.width;
  e.height = v.height;
  e.viewCentre[0] = v.viewCentre[0];
  e.viewCentre[1] = v.viewCentre[1];
  e.viewHeight = v.viewHeight;
  e.number = v.number;
  e.on = v.on;
  e.twist = v.twist;
  e.frozenCount = v.layerSetCount;
  e.frozenList = v.layerSetIndex;
}

// A viewport symbol is clipped by a curve or its rectangle: a clipping
// circle becomes the closed polyline of its outline, which takes the
// circle's place (a circle word would be dropped when the drawing is
// stored, and the viewport then shown unclipped).
Dxf_Last_Entity_Record circleAsCurve(int circle) {
  double ratio = 0, cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0, radius = 0;
  Get_Circle_Ends_Xyz(circle, ratio, cx, cy, cz, sx, sy, sz, radius);
  if (!(radius > 0)) return {};
  yv::Dxf_Curve_Run run;
  for (int k = 0; k <= kCircleSides; ++k) {
    const double a = 2 * kPi * (k % kCircleSides) / kCircleSides;
    run.points.insert(run.points.end(), {cx + radius * std::cos(a), cy + radius * std::sin(a), cz});
  }
  run.count = kCircleSides + 1;
  int status = 0;
  if (yv::dxfMakeCurve(kPolylineKind, run, status) != yv::Dxf_Run_Made::kCurve) return {};
  const Dxf_Last_Entity_Record curve = Last_Entity;
  Circle_Operation(circle, yv::entity_mode::kDeleteLast);
  return curve;
}

// The clipping entity converted as the next item: its number as the
// viewport's clip word.
bool clipByEntity(Dxf_Viewport_Entry& e, int& status) {
  rdwg_viewport_clip(0);
  if (rdwg_viewport_clip_ready() == 0) return false;
  Last_Entity = {};
  Dxf_Convert_Item(status);
  Dxf_Last_Entity_Record made = Last_Entity;
  if (made.kind == yv::dxf_entity::kCircle) made = circleAsCurve(made.number);
  if (made.kind == yv::dxf_entity::kCurve)
    e.clipEntity = vp::kCurveClip + numberInLayout(yv::kCurveClass, made.number);
  rdwg_viewport_clip(1);
  return true;
}

// The rectangle round the viewport as a polyline.
void border(Dxf_Viewport_Entry& e) {
  const double x1 = e.centre[0] - e.width / 2, y1 = e.centre[1] - e.height / 2;
  const double corners[kBorderCorners][2] = {
      {x1, y1}, {x1, y1 + e.height}, {x1 + e.width, y1 + e.height}, {x1 + e.width, y1}, {x1, y1}};
  std::vector<double>& list = Plane_Points_Common.xyz;
  for (int k = 0; k < kBorderCorners; ++k) {
    list[3 * (k + 1)] = corners[k][0];
    list[3 * (k + 1) + 1] = corners[k][1];
    list[3 * (k + 1) + 2] = 0;
  }
  int curve = 0, count = kBorderCorners;
  Dxf_Rectangle_Curve(curve, count);
  if (curve > 0) e.clipEntity = vp::kCurveClip + numberInLayout(yv::kCurveClass, curve);
}

}  // namespace

Dxf_Viewport_Entry* yv::viewports::entry(int i) {
  auto& entries = Dxf_Viewport_Table.entries;
  if (i < 1 || i > static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(i - 1)];
}

void Dxf_Set_Layout_Mode(int flag) {
  // A reference's header says nothing of the main file's layouts.
  if (Dxf_Import_State.xrefTranslating != 0) return;
  Dxf_Viewport_Table.headerLayoutFlag = flag != 0 ? 1 : 0;
}

void Dxf_Layout_Read(const std::string& name, int model) {
  Dxf_Viewport_Table.layouts.push_back(name);
  Dxf_Import_State.layoutCount = static_cast<int>(Dxf_Viewport_Table.layouts.size());
  if (model != 0) Dxf_Import_State.currentLayout = Dxf_Import_State.layoutCount;
}

void Dxf_Viewport(int& status) {
  status = 0;
  Dxf_Viewport_Table_Record& t = Dxf_Viewport_Table;
  if (static_cast<int>(t.entries.size()) >= vp::kMaxViewports) {
    // Left out, and counted so that the end report says so.
    ++t.leftOut;
    return;
  }
  Rdwg_Viewport_Values v;
  if (rdwg_read_viewport(v) != 0) return;
  Dxf_Viewport_Entry e;
  takeValues(v, e);
  const bool inBlock = Dxf_Block_State.open != 0 && Dxf_Block_State.layoutBlock == 0;
  e.layout = inBlock ? 0 : Dxf_Import_State.layoutCount + 1;
  int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
  rdwg_viewport_attrs(layer, pen, style, width, flags);
  const bool noBorder = e.number == vp::kOverall || (e.on == 0 && inBlock);
  yv::dxfTakeAttributes(layer, pen, style, width);
  // A clipping entity the file does not hold leaves the viewport its border.
  const bool clipped = (flags & kClippedByEntity) != 0 && clipByEntity(e, status);
  if (!clipped && !noBorder) border(e);
  t.entries.push_back(e);
  Dxf_Import_State.viewportCount = static_cast<int>(t.entries.size());
}
