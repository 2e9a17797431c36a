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
