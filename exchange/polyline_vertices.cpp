// The VERTEX entities of 2D and streamed POLYLINEs and the 2D polyline
// reader, which also reads the rest of a streamed polyline after its arcs.
#include <cmath>

#include "exchange/curve_readers.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/ocs_geometry.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/width_outlines.h"

namespace {

constexpr int kSkip = 2;
constexpr double kWidthChange = 1e-10;
constexpr int kNoVertexAfter2D = -3324;
constexpr int kNoVertexAfterStream = -24;

bool hasGroup(const adEntityRecord& r, int code) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return true;
  return false;
}

// The point, widths and bulge of the VERTEX in hand, with the width-change
// test; the flags or-ed in. A vertex without its own widths has the
// polyline's default ones.
void takeVertex(double (&vertex)[6], int& flags) {
  const adEntityRecord& r = *rdwg_entity_record();
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  double p[3];
  rdwg_vertex_point(p);
  if (!hasGroup(r, 30)) p[2] = s.elevation - Rdwg_Current_Item.base[2];
  const double start = hasGroup(r, 40) ? r.real[0] : s.startWidth;
  const double end = hasGroup(r, 41) ? r.real[1] : s.endWidth;
  const double beforeStart = vertex[4], beforeEnd = vertex[5];
  vertex[0] = p[0];
  vertex[1] = p[1];
  vertex[2] = p[2];
  vertex[4] = start;
  vertex[5] = end;
  const bool endChanged = std::fabs(end - beforeEnd) > kWidthChange;
  if (endChanged || std::fabs(start - beforeStart) > kWidthChange) s.widthChanged = 1;
  if (!s.constantWidth && endChanged) {
    Rdwg_Current_Item.base[3] = end;
    if (end > 0 || Dwg_Header_State.releaseCode > 6) Rdwg_Current_Item.realWidth = 1;
  }
  // A bulge of at most BulgeMinVal in size is a straight segment.
  const double bulge = r.real[2];
  vertex[3] = std::fabs(bulge) > Dxf_Import_Settings.bulgeMinVal ? bulge : 0;
  flags |= r.flag[0];
}

void vertexToWorld(double (&vertex)[6]) {
  if (!Rdwg_Polyline.ocs) return;
  double p[3] = {vertex[0], vertex[1], vertex[2]};
  dwg_ocs_to_wcs(Rdwg_Entity_Words.direction, p);
  vertex[0] = p[0];
  vertex[1] = p[1];
  vertex[2] = p[2];
}

// Reads the entity after the vertex: 1 when the polyline ends there.
bool endsAfterVertex(int missing_error) {
  const int next = rdwg_next_polyline_entity();
  if (next == 0) dwg_kit_error(missing_error);
  return next != 1;
}

Rdwg_Vertex asVertex(const double (&v)[6]) { return {v[0], v[1], v[2], v[3], v[4], v[5]}; }

void copyPoint(const double* from, double* to) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}

}  // namespace

int rdwg_read_polyline2d_vertex(double (&vertex)[6], int& flags, int&) {
  takeVertex(vertex, flags);
  const bool last = endsAfterVertex(kNoVertexAfter2D);
  vertexToWorld(vertex);
  if (last) Rdwg_Polyline.ocs = 0;
  return last ? 1 : 0;
}

int rdwg_read_stream_vertex(double (&vertex)[6], int& flags, int&) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  takeVertex(vertex, flags);
  int result = 0;
  if (vertex[3] != 0) {
    c.pendingArc = 1;
    result |= 2;
  }
  if (endsAfterVertex(kNoVertexAfterStream)) {
    result |= 1;
    s.seqendReached = 1;
    if (!s.closed) c.verticesPending = c.pendingArc = 0;
  }
  vertexToWorld(vertex);
  return result;
}

int rdwg_read_polyline2d(int& error) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  if (Rdwg_Entity_Words.pendingRecord) Rdwg_Entity_Words.pendingRecord = 32;
  s.donutMode = 0;
  s.segmentPosition = 0;
  rdwg_vertices_free();
  // The rest of a streamed polyline after an arc starts at the arc's end,
  // so that no gap opens between the arc and the next vertex.
  const bool continued = c.verticesPending != 0;
  c.verticesPending = c.pendingArc = 0;
  double vertex[6] = {0, 0, 0, 0, s.startWidth, s.endWidth};
  bool ok = rdwg_vertices_grow() != 0;
  if (ok && continued && s.carried) {
    copyPoint(s.carriedPoint, vertex);
    ok = rdwg_vertices_append(asVertex(vertex)) != 0;
    s.carried = 0;
  }
  // After an arc that closed the polyline only the closing point is left.
  const bool closingLeft = continued && s.closingPending;
  if (ok && closingLeft) {
    double closing[6] = {s.closing[0], s.closing[1], s.closing[2], 0, vertex[4], vertex[5]};
    ok = rdwg_vertices_append(asVertex(closing)) != 0;
    s.closingPending = 0;
  }
  const int firstIndex = Rdwg_Vertices.count;
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  bool atEnd = closingLeft;
  while (ok && !atEnd && rdwg_vertex_in_hand()) {
    int flags = 0;
    atEnd = rdwg_read_polyline2d_vertex(vertex, flags, error) == 1;
    ok = rdwg_vertices_append(asVertex(vertex)) != 0;
    if (!ok) break;
    const int i = a.count - 1;
    if (i > 0) {
      Rdwg_Vertex& before = a.entries[static_cast<std::size_t>(i - 1)];
      const double p[3] = {before.x, before.y, before.z}, q[3] = {vertex[0], vertex[1], vertex[2]};
      if (rdwg_same_xyz(p, q)) before.bulge = 0;
    }
    if (i == firstIndex) s.singleWidths[0] = vertex[4];
    if (i == firstIndex + 1) s.singleWidths[1] = vertex[5];
  }
  if (ok && s.closed && !closingLeft && a.count > 0) {
    // A streamed polyline closes on its own first vertex, not on the
    // first of its rest.
    Rdwg_Vertex first = a.entries[0];
    if (continued && s.firstKept) first = {s.first[0], s.first[1], s.first[2], 0, 0, 0};
    first.bulge = 0;
    ok = rdwg_vertices_append(first) != 0;
  }
  if (!ok) {
    error = 1;
    return kSkip;
  }
  if (a.count == 0) return kSkip;
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  // With UseSpecPolyWidths on: a disc or ring (30), or one trace (38).
  const int shape = rdwg_donut_outline(s.closed, a.count);
  return shape != 0 ? shape : rdwg_single_wide_segment(s.closed, a.count, s.singleWidths);
}

void rdwg_drop_repeats(std::vector<double>& points, int& count) {
  if (Rdwg_Spline.keepRepeatsOnce) {
    Rdwg_Spline.keepRepeatsOnce = 0;
    return;
  }
  const int n = std::min(count, static_cast<int>(points.size() / 3));
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const double* p = &points[static_cast<std::size_t>(3 * i)];
    if (kept > 0) {
      const double* q = &points[static_cast<std::size_t>(3 * (kept - 1))];
      if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) continue;
    }
    for (int k = 0; k < 3; ++k) points[static_cast<std::size_t>(3 * kept + k)] = p[k];
    ++kept;
  }
  count = kept;
  points.resize(static_cast<std::size_t>(3 * kept));
}
