/*
 * Reads the MLINE in hand into the same shared vertex array and state as the LWPOLYLINE reader,
 * and begins with that reader's reset. Vertices are stored relative to the base point, a closed
 * path gets its first vertex again at the end, and rdwg_vertices_to_world comes last. The result
 * is 2 for an entity that yields nothing and 0 otherwise.
 */
#include "exchange/curve_readers.h"
#include "exchange/declared_counts.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"

namespace {
constexpr int kSkip = 2;
// Flags 3 (1 + 2) give a closed path, flags 1 an open one.
constexpr int kClosedBit = 2;
}  // namespace

// The MLINE as its centre path: the vertices of the run, without bulges
// or widths; the element and fill parameters are not translated.
int rdwg_read_mline(int& error) {
  rdwg_reset_attrs();
  rdwg_lwpolyline_reset();
  rdwg_entity_common();
  const int paper = rdwg_in_paper_space();
  if (rdwg_entity_skipped(0) != 0) return kSkip;
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  pl::adMlineRun run;
  if (!h || !r || !adMlineGet(*h, *r, &run)) return kSkip;
  Rdwg_Polyline.closed = run.flags & kClosedBit ? 1 : 0;
  const long held = static_cast<long>(run.vertices.size());
  rdwg_check_declared_count("MLINE", run.declaredcount, held);
  if (held == 0) return kSkip;
  if (!rdwg_vertices_alloc(static_cast<int>(held) + 2)) {
    error = 1;
    return kSkip;
  }
  const double* base = Rdwg_Current_Item.base;
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  // Each vertex brings its own z, so the elevation stays 0. The entries are appended at a.count,
  // which has to be 0 here.
  for (const pl::adMlineVertex& in : run.vertices)
    a.entries[static_cast<std::size_t>(a.count++)] = {
        in.point.x - base[0], in.point.y - base[1], in.point.z - base[2], 0, 0, 0};
  rdwg_check_own_data();
  const Rdwg_Vertex first = a.entries[0];
  const Rdwg_Vertex& last = a.entries[static_cast<std::size_t>(a.count - 1)];
  const double p[3] = {first.x, first.y, first.z}, q[3] = {last.x, last.y, last.z};
  if (Rdwg_Polyline.closed && !rdwg_same_xyz(p, q))
    a.entries[static_cast<std::size_t>(a.count++)] = first;
  rdwg_lineweight_rule();
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
  rdwg_vertices_to_world();
  return 0;
}
