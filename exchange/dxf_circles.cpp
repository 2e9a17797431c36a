// CIRCLE, ARC, ELLIPSE and the arcs of streamed polylines into circle
// records: centre, start and end point, axis ratio and axis point, the
// plane's rotation angles and the extents.
#include <algorithm>
#include <cmath>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_circle_geometry.h"
#include "exchange/dxf_circle_records.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"
#include "exchange/line_weights.h"
#include "graphics/pen_state.h"

namespace {

using yv::Dxf_Circle_Geometry;

// What the reader of the item gave besides the geometry.
struct Circle_Item {
  Dxf_Circle_Geometry geometry;
  int ratioWord = yv::circle::kRatioScale;
  int pending = 0;
  bool ellipse = false;
};

// ARC and a streamed polyline's arc; false when it is too short to keep.
bool readArc(Circle_Item& item) {
  double rotation[3], centre[3], radius = 0, start = 0, end = 0, defaultWidth = 0;
  int layer = 0, pen = 0, style = 0, width = 0, more = 0;
  item.pending = rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width,
                              defaultWidth, more);
  if (!yv::dxfArcGeometry(centre, radius, start, end, rotation, item.geometry)) return false;
  yv::dxfTakeAttributes(layer, pen, style, width);
  Pen_State.lineStyleCode = Dxf_Width_Style(defaultWidth, Pen_State.lineStyleCode);
  return true;
}

bool readCircle(Circle_Item& item) {
  double circle[4], angles[3];
  int layer = 0, pen = 0, style = 0, width = 0, status = 0;
  item.pending = rdwg_attrs_out(circle, angles, layer, pen, style, width, status);
  Dxf_Circle_Geometry& g = item.geometry;
  g.count = 2;
  g.radius = circle[3];
  for (int i = 0; i < 3; ++i) {
    g.angles[i] = angles[i];
    g.points[0][i] = circle[i];
  }
  Dxf_Ocs_Point(g.points[0], g.radius, 0, g.angles, g.points[1]);
  yv::dxfTakeAttributes(layer, pen, style, width);
  return status == 0;
}

// The ratio word of an axis ratio, truncated; a ratio too small for the
// word keeps 1, since 0 would read as a circle.
int ratioWordOf(double ratio) {
  const double scaled = std::trunc(ratio * yv::circle::kRatioScale);
  return static_cast<int>(std::clamp(scaled, 1.0, 1e9));
}

bool readEllipse(Circle_Item& item) {
  double ellipse[12], rotation[3], ratio = 1;
  int layer = 0, pen = 0, style = 0, width = 0;
  item.pending = rdwg_get_ellipse(ellipse, rotation, ratio, layer, pen, style, width);
  if (!std::isfinite(ratio) || ratio <= 0) return false;
  Dxf_Circle_Geometry& g = item.geometry;
  g.count = 4;
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < 3; ++i) g.points[p][i] = ellipse[3 * p + i];
  for (int i = 0; i < 3; ++i) g.angles[i] = rotation[i];
  item.ratioWord = ratioWordOf(ratio);
  item.ellipse = true;
  yv::dxfTakeAttributes(layer, pen, style, width);
  return true;
}

// An ellipse's extents: its ends and the box of the whole ellipse in its
// plane, so that no part of it lies outside them.
void ellipseExtents(const Dxf_Circle_Geometry& g, double ratio) {
  double p[4][3];
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 3; ++i) p[k][i] = g.points[k][i];
    Apply_Transform_1(p[k][0], p[k][1], p[k][2]);
  }
  Current.circle.rec.resetExtents(yv::circle::kExtents);
  Dxf_Extend_Transformed(p[1][0], p[1][1]);
  Dxf_Extend_Transformed(p[2][0], p[2][1]);
  const double ax = p[3][0] - p[0][0], ay = p[3][1] - p[0][1];
  const double bx = -ay * ratio, by = ax * ratio;
  const double hx = std::hypot(ax, bx), hy = std::hypot(ay, by);
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0})
      Dxf_Extend_Transformed(p[0][0] + sx * hx, p[0][1] + sy * hy);
}

void circleExtents(const Dxf_Circle_Geometry& g) {
  double c[3] = {g.points[0][0], g.points[0][1], g.points[0][2]};
  Apply_Transform_1(c[0], c[1], c[2]);
  Dxf_Circle_Extents(c[0], c[1], g.radius);
}

bool readItem(int code, Circle_Item& item) {
  switch (code) {
    case ITYPE_ARC:
    case ITYPE_POLYLINE_ARC: return readArc(item);
    case ITYPE_CIRCLE: return readCircle(item);
    case ITYPE_ELLIPSE: return readEllipse(item);
    default: return false;
  }
}

// The circle record of the item; its number, 0 when none was made.
int makeCircle(int code, int& status) {
  status = 0;
  Circle_Item item;
  // Degenerate items are dropped before a number is reserved for them.
  if (!readItem(code, item)) return 0;
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  if (failed != 0) {
    status = 1;
    return 0;
  }
  const yv::Dxf_Circle_Pair_Kept kept;
  const Dxf_Circle_Geometry& g = item.geometry;
  yv::dxfStartCircle(n, g.angles);
  int numbers[4] = {};
  if (!yv::dxfStoreCirclePoints(g, numbers, status)) {
    Dxf_Drop_Circle(n);
    return 0;
  }
  if (item.ellipse) {
    ellipseExtents(g, item.ratioWord / static_cast<double>(yv::circle::kRatioScale));
  } else if (g.count == 2) {
    circleExtents(g);
  } else {
    yv::dxfArcExtents(g);
  }
  yv::dxfFinishCircle(n, numbers, item.ratioWord, item.ellipse ? numbers[3] : numbers[1]);
  int attached = 0;
  Dxf_Xdata_As_NGA(item.pending, yv::dxf_entity::kCircle, n, attached);
  return n;
}

}  // namespace

void Dxf_Circle(int& status) { makeCircle(Dxf_Import_State.lastItem, status); }

void Dxf_Circle_Item(int& item, int& number, int& centre, int& start, int& end, int& status) {
  number = makeCircle(item, status);
  centre = start = end = 0;
  if (number == 0) return;
  Load_Circle(number);
  const Circle_Record& rec = Current.circle.rec;
  centre = rec.w[yv::circle::kCentre];
  start = rec.w[yv::circle::kStart];
  end = rec.w[yv::circle::kEnd];
}
