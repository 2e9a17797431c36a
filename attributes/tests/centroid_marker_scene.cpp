/*
 * Makes planes from lists of corners, draws them and marks their centroids, as the scene for a
 * picture comparison. markerScene has to run first: it clears the drawing and sets the view, the
 * pens and the layers that the drawing relies on.
 */
#include "attributes/tests/centroid_marker_scene.h"

#include <vector>

#include "attributes/surface_symbol_reports.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/pattern_fixture.h"

namespace centroidgolden {

namespace {

int point(double x, double y) {
  int n = 0;
  Store_Point(x, y, 0.0, n, 0.01);
  return n;
}

// The number is taken first, then the record is filled and put back, then the corner chain is
// written, and only then is the plane drawn.
int outlinePlane(const std::vector<std::pair<double, double>>& corners) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  Current.plane.rec.zero(0, yv::plane::kWords);
  // The extents are reset after the zeroing, which would otherwise wipe them out.
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Current.plane.rec.w[yv::plane::kKindHatch] = yv::plane::kPlain;
  Put_Plane(n);
  int node = n + Chains.planeOffset;
  // The first corner's number is kept because the outline closes on the same point. The square's
  // chain is four corners, the first again and a final 0.
  const int first = point(corners[0].first, corners[0].second);
  Append_Chain_Word(first, node);
  for (std::size_t i = 1; i < corners.size(); ++i)
    Append_Chain_Word(point(corners[i].first, corners[i].second), node);
  Append_Chain_Word(first, node);
  Append_Chain_Word(0, node);
  int status = 0;
  Draw_Plane_Entity(n, 0, status);
  return n;
}

}  // namespace

void markerScene(int width, int height) {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(width, height);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
  for (int& state : Layer_Table.state) state = 1;
}

// Split the L into its upright, area 1600 around (30, 60), and its foot, area 800 around (60, 30).
// The weighted means are 96000 / 2400 = 40 and 120000 / 2400 = 50.
void drawPlanesAndMarkers() {
  // The L's centroid lies at (40, 50), on the inner edge of its upright.
  const int l = outlinePlane({{20, 20}, {80, 20}, {80, 40}, {40, 40}, {40, 100}, {20, 100}});
  Mark_Plane_Centroid(l);
  const int square = outlinePlane({{120, 30}, {170, 30}, {170, 80}, {120, 80}});
  Mark_Plane_Centroid(square);
  Mark_Plane_Centroid(square);
}

}  // namespace centroidgolden
