/*
 * Shared steps for reading a polyline's vertices: walking the entity list, taking and storing
 * points, moving them to world coordinates and settling the width. They work on the import's
 * global records, so the order of calls matters.
 */
#include <cmath>

#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/ocs_geometry.h"
#include "exchange/polyline_state.h"
#include "exchange/polyline_readers.h"

namespace {
constexpr double kSame = 1e-10;
}  // namespace

bool rdwg_vertex_in_hand() {
  const adenhd* h = rdwg_entity_header();
  return h && h->enttype == AD_ENT_VERTEX;
}

// Returns 1 for a VERTEX, 2 for the SEQEND and 0 otherwise. The step overwrites the current header
// and record in place, so values of the POLYLINE itself must be taken before it.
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

void rdwg_vertex_point(double (&p)[3]) {
  const adEntityRecord* r = rdwg_entity_record();
  const double* base = Rdwg_Current_Item.base;
  p[0] = r->pt[0].x - base[0];
  p[1] = r->pt[0].y - base[1];
  p[2] = r->pt[0].z - base[2];
}

void rdwg_vertices_to_world() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (!w.extrusion) return;
  double alpha = 0, beta = 0;
  dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
  // Tested again because the angle call clears extrusion when the system is the world's. Otherwise
  // it stays set, and a second call would transform the stored points twice.
  if (!w.extrusion) return;
  for (int i = 0; i < Rdwg_Vertices.count; ++i) {
    Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
    double p[3] = {v.x, v.y, v.z};
    dwg_ocs_to_wcs(w.direction, p);
    v.x = p[0];
    v.y = p[1];
    v.z = p[2];
  }
}

// Needs the start width in base[3] already. With zero width after release code 6, -4 becomes -1
// and realWidth is cleared, as it is for positive weights; other values leave both as they were.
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
  // countReported is carried over the reset, so it holds across polylines.
  const int reported = Rdwg_Polyline.countReported;
  Rdwg_Polyline = {};
  Rdwg_Polyline.countReported = reported;
}

int rdwg_vertices_append(const Rdwg_Vertex& v) {
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  // Room is made before the write; on failure the array's count stays unchanged and 0 is returned.
  if (!rdwg_vertices_grow()) return 0;
  a.entries[static_cast<std::size_t>(a.count)] = v;
  ++a.count;
  return 1;
}
