/*
 * Turns the LWPOLYLINE in hand into the shared vertex array Rdwg_Vertices and the flags and widths
 * of Rdwg_Polyline. The reader resets that state before it fills it, since takeVertices and
 * closeVertices take the flags from there and not as arguments. Coordinates stay relative to
 * Rdwg_Current_Item.base until rdwg_vertices_to_world, the last step. The result is 2 when the
 * entity yields nothing, otherwise the shape code, which is 0 when no outline was made.
 */
#include <algorithm>
#include <cmath>

#include "exchange/curve_readers.h"
#include "exchange/declared_counts.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/width_outlines.h"

namespace {

constexpr int kSkip = 2;
constexpr double kWidthsAlike = 0.01;
constexpr double kFirstSmallest = 10000;

void takeVertices(const pl::adLwplineRun& run, double z) {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  const double* base = Rdwg_Current_Item.base;
  const bool bulges = run.flags & pl::AD_LWPLINE_BULGES;
  const bool widths = run.flags & pl::AD_LWPLINE_WIDTHS;
  double smallest = kFirstSmallest, largest = 0;
  const int n = static_cast<int>(run.vertices.size());
  for (int i = 0; i < n; ++i) {
    const pl::adLwplineVertex& in = run.vertices[static_cast<std::size_t>(i)];
    Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
    v = {in.x - base[0], in.y - base[1], z, bulges ? in.bulge : 0, 0, 0};
    if (i > 0) {
      Rdwg_Vertex& before = Rdwg_Vertices.entries[static_cast<std::size_t>(i - 1)];
      const double a[3] = {before.x, before.y, before.z}, b[3] = {v.x, v.y, v.z};
      // A segment between coinciding vertices has no length, so it cannot be an arc and its bulge
      // is dropped.
      if (rdwg_same_xyz(a, b)) before.bulge = 0;
    }
    if (widths) {
      v.startWidth = in.startwidth;
      v.endWidth = in.endwidth;
      smallest = std::min({smallest, v.startWidth, v.endWidth});
      largest = std::max({largest, v.startWidth, v.endWidth});
    }
  }
  Rdwg_Vertices.count = n;
  // The only segment of two vertices starts at the first one, so the widths of the second are not
  // used.
  if (n == 2) {
    s.singleWidths[0] =
        s.constantWidth ? Rdwg_Current_Item.base[3] : Rdwg_Vertices.entries[0].startWidth;
    s.singleWidths[1] =
        s.constantWidth ? Rdwg_Current_Item.base[3] : Rdwg_Vertices.entries[0].endWidth;
  }
  // Without tapering, base[3] keeps the constant width set by the reader, or the 0 of the reset.
  if (!s.tapering) return;
  // Widths that hardly differ make a constant-width polyline of the
  // smallest of them.
  Rdwg_Current_Item.base[3] = smallest;
  // Widths from 0.500 to 0.505 differ by 0.005 and become a constant 0.500; widths from 0.2 to 0.5
  // stay tapering.
  if (largest - smallest < kWidthsAlike) {
    s.tapering = 0;
    s.constantWidth = 1;
  }
}

// A closed polyline ends on its first vertex; the last vertex starts no
// segment, so its bulge is 0.
void closeVertices() {
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  if (a.count == 0) return;
  // A closed square of four vertices gets a fifth entry, a copy of the first. The fourth keeps its
  // bulge, because it starts the closing segment.
  const Rdwg_Vertex first = a.entries[0];
  const Rdwg_Vertex& last = a.entries[static_cast<std::size_t>(a.count - 1)];
  const double p[3] = {first.x, first.y, first.z}, q[3] = {last.x, last.y, last.z};
  if (Rdwg_Polyline.closed && !rdwg_same_xyz(p, q)) {
    a.entries[static_cast<std::size_t>(a.count)] = first;
    ++a.count;
  }
  a.entries[static_cast<std::size_t>(a.count - 1)].bulge = 0;
}

}  // namespace

// Also used by the MLINE reader, so that widths, elevation and closing of the previous entity do
// not carry over.
void rdwg_lwpolyline_reset() {
  Rdwg_Current_Item.base[3] = 0;
  Rdwg_Current_Item.realWidth = Dwg_Header_State.releaseCode > 6 ? 1 : 0;
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  s.elevation = 0;
  s.ocs = 0;
  s.donutMode = 0;
  s.constantWidth = s.tapering = s.closed = 0;
  // The segment accessors start on the new array's first vertex.
  s.segmentPosition = 0;
}

int rdwg_read_lwpolyline(int& error) {
  rdwg_reset_attrs();
  rdwg_lwpolyline_reset();
  rdwg_entity_common();
  const int paper = rdwg_in_paper_space();
  if (rdwg_entity_skipped(0) != 0) return kSkip;
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  pl::adLwplineRun run;
  if (!h || !r || !adLwplineGet(*h, *r, &run)) return kSkip;
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  s.elevation = run.elevation - Rdwg_Current_Item.base[2];
  s.closed = run.flags & pl::AD_LWPLINE_CLOSED ? 1 : 0;
  // A constant width wins over widths per vertex: tapering stays 0 even if both flags are set.
  if (run.flags & pl::AD_LWPLINE_CONSTWIDTH) {
    s.constantWidth = 1;
    Rdwg_Current_Item.base[3] = run.constwidth;
  } else {
    s.tapering = run.flags & pl::AD_LWPLINE_WIDTHS ? 1 : 0;
  }
  // The array is sized from the vertices the entity holds, not from the
  // count it declares.
  const long held = static_cast<long>(run.vertices.size());
  rdwg_check_declared_count("LWPOLYLINE", run.declaredcount, held);
  if (held == 0) return kSkip;
  // The extra entry is room for the vertex that closeVertices may append.
  if (!rdwg_vertices_alloc(static_cast<int>(held) + 1)) {
    error = 1;
    return kSkip;
  }
  takeVertices(run, s.elevation);
  rdwg_check_own_data();
  closeVertices();
  rdwg_lineweight_rule();
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
  // With UseSpecPolyWidths on: a disc or ring (30), or one trace (38).
  int shape = rdwg_donut_outline(s.closed, Rdwg_Vertices.count);
  // Tried only when no disc or ring was found, so an entity gets at most one outline.
  if (shape == 0) shape = rdwg_single_wide_segment(s.closed, Rdwg_Vertices.count, s.singleWidths);
  rdwg_vertices_to_world();
  return shape;
}
