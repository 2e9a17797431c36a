/*
 * The two entity readers here add the current entity to the untranslated count under its DXF name
 * and return 2. The accessors set each of their outputs to a neutral value, with 1 for the ellipse
 * ratio and 0 for more, so that a caller looping on more stops.
 */
#include "base/pending.h"
#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"

namespace {
int notTranslated() {
  // Without a current header the entity is still counted, under "?".
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}
}  // namespace

int rdwg_read_splinefit(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_ellipse() {
  YV_PENDING();
  return notTranslated();
}
void rdwg_get_fit_points(double (&rotation)[3], std::vector<double>& points, int& count, int& layer,
                         int& pen, int& style, int& width, double& default_width, int& more,
                         int& error, int& mode) {
  YV_PENDING();
  for (double& r : rotation) r = 0;
  points.clear();
  count = layer = pen = style = width = more = error = mode = 0;
  default_width = 0;
}
void rdwg_more_fit_vertices(int& more) {
  YV_PENDING();
  more = 0;
}
int rdwg_get_ellipse(double (&ellipse)[12], double (&rotation)[3], double& ratio, int& layer,
                     int& pen, int& style, int& width) {
  YV_PENDING();
  for (double& e : ellipse) e = 0;
  for (double& r : rotation) r = 0;
  ratio = 1;
  layer = pen = style = width = 0;
  return 0;
}
