// The polyline vertex array cut into what the engine's polyline converter
// takes one at a time: straight runs, bulge arcs, wide faces and wide arc
// outlines.
#include "exchange/curve_accessors.h"
#include "exchange/import_accessors.h"
#include "exchange/polyline_state.h"
#include "exchange/wide_segments.h"

namespace {

constexpr int kMaxRunPoints = 16000;
constexpr double kWidthPresent = 1e-6;

// The last vertex is reached: the flags that go with the polyline's
// records are spent.
void clearPolylineFlags() {
  Rdwg_Entity_Words.pendingRecord = 0;
  Rdwg_Spline.converted = 0;
}

bool atLastVertex() { return Rdwg_Polyline.segmentPosition >= Rdwg_Vertices.count - 1; }

// A tapering polyline's vertex from which a wide segment starts.
bool startsTaperedSegment(const Rdwg_Vertex& v) {
  return Rdwg_Polyline.tapering && (v.startWidth >= kWidthPresent || v.endWidth >= kWidthPresent);
}

}  // namespace

void rdwg_next_segment_kind(int& kind, int& more) {
  kind = 0;
  if (atLastVertex()) {
    more = 0;
    clearPolylineFlags();
    return;
  }
  more = 1;
  const int p = Rdwg_Polyline.segmentPosition;
  const bool wide = yv::rdwgSegmentIsWide(p);
  if (yv::rdwgSegmentIsBulged(p)) {
    kind = wide ? yv::segment_kind::kWideArc : yv::segment_kind::kArc;
  } else if (wide) {
    kind = yv::segment_kind::kWideStraight;
    rdwg_wide_segment_quad(Rdwg_Polyline.constantWidth);
  } else {
    kind = yv::segment_kind::kStraightRun;
  }
}

void rdwg_get_straight_run(double (&rotation)[3], std::vector<double>& points,
                           std::vector<int>& point_flags, int& count, int& layer, int& pen,
                           int& style, int& width, double& default_width, int& more, int& spare,
                           int& pending, int& spare2) {
  for (int i = 0; i < 3; ++i) rotation[i] = Rdwg_Entity_Words.angles[i];
  points.clear();
  point_flags.clear();
  count = 0;
  spare = spare2 = 0;
  const int last = Rdwg_Vertices.count - 1;
  int p = Rdwg_Polyline.segmentPosition;
  // The vertex that starts an arc or a tapered face ends the run; the
  // position stays on it so that the next segment starts there.
  for (; p <= last; ++p) {
    const Rdwg_Vertex& v = Rdwg_Vertices.entries[p];
    points.insert(points.end(), {v.x, v.y, v.z});
    point_flags.push_back(0);
    ++count;
    const bool stopsRun = p > Rdwg_Polyline.segmentPosition &&
                          (yv::rdwgSegmentIsBulged(p) || startsTaperedSegment(v));
    if (p == last || count == kMaxRunPoints || stopsRun) break;
  }
  if (last >= 0) Rdwg_Polyline.segmentPosition = p > last ? last : p;
  rdwg_get_attrs_width(layer, pen, style, width, default_width);
  if (Rdwg_Current_Item.realWidth) width = -1;
  more = atLastVertex() ? 0 : 1;
  pending = Rdwg_Entity_Words.pendingRecord + 2 * Rdwg_Spline.converted;
  if (!more) clearPolylineFlags();
}

void rdwg_get_wide_face(int& count, int& layer, int& pen, int& style, int& width, int& more,
                        int& spare, int& pending) {
  count = Rdwg_Outputs.cornerCount;
  rdwg_get_attrs(layer, pen, style, width);
  style = 0;
  more = spare = pending = 0;
}

void rdwg_next_wide_segment(int& more) {
  if (atLastVertex()) {
    more = 0;
    clearPolylineFlags();
    return;
  }
  more = 1;
  rdwg_wide_segment_quad(0);
}

void rdwg_get_attrs_width(int& layer, int& pen, int& style, int& width, double& default_width) {
  rdwg_get_attrs(layer, pen, style, width);
  default_width = Rdwg_Current_Item.base[3];
}
