// The drawing part of the zoom fixture (zoom_fixture.h), kept apart from the
// display headers the drawing reset cannot be compiled with.
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"

namespace zoomtest {
void clearZoomDrawing();
void addLine(double x1, double y1, double x2, double y2);

void clearZoomDrawing() { yv::test::clearDrawingState(); }
void addLine(double x1, double y1, double x2, double y2) {
  yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
}
}  // namespace zoomtest

namespace zoomtest {
int addCircleWithExtents(double cx, double cy, double r, const double* extents, int layer);

// A circle on a layer (its layer word as the commands store it) with the
// stored extents given.
int addCircleWithExtents(double cx, double cy, double r, const double* extents, int layer) {
  const int n = yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(cx + r, cy));
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kLayer] = layer;
  Current.circle.rec.w[yv::circle::kStyle] = 0;
  yv::Extents_Block b;
  for (int i = 0; i < 6; ++i) b.v[i] = extents[i];
  Current.circle.rec.setExtents(yv::circle::kExtents, b);
  Put_Circle(n);
  return n;
}
}  // namespace zoomtest
