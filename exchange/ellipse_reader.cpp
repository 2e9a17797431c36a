// ELLIPSE: centre, major axis, ratio and the two parameters into the
// ellipse output area as the centre, the major-axis end and the start and
// end points.
#include <cmath>

#include "base/engine_reset.h"
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/export_geometry.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/ocs_geometry.h"
#include "exchange/ocs_vectors.h"
#include "exchange/spline_readers.h"
#include "exchange/vector_angle.h"

YV_ENGINE_RECORD(Rdwg_Ellipse_Record, Rdwg_Ellipse);

namespace {

constexpr int kSkipped = 2;
constexpr double kRatioScale = 10000.0;

// The world vector v in the object coordinate system of n: the inverse of
// dwg_ocs_to_wcs, so that an offset taken back lands where it came from.
void worldToOcs(const double (&n)[3], double (&v)[3]) {
  double ax[3], ay[3], nz[3]{n[0], n[1], n[2]};
  yv::ocs::normalise(nz);
  dwg_arbitrary_x(nz, ax);
  yv::ocs::cross(nz, ax, ay);
  yv::ocs::normalise(ay);
  const double x = v[0] * ax[0] + v[1] * ax[1] + v[2] * ax[2];
  const double y = v[0] * ay[0] + v[1] * ay[1] + v[2] * ay[2];
  const double z = v[0] * nz[0] + v[1] * nz[1] + v[2] * nz[2];
  v[0] = x;
  v[1] = y;
  v[2] = z;
}

// The point at parameter s: centre + the offset (a cos s, b sin s) turned
// by r, taken into the world when the ellipse lies in an extruded plane.
void pointAt(double r, double a, double b, double s, bool extruded, double z, double (&out)[3]) {
  const Rdwg_Ellipse_Record& e = Rdwg_Ellipse;
  double offset[3]{std::cos(r) * a * std::cos(s) - std::sin(r) * b * std::sin(s),
                   std::sin(r) * a * std::cos(s) + std::cos(r) * b * std::sin(s), z};
  if (extruded) dwg_ocs_to_wcs(Rdwg_Entity_Words.direction, offset);
  for (int i = 0; i < 3; ++i) out[i] = e.centre[i] + offset[i];
}

}  // namespace

void rdwg_ellipse_points(const double (&axis)[3], double start_parameter, double end_parameter) {
  Rdwg_Ellipse_Record& e = Rdwg_Ellipse;
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  for (int i = 0; i < 3; ++i) e.majorEnd[i] = e.centre[i] + axis[i];
  double inPlane[3]{axis[0], axis[1], axis[2]};
  const bool extruded = w.extrusion != 0;
  if (extruded) {
    double alpha = 0, beta = 0;
    dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
    worldToOcs(w.direction, inPlane);
  }
  const double a = dwg_dist3d(e.centre, e.majorEnd);
  const double b = a * e.ratio;
  const double r = Vector_Angle(inPlane[0], inPlane[1]);
  // The axis lies in the plane: the offsets have no height of their own.
  pointAt(r, a, b, start_parameter, extruded, 0.0, e.start);
  pointAt(r, a, b, end_parameter, extruded, 0.0, e.end);
}

int rdwg_read_ellipse() {
  Rdwg_Ellipse_Record& e = Rdwg_Ellipse;
  rdwg_reset_attrs();
  e = {};
  rdwg_entity_common();
  const int paper = rdwg_in_paper_space();
  if (rdwg_entity_skipped(0) != 0) return kSkipped;
  const adEntityRecord* r = rdwg_entity_record();
  if (!r) return kSkipped;
  const double* base = Rdwg_Current_Item.base;
  e.centre[0] = r->pt[0].x - base[0];
  e.centre[1] = r->pt[0].y - base[1];
  e.centre[2] = r->pt[0].z - base[2];
  const double axis[3]{r->pt[1].x, r->pt[1].y, r->pt[1].z};
  // The ratio cut (not rounded) to 4 decimals.
  e.ratio = std::trunc(r->real[0] * kRatioScale) / kRatioScale;
  e.startParameter = r->real[1];
  e.endParameter = r->real[2];
  rdwg_check_own_data();
  rdwg_ellipse_points(axis, e.startParameter, e.endParameter);
  Rdwg_Entity_Words.inPaperSpace = paper;
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  return 0;
}

int rdwg_get_ellipse(double (&ellipse)[12], double (&rotation)[3], double& ratio, int& layer,
                     int& pen, int& style, int& width) {
  const Rdwg_Ellipse_Record& e = Rdwg_Ellipse;
  const double* parts[4] = {e.centre, e.start, e.end, e.majorEnd};
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < 3; ++i) ellipse[3 * p + i] = parts[p][i];
  for (int i = 0; i < 3; ++i) rotation[i] = Rdwg_Entity_Words.angles[i];
  ratio = e.ratio;
  rdwg_get_attrs(layer, pen, style, width);
  rdwg_width_fits(dwg_dist3d(e.centre, e.start), style);
  const int pending = Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
  return pending;
}
