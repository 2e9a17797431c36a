// Items made of vertex runs: the segments of a polyline (straight runs,
// bulge arcs, wide straight and wide arc segments), the fitted vertices of
// a spline-fit polyline and the wide faces of one with widths.
#include "exchange/curve_accessors.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curves_internal.h"
#include "exchange/dxf_import_state.h"

namespace {
namespace kind = yv::segment_kind;
constexpr int kWideStraightItem = 130;
constexpr int kWideSplineItem = 131;
}  // namespace

void Dxf_Vertex_Items(int& kind, int& smoothing, int& status) {
  status = 0;
  for (;;) {
    int segment = 0, more = 0;
    rdwg_next_segment_kind(segment, more);
    if (more == 0) return;
    switch (segment) {
      case kind::kArc: Dxf_Bulge_Arc(status); break;
      case kind::kWideArc: Dxf_Vertex_Boundary(status); break;
      case kind::kWideStraight: {
        int item = kWideStraightItem;
        Dxf_Face(item, status);
        break;
      }
      default:
        // A straight run always holds the segment it starts with: a reader
        // that has none to give would never move on.
        if (yv::dxfCurveRuns(kind, smoothing, status) < 2) return;
        break;
    }
    if (status != 0) return;
  }
}

void Dxf_Bspline_Items(int& kind, int& status) {
  status = 0;
  for (;;) {
    int more = 0;
    rdwg_more_fit_vertices(more);
    if (more == 0) return;
    int smoothing = 0;
    if (yv::dxfCurveRuns(kind, smoothing, status) < 2 || status != 0) return;
  }
}

void Dxf_Vertex_Boundary(int& status) {
  status = 0;
  int more = 0;
  rdwg_get_bulge_arc(more);
  rdwg_wide_arc_outline();
  // With fill mode off the outline is drawn as its lines and arcs.
  int mode = 1, lineFlag = Dxf_Import_State.fillMode == 0 ? 1 : 0;
  Dxf_Boundary_Plane(status, mode, lineFlag);
}

void Dxf_Face_Items() {
  for (;;) {
    int more = 0;
    rdwg_next_wide_segment(more);
    if (more == 0) return;
    int item = kWideSplineItem, status = 0;
    Dxf_Face(item, status);
    if (status != 0) return;
  }
}
