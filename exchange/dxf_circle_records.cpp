#include "exchange/dxf_circle_records.h"

#include <cmath>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "exchange/dxf_circle_geometry.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_point_store.h"
#include "graphics/pen_state.h"
#include "graphics/width_style_code.h"

namespace {

constexpr double kSameAngle = 1e-10;
// Arcs below this sweep are dropped; compared in single precision.
constexpr float kShortestArcDegrees = 0.0005f;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kFullTurnDegrees = 360.0;
constexpr int kDefaultReach = 100;
// The chord resolution the display takes for the circle (word 7, low half).
constexpr int kResolution = 64;
// The width code of a run drawn at its real width.
constexpr int kRealWidth = -1;

void inPlane(const double (&p)[3], double (&q)[3]) {
  q[0] = p[0];
  q[1] = p[1];
  q[2] = p[2];
  Apply_Transform_1(q[0], q[1], q[2]);
}

}  // namespace

namespace yv {

bool dxfArcGeometry(const double (&centre)[3], double radius, double start, double end,
                    const double (&angles)[3], Dxf_Circle_Geometry& arc) {
  if (std::fabs(start - end) < kSameAngle) return false;
  const double from = start * kRadiansToDegrees;
  double to = end * kRadiansToDegrees;
  if (to < from) to += kFullTurnDegrees;
  const float sweep = static_cast<float>(to - from);
  if (sweep > 0 && sweep < kShortestArcDegrees) return false;
  arc.count = 3;
  arc.radius = radius;
  for (int i = 0; i < 3; ++i) {
    arc.angles[i] = angles[i];
    arc.points[0][i] = centre[i];
  }
  Dxf_Ocs_Point(centre, radius * std::cos(start), radius * std::sin(start), angles, arc.points[1]);
  Dxf_Ocs_Point(centre, radius * std::cos(end), radius * std::sin(end), angles, arc.points[2]);
  return true;
}

void dxfTakeRunAttributes(int layer, int pen, int style, int width, double defaultWidth) {
  dxfTakeAttributes(layer, pen, style, width);
  if (width == kRealWidth) Pen_State.lineStyleCode = Width_To_Style_Code(defaultWidth);
}

void dxfStartCircle(int n, const double (&angles)[3]) {
  // A number handed out again after circles were taken out (a layout
  // block's entities, a clipping circle's copy) still holds the removed
  // circle's words, and loading it makes that circle's layer word the
  // current one; the converter's layer word, which dxfFinishCircle gives
  // the record, is kept.
  const int layerWord = Current.attrLayerWord;
  Load_Circle(n);
  Current.attrLayerWord = layerWord;
  Circle_Record& rec = Current.circle.rec;
  rec.zero(0, circle::kWords);
  rec.w[circle::kRatio] = circle::kRatioScale;
  for (int i = 0; i < 3; ++i) rec.setDbl(circle::kAngles + 2 * i, angles[i]);
  rec.resetExtents(circle::kExtents);
}

bool dxfStoreCirclePoints(const Dxf_Circle_Geometry& circle, int (&numbers)[4], int& status) {
  status = 0;
  Dxf_Store_Points(&circle.points[0][0], numbers, circle.count, status, kDefaultReach);
  if (status != 0) {
    status = 1;
    return false;
  }
  if (numbers[0] == numbers[1]) return false;
  const double* c = circle.points[0];
  Dxf_Circle_Transform(c[0], c[1], c[2]);
  return true;
}

void dxfArcExtents(const Dxf_Circle_Geometry& arc) {
  double c[3], s[3], e[3];
  inPlane(arc.points[0], c);
  inPlane(arc.points[1], s);
  inPlane(arc.points[2], e);
  Dxf_Arc_Extents(c[0], c[1], s[0], s[1], e[0], e[1], arc.radius);
}

void dxfFinishCircle(int n, const int (&numbers)[4], int ratioWord, int axisPoint) {
  Circle_Record& rec = Current.circle.rec;
  const int centre = numbers[0], start = numbers[1];
  const int end = numbers[2] != 0 ? numbers[2] : start;
  rec.w[circle::kCentre] = centre;
  rec.w[circle::kStart] = start;
  rec.w[circle::kEnd] = end;
  rec.w[circle::kRatio] = ratioWord;
  rec.w[circle::kAxisPoint] = axisPoint;
  Add_Arc_Ref_To_Points(centre, start, end, n);
  if (axisPoint != 0 && axisPoint != start) Add_Circle_Ref_To_Point(axisPoint, n);
  rec.w[circle::kResolution] = kResolution;
  rec.w[circle::kLayer] = Current.attrLayerWord;
  rec.w[circle::kStyle] = Dxf_Style_Word();
  Last_Entity = {n, dxf_entity::kCircle};
  Put_Circle(n);
}

}  // namespace yv
