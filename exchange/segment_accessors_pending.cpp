#include "base/pending.h"
#include "exchange/curve_accessors.h"
#include "exchange/import_accessors.h"

void rdwg_next_segment_kind(int& kind, int& more) {
  YV_PENDING();
  kind = 0;
  more = 0;
}
void rdwg_get_straight_run(double (&rotation)[3], std::vector<double>& points,
                           std::vector<int>& point_flags, int& count, int& layer, int& pen,
                           int& style, int& width, double& default_width, int& more, int& spare,
                           int& pending, int& spare2) {
  YV_PENDING();
  for (double& r : rotation) r = 0;
  points.clear();
  point_flags.clear();
  count = layer = pen = style = width = more = spare = pending = spare2 = 0;
  default_width = 0;
}
void rdwg_get_bulge_arc(int& more) {
  YV_PENDING();
  more = 0;
}
int rdwg_get_arc(double (&rotation)[3], double (&centre)[3], double& radius, double& start,
                 double& end, int& layer, int& pen, int& style, int& width, double& default_width,
                 int& more) {
  YV_PENDING();
  for (double& r : rotation) r = 0;
  for (double& c : centre) c = 0;
  radius = start = end = default_width = 0;
  layer = pen = style = width = more = 0;
  return 0;
}
void rdwg_get_wide_face(int& count, int& layer, int& pen, int& style, int& width, int& more,
                        int& spare, int& pending) {
  YV_PENDING();
  count = layer = pen = style = width = more = spare = pending = 0;
}
void rdwg_next_wide_segment(int& more) {
  YV_PENDING();
  more = 0;
}
void rdwg_wide_arc_outline() { YV_PENDING(); }
void rdwg_get_attrs_width(int& layer, int& pen, int& style, int& width, double& default_width) {
  YV_PENDING();
  rdwg_get_attrs(layer, pen, style, width);
  default_width = 0;
}
namespace yv {
void rdwgBulgeArc(const double (&)[3], const double (&)[3], double) { YV_PENDING(); }
}  // namespace yv
