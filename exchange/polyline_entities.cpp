#include <cmath>

#include "exchange/declared_counts.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/reader_frame.h"

namespace {
constexpr double kSame = 1e-10;
}  // namespace

bool rdwg_vertex_in_hand() {
  const adenhd* h = rdwg_entity_header();
  return h && h->enttype == AD_ENT_VERTEX;
}

int rdwg_next_polyline_entity() {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  adenhd* h = rdwg_entity_header();
  adEntityRecord* r = rdwg_entity_record();
  if (!h || !r || !t.list || !adEntListNext(t.list, h, r)) return 0;
  if (h->enttype == AD_ENT_VERTEX) return 1;
  if (h->enttype == AD_ENT_SEQEND) return 2;
  // A damaged polyline without its SEQEND: the entity that came is the
  // walk's next.
  t.readNeeded = 0;
  return 0;
}

bool rdwg_same_xyz(const double* a, const double* b) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(a[i] - b[i]) > kSame) return false;
  return true;
}

void rdwg_vertex_point(double (&p)[3]) { yv::frame::takePoint(rdwg_entity_record()->pt[0], p); }

void rdwg_vertices_to_world() {
  if (!Rdwg_Entity_Words.extrusion) return;
  yv::frame::ocsAngles();
  for (int i = 0; i < Rdwg_Vertices.count; ++i)
    yv::frame::vertexToWorld(Rdwg_Vertices.entries[static_cast<std::size_t>(i)]);
}

int rdwg_vertices_for_run(const char* kind, long declared, long held, int spare, int& error) {
  rdwg_check_declared_count(kind, declared, held);
  if (held == 0) return 0;
  if (!rdwg_vertices_alloc(static_cast<int>(held) + spare)) {
    error = 1;
    return 0;
  }
  return 1;
}

void rdwg_lineweight_rule() {
  constexpr int kNone = -4, kByLayer = -1;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  int& lineweight = Rdwg_Entity_Words.lineweight;
  if (c.base[3] > 0) c.realWidth = 1;
  if (Dwg_Header_State.releaseCode <= 6 || c.base[3] != 0) return;
  if (lineweight == kNone || lineweight == kByLayer) {
    lineweight = kByLayer;
    c.realWidth = 0;
  } else if (lineweight > 0) {
    c.realWidth = 0;
  }
}

void rdwg_polyline_state_clear() {
  const int reported = Rdwg_Polyline.countReported;
  Rdwg_Polyline = {};
  Rdwg_Polyline.countReported = reported;
}

int rdwg_vertices_append(const Rdwg_Vertex& v) {
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  if (!rdwg_vertices_grow()) return 0;
  a.entries[static_cast<std::size_t>(a.count)] = v;
  ++a.count;
  return 1;
}
