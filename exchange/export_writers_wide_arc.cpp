// Circles and arcs that may be wide: a CIRCLE or ARC, or a POLYLINE of
// bulged vertices carrying the width.
#include <cmath>
#include <numbers>

#include "exchange/export_geometry.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

using namespace yv::writers;

constexpr double kPi = std::numbers::pi;
constexpr double kHalfTurnBelow = 3.141592653489793;
constexpr double kFullAngle = 0.0001;
constexpr double kFullDistance = 1.0 / 10000.0;
constexpr int kCircleLineCode = 209, kCircleVertexCode = 210, kArcLineCode = 212;
constexpr int kArcVertexCode = 213, kWideEndCode = 215, kPlainCode = 216;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

struct Wide_Arc {
  int colour, lineType, layer, slot;
  double width;
  Writer_Ocs ocs;
};

// Writes one vertex, with p already in the arc's OCS. The bulge belongs to the segment from this
// vertex to the next and is the tangent of a quarter of its angle: 1 is a half circle, 0 a
// straight line.
void vertex(const Wide_Arc& a, const double (&p)[3], double bulge, int code) {
  wdwg_entity_header(AD_ENT_VERTEX, a.layer, a.colour, a.lineType, a.slot);
  copyPoint(record().pt[0], p);
  record().real[0] = record().real[1] = a.width;
  record().real[2] = bulge;
  append(a.slot, code);
}

// Opens the polyline; on false the callers return at once, so no vertices or SEQEND follow a
// polyline that was not appended.
bool begin(const Wide_Arc& a, double elevation, int closed, int code) {
  wdwg_entity_header(AD_ENT_POLYLINE, a.layer, a.colour, a.lineType, a.slot);
  record().pt[0] = adPoint{0, 0, elevation};
  record().real[0] = record().real[1] = a.width;
  record().flag[0] = closed;
  putExtrusion(a.ocs);
  return append(a.slot, code);
}

void end(const Wide_Arc& a) {
  wdwg_entity_header(AD_ENT_SEQEND, a.layer, a.colour, a.lineType, a.slot);
  append(a.slot, kWideEndCode);
}

// The point mirrored through the centre, half a turn away: centre 5 and p 8 give 2 on that axis.
void opposite(const double (&centre)[3], const double (&p)[3], double (&out)[3]) {
  for (int i = 0; i < 3; ++i) out[i] = 2 * centre[i] - p[i];
}

}  // namespace

void wdwg_wide_arc(const Export_Point& angles, int colour, int lineType, int layer, double width,
                   const Export_Point& centre, const Export_Point& startPoint,
                   const Export_Point& endPoint, double startAngle, double endAngle, int& full,
                   int slot, int /*paper*/) {
  const double radius = dwg_dist3d(centre, startPoint);
  Wide_Arc a{colour, lineType, atLeastOne(layer), slot, 0, ocsOf(angles)};
  double c[3]{centre[0], centre[1], centre[2]};
  toOcs(a.ocs, c);
  // Both angles turn with the OCS axes, so the sweep between them stays the same.
  startAngle += a.ocs.rotation;
  endAngle += a.ocs.rotation;
  // Ends nearer than a ten-thousandth of the radius (0.005 at radius 50) or nearly equal angles
  // make a full circle; the caller gets the answer through full.
  full = dwg_dist3d(startPoint, endPoint) < radius * kFullDistance ||
         std::fabs(endAngle - startAngle) < kFullAngle;
  if (!wideWidth(width, slot)) {
    wdwg_entity_header(full ? AD_ENT_CIRCLE : AD_ENT_ARC, a.layer, colour, lineType, slot);
    copyPoint(record().pt[0], c);
    record().real[0] = radius;
    if (!full) {
      record().angle[0] = degrees(startAngle);
      record().angle[1] = degrees(endAngle);
    }
    putExtrusion(a.ocs);
    append(slot, kPlainCode);
    return;
  }
  a.width = fileWidth(width);
  double s[3]{startPoint[0], startPoint[1], startPoint[2]};
  double e[3]{endPoint[0], endPoint[1], endPoint[2]};
  toOcs(a.ocs, s);
  toOcs(a.ocs, e);
  double across[3];
  opposite(c, s, across);
  // A circle is two half circles of bulge 1; the closed flag leads the second one back to the
  // start.
  if (full) {
    if (!begin(a, s[2], 1, kCircleLineCode)) return;
    vertex(a, s, 1, kCircleVertexCode);
    vertex(a, across, 1, kCircleVertexCode);
    end(a);
    return;
  }
  // Brings the sweep above 0 and up to one full turn: from 270 to 90 degrees is -180, which
  // becomes 180.
  double theta = endAngle - startAngle;
  while (theta <= 0) theta += 2 * kPi;
  while (theta > 2 * kPi) theta -= 2 * kPi;
  if (!begin(a, s[2], 0, kArcLineCode)) return;
  if (std::fabs(theta - kPi) < 1e-10) {
    vertex(a, s, 1, kArcVertexCode);
  } else if (theta <= kHalfTurnBelow) {
    vertex(a, s, std::tan(theta / 4), kArcVertexCode);
  } else {
    // Past a half turn the arc is split at the opposite point: 270 degrees gives a half circle of
    // bulge 1, then 90 degrees of bulge tan(22.5°), about 0.414.
    vertex(a, s, 1, kArcVertexCode);
    vertex(a, across, std::tan((theta - kPi) / 4), kArcVertexCode);
  }
  // The polyline is open, so no segment leaves the last vertex and its bulge is 0.
  vertex(a, e, 0, kArcVertexCode);
  end(a);
}
