// The marker of a plane's centroid on a memory window, compared with a
// reference picture (YV_UPDATE_REFERENCES=1 writes it anew).
#include <string>

#include "attributes/tests/centroid_marker_scene.h"
#include "graphics/tests/device_fixture.h"

namespace {

class CentroidMarkerGolden : public devicetest::DeviceTest {};

TEST_F(CentroidMarkerGolden, TheCentroidIsMarkedAndASecondMarkTakesItOff) {
  start(200, 120, 1280);
  centroidgolden::markerScene(200, 120);
  set_pen_rgb_bytes(1, 255, 255, 255);
  set_pen_rgb_bytes(2, 255, 96, 64);
  centroidgolden::drawPlanesAndMarkers();
  flush_polyline();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/centroid_markers.png"), "");
}

}  // namespace
