// Circles, arcs and ellipses of the export: an ELLIPSE for a ratio other
// than 1, a spiral polyline for an arc whose ends lie at clearly different
// radii, else a circle or arc (wide where its line style is).
#include <cmath>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "geometry/local_axes.h"

namespace {
constexpr int kCirclesMessage = 2469;
constexpr double kRadToDeg = 57.29577951308232;

double distance3(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

void toPoint(const double* p, Export_Point& q) {
  q[0] = p[0];
  q[1] = p[1];
  q[2] = p[2];
}

// The circle's plane at its centre, the angles of start and end in it
// (relative to the axis point's direction when there is one) and that
// direction.
void arcPlaneAngles(const double* c, const double* s, const double* e, const double* axis,
                    const double* planeAngles, double& a1, double& a2, double& axisAngle) {
  Set_Local_Axes(c[0], c[1], c[2], planeAngles[0], planeAngles[1], planeAngles[2], nullptr,
                 yv::kAxesFromAngles);
  // World_To_Local changes its arguments in place, so it works on copies and the caller's points
  // keep their world coordinates.
  double sx = s[0], sy = s[1], sz = s[2], ex = e[0], ey = e[1], ez = e[2];
  World_To_Local(sx, sy, sz);
  World_To_Local(ex, ey, ez);
  axisAngle = 0.0;
  if (axis != nullptr) {
    double ax = axis[0], ay = axis[1], az = axis[2];
    World_To_Local(ax, ay, az);
    axisAngle = std::atan2(ay, ax);
  }
  // With the axis point at 30 degrees and the start at 90, a1 becomes 60 degrees, in radians. A
  // difference can lie beyond half a turn either way, so the pair is put in order afterwards.
  a1 = std::atan2(sy, sx) - axisAngle;
  a2 = std::atan2(ey, ex) - axisAngle;
  yv::orderArcAngles(a1, a2);
}

void spiralArc(const double* planeAngles, double r1, double r2, double a1, double a2, double width,
               int lineType) {
  const Export_Attributes_Record& a = Export_Attributes_State;
  Dxf_Output_State_Record& o = Dxf_Output_State;
  const int pieces = yv::spiralPieces(r1, r2, a1, a2);
  Export_Point first{}, angles = {planeAngles[0], planeAngles[1], planeAngles[2]};
  // The starting point goes to the polyline's header and is written again as vertex 0 in the loop;
  // 8 pieces thus give 9 vertices.
  yv::spiralVertex(r1, r2, a1, a2, pieces, 0, first);
  wdwg_polyline_begin(first, angles, a.pen, lineType, a.layer, width, 0, o.targetSlot,
                      o.targetPaper);
  for (int i = 0; i <= pieces; ++i) {
    Export_Point p{};
    yv::spiralVertex(r1, r2, a1, a2, pieces, i, p);
    wdwg_polyline_vertex(p, o.targetSlot, o.targetPaper);
  }
  wdwg_polyline_end(o.targetSlot, o.targetPaper, 0);
  o.newPolyline = 1;
}
}  // namespace

void Export_Circles() {
  const yv::Export_Range r = yv::exportRange(yv::kCircleClass, kCirclesMessage);
  for (int n = r.first; n <= r.last; ++n) {
    Load_Circle(n);
    const Circle_Record& c = Current.circle.rec;
    if (c.w[yv::circle::kCentre] < 1) continue;  // free or flagged
    // A full circle may keep 0 as its end and a round one 0 as its ratio.
    const int start = c.w[yv::circle::kStart];
    // Both defaults must be filled in before the call: Export_Circle returns at once for an end of
    // 0 and takes any ratio word other than kRatioScale as an ellipse.
    const int end = c.w[yv::circle::kEnd] == 0 ? start : c.w[yv::circle::kEnd];
    const int ratio =
        c.w[yv::circle::kRatio] == 0 ? yv::circle::kRatioScale : c.w[yv::circle::kRatio];
    // The layer word is no parameter of Export_Circle; it is read from Current, so it has to be
    // set first.
    Current.attrLayerWord = c.w[yv::circle::kLayer];
    Export_Circle(c.w[yv::circle::kStyle], ratio, c.w[yv::circle::kCentre], start, end,
                  c.w[yv::circle::kAxisPoint]);
    Export_Attributes(4, n);
  }
}

// Besides its parameters it reads the layer word and the plane angles from Current, so the
// circle's record must be loaded there before the call.
void Export_Circle(int styleWord, int ratioWord, int centre, int start, int end, int axisPoint) {
  // Equal start and end are allowed and mean a full circle; a centre that is also an end would
  // have no radius.
  if (centre == 0 || start == 0 || end == 0 || centre == start || centre == end) return;
  const bool round = ratioWord == yv::circle::kRatioScale;
  // An ellipse measures its angles from its axis point and cannot be written without one.
  if (!round && axisPoint == 0) return;
  // Decoding comes first because the filter below tests the decoded pen, layer and line style, and
  // Export_Line_Type later reads the pen state set here.
  Decode_Attribute_Word(styleWord, Current.attrLayerWord);
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (Skip_Entity_For_Export(a.pen, a.layer, 0) != 0) return;
  int full = start == end ? 1 : 0;
  double c[3], s[3], e[3], x[3] = {};
  Get_Point_Xyz3(centre, c);
  Get_Point_Xyz3(start, s);
  Get_Point_Xyz3(end, e);
  if (!round) Get_Point_Xyz3(axisPoint, x);
  double planeAngles[3];
  // Each angle is a double that takes two words of the record, hence the step of 2.
  for (int i = 0; i < 3; ++i) planeAngles[i] = Current.circle.rec.dbl(yv::circle::kAngles + 2 * i);
  double a1 = 0.0, a2 = 0.0, axisAngle = 0.0;
  arcPlaneAngles(c, s, e, round ? nullptr : x, planeAngles, a1, a2, axisAngle);
  const double r1 = distance3(c, s), r2 = distance3(c, e);
  // Different point numbers can still share one place. Such a circle is left out, which also keeps
  // r1 + r2 from being 0 in the division below.
  if (r1 < 1e-15 || r2 < 1e-15) {
    // The local axes have been set by now, so this exit makes the same closing call as the normal
    // end.
    Save_Local_Axes(2);
    return;
  }
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  const double ratio = ratioWord * 0.0001;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  Export_Point pc, ps, pe, px, angles = {planeAngles[0], planeAngles[1], planeAngles[2]};
  toPoint(c, pc);
  toPoint(s, ps);
  toPoint(e, pe);
  // A round circle has no axis point, so its start fills the place; only the ellipse branch uses
  // px.
  toPoint(round ? s : x, px);
  if (std::abs(ratio) >= 0.00001 && std::abs(ratio - 1.0) >= 0.00001) {
    // The ratio word counts ten-thousandths: 5000 is a ratio of 0.5 and comes here, while 10000 is
    // 1 and goes on to the arcs. Start and end angles stay in radians, but the axis angle is
    // passed in degrees.
    wdwg_ellipse(angles, a.pen, lineType, a.layer, ratioWord / 10000.0, pc, ps, pe, px, a1, a2,
                 axisAngle * kRadToDeg, full, o.targetSlot, o.targetPaper);
  } else if (std::abs(r1 - r2) / (r1 + r2) >= 0.05) {
    // Radii 10 and 12 differ by 2/22, about 0.09, and make a spiral; 10 and 11 give 1/21, about
    // 0.048, and are still written as one arc.
    spiralArc(planeAngles, r1, r2, a1, a2, width, lineType);
  } else {
    wdwg_wide_arc(angles, a.pen, lineType, a.layer, width, pc, ps, pe, a1, a2, full, o.targetSlot,
                  o.targetPaper);
  }
  Save_Local_Axes(2);
}
