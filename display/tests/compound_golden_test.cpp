// One solid of each generator family drawn by the plane drawer in an
// isometric 3D view onto a memory window, compared with reference pictures
// (YV_UPDATE_REFERENCES=1 writes them anew).
#include <string>

#include "display/tests/compound_golden_scenes.h"
#include "graphics/tests/device_fixture.h"

namespace {

class CompoundGolden : public devicetest::DeviceTest {};

TEST_F(CompoundGolden, EachFamilyInAnIsometricView) {
  const char* pictures[] = {"compound_straight_sided.png", "compound_revolution.png",
                            "compound_cylinder_cone.png",  "compound_sphere_torus.png",
                            "compound_swept.png",          "compound_ruled.png"};
  for (int family = 0; family < 6; ++family) {
    SCOPED_TRACE(pictures[family]);
    start(320, 200, 1280);
    compoundgolden::familyInIsometricView(family, 320, 200);
    for (int pen = 1; pen <= 7; ++pen) set_pen_rgb_bytes(pen, 255, 255, 255);
    compoundgolden::drawPlanes();
    flush_polyline();
    EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/" + pictures[family]), "");
  }
}

}  // namespace
