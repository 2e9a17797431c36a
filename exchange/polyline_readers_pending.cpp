/*
 * Answers the polyline, multiline and mesh calls without reading a vertex: each exported body runs
 * YV_PENDING and gives a fixed result. The entity readers also count the entity as untranslated,
 * whereas the header and arc steps just return 2 and the mesh starts set error to 1.
 */
#include "base/pending.h"
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"

namespace {
int notTranslated() {
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}
}  // namespace

int rdwg_read_polyline(int& out) {
  YV_PENDING();
  out = 0;
  return notTranslated();
}
int rdwg_read_polyline_header() {
  YV_PENDING();
  return 2;
}
int rdwg_read_lwpolyline(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_polyline2d(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_mline(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_polyline_arc(int&) {
  YV_PENDING();
  return 2;
}
void rdwg_start_mesh(int& error) {
  YV_PENDING();
  error = 1;
}
void rdwg_start_polyface(int& error) {
  YV_PENDING();
  error = 1;
}
void rdwg_drop_repeats(std::vector<double>&, int&) { YV_PENDING(); }
void rdwg_get_polyline_points(double (&rotation)[3], std::vector<double>& points, int& count,
                              int& layer, int& pen, int& style, int& width, double& default_width,
                              int& more, int& error, int& pending) {
  YV_PENDING();
  for (double& r : rotation) r = 0;
  // An empty batch with more at 0 lets a caller that loops while more is set stop after one call.
  points.clear();
  count = layer = pen = style = width = more = error = pending = 0;
  default_width = 0;
}
