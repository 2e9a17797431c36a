// The spline-fit POLYLINE: its VERTEX entities into the fit-vertex array,
// handed out as the spline frame's control points or as the fitted
// vertices, or (with widths) as wide segments of the polyline vertex array.
#include <algorithm>
#include <cmath>
#include <new>

#include "base/engine_reset.h"
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/ocs_geometry.h"
#include "exchange/polyline_state.h"
#include "exchange/spline_readers.h"

YV_ENGINE_RECORD(Rdwg_Fit_Vertex_Array_Record, Rdwg_Fit_Vertices);

namespace {

constexpr int kSkipped = 2;
constexpr int kFirstStep = 32, kLastDoubling = 1024;
constexpr int kMostPoints = 16000;
constexpr int kFitted = 8, kFrame = 16;
constexpr int kClosed = 1;
constexpr int kNoNextEntity = -5424;
constexpr double kSameWidth = 1e-10;

bool hasGroup(const adEntityRecord& r, int code) {
  return std::any_of(r.groups.begin(), r.groups.end(),
                     [code](const adGroup& g) { return g.code == code; });
}

bool closedPolyline() { return (Rdwg_Polyline.flags & kClosed) != 0 || Rdwg_Polyline.closedM; }

// Width state (frame control points are not drawn and do not count): a start width makes the polyline constant-width unless it
// tapers already; a vertex without widths, or with two that differ, turns a
// constant-width polyline into a tapering one.
void noteWidths(const Rdwg_Fit_Vertex& v) {
  Rdwg_Polyline_State_Record& p = Rdwg_Polyline;
  if (v.flags & kFrame) return;
  if (!p.tapering && v.startWidth > 0) p.constantWidth = 1;
  if (p.constantWidth &&
      ((!v.hasStartWidth && !v.hasEndWidth) || std::fabs(v.startWidth - v.endWidth) > kSameWidth)) {
    p.constantWidth = 0;
    p.tapering = 1;
  }
}

// A closed polyline ends where it started: the first fitted vertex and the
// first frame control point again at the end.
void appendClosingCopies() {
  Rdwg_Fit_Vertex_Array_Record& f = Rdwg_Fit_Vertices;
  const int count = f.count;
  for (int kind : {kFitted, kFrame}) {
    for (int i = 0; i < count; ++i) {
      if ((f.entries[static_cast<std::size_t>(i)].flags & kind) == 0) continue;
      if (!rdwg_fitverts_grow()) return;
      Rdwg_Fit_Vertex copy = f.entries[static_cast<std::size_t>(i)];
      copy.bulge = 0;
      f.entries[static_cast<std::size_t>(f.count++)] = copy;
      break;
    }
  }
}

void verticesToWorld() {
  for (int i = 0; i < Rdwg_Fit_Vertices.count; ++i) {
    Rdwg_Fit_Vertex& v = Rdwg_Fit_Vertices.entries[static_cast<std::size_t>(i)];
    double p[3]{v.x, v.y, v.z};
    dwg_ocs_to_wcs(Rdwg_Entity_Words.direction, p);
    v.x = p[0];
    v.y = p[1];
    v.z = p[2];
  }
}

// The vertex kind handed out: the frame control points when there are more
// than 4 of them and fewer than 4 fitted vertices for each.
int chosenKind() {
  int fitted = 0;
  const int frame = rdwg_count_fit_vertices(fitted);
  return frame > 4 && fitted < 4 * frame ? kFrame : kFitted;
}

}  // namespace

void rdwg_fitverts_free() {
  Rdwg_Fit_Vertices.entries.clear();
  Rdwg_Fit_Vertices.entries.shrink_to_fit();
  Rdwg_Fit_Vertices.count = 0;
  Rdwg_Fit_Vertices.growthStep = kFirstStep;
}

int rdwg_fitverts_grow() {
  Rdwg_Fit_Vertex_Array_Record& f = Rdwg_Fit_Vertices;
  try {
    if (f.entries.empty()) {
      f.entries.assign(static_cast<std::size_t>(std::max(f.growthStep, f.count + 1)), {});
      return 1;
    }
    if (f.count < static_cast<int>(f.entries.size())) return 1;
    if (f.growthStep < kLastDoubling) f.growthStep *= 2;
    f.entries.resize(f.entries.size() + static_cast<std::size_t>(f.growthStep));
    return 1;
  } catch (const std::bad_alloc&) { return 0; }
}

int rdwg_read_fit_vertex(Rdwg_Fit_Vertex& vertex, int&) {
  adenhd* h = rdwg_entity_header();
  adEntityRecord* r = rdwg_entity_record();
  if (!h || !r) return -1;
  const double* base = Rdwg_Current_Item.base;
  vertex = {};
  vertex.x = r->pt[0].x - base[0];
  vertex.y = r->pt[0].y - base[1];
  vertex.z = r->pt[0].z;
  vertex.flags = r->flag[0];
  vertex.hasStartWidth = hasGroup(*r, 40);
  vertex.hasEndWidth = hasGroup(*r, 41);
  vertex.startWidth = vertex.hasStartWidth ? r->real[0] : 0;
  vertex.endWidth = vertex.hasEndWidth ? r->real[1] : 0;
  vertex.bulge = r->real[2];
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  if (!t.list || !adEntListNext(t.list, h, r)) {
    dwg_kit_error(kNoNextEntity);
    return -1;
  }
  if (h->enttype == AD_ENT_SEQEND) return 1;
  if (h->enttype == AD_ENT_VERTEX) return 0;
  // The list has no SEQEND: the entity is the walk's again.
  t.readNeeded = 0;
  return -1;
}

int rdwg_read_splinefit(int& error) {
  rdwg_fitverts_free();
  Rdwg_Polyline.segmentPosition = 0;
  // The words a SPLINE read before leaves are not this polyline's: its
  // curve is a cubic, and its repeated points are dropped.
  Rdwg_Spline.degree = 3;
  Rdwg_Spline.keepRepeatsOnce = 0;
  const adenhd* h = rdwg_entity_header();
  if (!h || h->enttype != AD_ENT_VERTEX) return kSkipped;
  if (!rdwg_fitverts_grow()) {
    error = 1;
    return kSkipped;
  }
  for (;;) {
    Rdwg_Fit_Vertex& v =
        Rdwg_Fit_Vertices.entries[static_cast<std::size_t>(Rdwg_Fit_Vertices.count)];
    const int next = rdwg_read_fit_vertex(v, error);
    noteWidths(v);
    ++Rdwg_Fit_Vertices.count;
    if (!rdwg_fitverts_grow()) {
      error = 1;
      return kSkipped;
    }
    if (next == 1 && closedPolyline()) appendClosingCopies();
    if (next != 0) break;
  }
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  if (Rdwg_Entity_Words.extrusion) {
    verticesToWorld();
    yv::splineExtrusionAngles();
  }
  if (Rdwg_Polyline.constantWidth || Rdwg_Polyline.tapering) rdwg_fit_to_vertices();
  return 0;
}

int rdwg_count_fit_vertices(int& fit_count) {
  Rdwg_Fit_Vertex_Array_Record& f = Rdwg_Fit_Vertices;
  fit_count = 0;
  int frame = 0;
  const int from = std::max(Rdwg_Polyline.segmentPosition, 0);
  const int to = std::min(f.count, from + kMostPoints);
  for (int i = from; i < to; ++i) {
    Rdwg_Fit_Vertex& v = f.entries[static_cast<std::size_t>(i)];
    if (v.flags & kFrame) {
      ++frame;
      continue;
    }
    v.flags |= kFitted;
    ++fit_count;
  }
  return frame;
}

void rdwg_fit_to_vertices() {
  const Rdwg_Fit_Vertex_Array_Record& f = Rdwg_Fit_Vertices;
  const double defaultWidth = Rdwg_Current_Item.base[3];
  rdwg_vertices_free();
  Rdwg_Polyline.segmentPosition = 0;
  for (int i = 0; i < f.count; ++i) {
    const Rdwg_Fit_Vertex& v = f.entries[static_cast<std::size_t>(i)];
    if (v.flags & kFrame) continue;
    if (!rdwg_vertices_grow()) return;
    Rdwg_Vertex& out = Rdwg_Vertices.entries[static_cast<std::size_t>(Rdwg_Vertices.count++)];
    out = {v.x,
           v.y,
           v.z,
           0,
           v.hasStartWidth ? v.startWidth : defaultWidth,
           v.hasEndWidth ? v.endWidth : defaultWidth};
  }
  if (!closedPolyline() || Rdwg_Vertices.count < 2) return;
  const Rdwg_Vertex first = Rdwg_Vertices.entries[0];
  const Rdwg_Vertex& last =
      Rdwg_Vertices.entries[static_cast<std::size_t>(Rdwg_Vertices.count - 1)];
  if (first.x == last.x && first.y == last.y && first.z == last.z) return;
  if (!rdwg_vertices_grow()) return;
  Rdwg_Vertices.entries[static_cast<std::size_t>(Rdwg_Vertices.count++)] = first;
}

void rdwg_get_fit_points(double (&rotation)[3], std::vector<double>& points, int& count, int& layer,
                         int& pen, int& style, int& width, double& default_width, int& more,
                         int& error, int& mode) {
  for (int i = 0; i < 3; ++i) rotation[i] = Rdwg_Entity_Words.angles[i];
  points.clear();
  count = 0;
  more = 0;
  error = 0;
  const int kind = chosenKind();
  const Rdwg_Fit_Vertex_Array_Record& f = Rdwg_Fit_Vertices;
  int position = std::max(Rdwg_Polyline.segmentPosition, 0);
  int next = f.count;
  for (int i = position; i < f.count; ++i) {
    const Rdwg_Fit_Vertex& v = f.entries[static_cast<std::size_t>(i)];
    if ((v.flags & kind) == 0) continue;
    points.insert(points.end(), {v.x, v.y, v.z});
    if (++count == kMostPoints) {
      // The next curve starts where this one ends.
      next = i;
      break;
    }
  }
  Rdwg_Polyline.segmentPosition = next;
  rdwg_drop_repeats(points, count);
  rdwg_get_attrs_width(layer, pen, style, width, default_width);
  mode = kind + Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
}

void rdwg_more_fit_vertices(int& more) {
  more = Rdwg_Polyline.segmentPosition < Rdwg_Fit_Vertices.count - 1 ? 1 : 0;
}
