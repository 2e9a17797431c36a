#include "exchange/curve_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/reader_frame.h"

namespace {
constexpr int kSkip = 2;
constexpr int kClosedBit = 2;
}  // namespace

// The MLINE as its centre path: the vertices of the run, without bulges
// or widths; the element and fill parameters are not translated.
int rdwg_read_mline(int& error) {
  int paper = 0;
  if (!yv::frame::start(paper, rdwg_lwpolyline_reset)) return kSkip;
  pl::adMlineRun run;
  if (!yv::frame::takeRun(adMlineGet, run)) return kSkip;
  Rdwg_Polyline.closed = run.flags & kClosedBit ? 1 : 0;
  const long held = static_cast<long>(run.vertices.size());
  if (!rdwg_vertices_for_run("MLINE", run.declaredcount, held, 2, error)) return kSkip;
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  for (const pl::adMlineVertex& in : run.vertices) {
    double p[3];
    yv::frame::takePoint(in.point, p);
    a.entries[static_cast<std::size_t>(a.count++)] = {p[0], p[1], p[2], 0, 0, 0};
  }
  rdwg_check_own_data();
  const Rdwg_Vertex first = a.entries[0];
  const Rdwg_Vertex& last = a.entries[static_cast<std::size_t>(a.count - 1)];
  const double p[3] = {first.x, first.y, first.z}, q[3] = {last.x, last.y, last.z};
  if (Rdwg_Polyline.closed && !rdwg_same_xyz(p, q))
    a.entries[static_cast<std::size_t>(a.count++)] = first;
  rdwg_lineweight_rule();
  yv::frame::end(paper);
  rdwg_vertices_to_world();
  return 0;
}
