// One vertex run into a curve: a polyline, a smooth curve through fit
// points or a B-spline of the spline's degree.
#include <algorithm>
#include <cstdlib>

#include "exchange/curve_accessors.h"
#include "exchange/dxf_circle_records.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_curves_internal.h"
#include "exchange/dxf_import_state.h"

namespace {

namespace flags = yv::curve_flags;

constexpr int kSplineKind = 34;
constexpr int kPolylineKind = 6;
constexpr int kSmoothKind = -1;
constexpr int kLowestDegree = 3, kHighestDegree = 9;
// The most points a reader hands out in one run; a longer run goes on in
// the next.
constexpr int kRunLimit = 16000;

// The B-spline kind of the reader's spline degree: degree x 10 + 4.
int splineKind() {
  int degree = kLowestDegree;
  rdwg_get_spline_degree(degree);
  return std::clamp(degree, kLowestDegree, kHighestDegree) * 10 + 4;
}

struct Run_Read {
  yv::Dxf_Curve_Run run;
  int more = 0;
  int pending = 0;  // the attribute flags of the run
  int kind = 0;
  bool failed = false;
};

// A straight run of the segment accessors: fit points of a converted
// spline make a smooth curve.
void readStraightRun(int kind, Run_Read& r) {
  int layer = 0, pen = 0, style = 0, width = 0, spare = 0, pending = 0, spare2 = 0;
  double defaultWidth = 0;
  rdwg_get_straight_run(r.run.rotation, r.run.points, r.run.bulges, r.run.count, layer, pen, style,
                        width, defaultWidth, r.more, spare, pending, spare2);
  yv::dxfTakeRunAttributes(layer, pen, style, width, defaultWidth);
  r.kind = (pending & flags::kSplineConverted) != 0 ? kSmoothKind : kind;
  r.pending = pending & ~flags::kSplineConverted;
}

// The frame's control points or the fitted vertices of a spline-fit
// polyline; the fitted vertices make a polyline.
void readFitPoints(int kind, Run_Read& r) {
  int layer = 0, pen = 0, style = 0, width = 0, error = 0, mode = 0;
  double defaultWidth = 0;
  rdwg_get_fit_points(r.run.rotation, r.run.points, r.run.count, layer, pen, style, width,
                      defaultWidth, r.more, error, mode);
  yv::dxfTakeRunAttributes(layer, pen, style, width, defaultWidth);
  r.failed = error != 0;
  r.kind = (mode & flags::kFittedVertices) != 0 ? kPolylineKind : kind;
  r.pending = mode & ~(flags::kFittedVertices | flags::kFrameControl);
}

}  // namespace

namespace yv {

int dxfCurveRuns(int kind, int smoothing, int& status) {
  status = 0;
  int curveKind = std::abs(kind);
  const bool fitPoints = curveKind == kSplineKind && smoothing == 0;
  if (curveKind == kSplineKind) curveKind = splineKind();
  int pending = 0, points = 0;
  for (;;) {
    Run_Read r;
    if (fitPoints) {
      readFitPoints(curveKind, r);
    } else {
      readStraightRun(curveKind, r);
    }
    pending |= r.pending;
    points = r.run.count;
    if (r.failed || points < 2) {
      Last_Entity = {};
      return points;
    }
    dxfMakeCurve(r.kind, r.run, status);
    if (status != 0) return points;
    // A run cut at the readers' limit goes on in the next one; any other
    // ends where an arc or a wide segment takes over.
    if (r.more < 1 || points < kRunLimit) break;
  }
  dxfAttachCurveAttributes(pending);
  return points;
}

}  // namespace yv

void Dxf_Curve(int& kind, int& smoothing, int& status) {
  yv::dxfCurveRuns(kind, smoothing, status);
}
