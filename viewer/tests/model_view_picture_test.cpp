// Pictures of the model view through the program's own loop on the
// off-screen stand-in, compared with their references: the built-in box and
// a small model after turns, the wheel, Home and a display group hidden.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

class ModelViewPictureTest : public test::PictureRunTest {};

TEST_F(ModelViewPictureTest, BuiltInBoxTurnedMovedResetAndAGroupHidden) {
  test::COffscreenGlut seam;
  seam.special(glut::kKeyRight, glut::kShift)  // 1
      .special(glut::kKeyRight, glut::kShift)  // 2
      .special(glut::kKeyUp, glut::kShift)     // 3
      .wheel(1, 160, 120)                      // 4
      .special(glut::kKeyHome)                 // 5
      .key('0')                                // 6: group 0 hidden
      .key(27);
  run(seam, path("missing.y3b"));
  ASSERT_GE(seam.frames().size(), 7u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[4], reference("box_turned")), "");
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[5], reference("box_home")), "");
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[6], reference("box_group_hidden")), "");
  // Home brings the first picture back.
  EXPECT_EQ(pl::test::differingPixels(seam.frames()[0], seam.frames()[5]), 0);
}

// Two triangles upright in the plane x = 0, facing the camera: colour 2 in
// display group 1 below, colour 3 in group 2 above.
void writeSmallModel(const std::string& path) {
  test::Y3bWriter writer;
  writer.colourTable(3);
  const double rows[2][3][3] = {{{0, -1, 0}, {0, 1, 0}, {0, 0, 1}},
                                {{0, -1, 1.2}, {0, 1, 1.2}, {0, 0, 2.2}}};
  for (int k = 0; k < 2; ++k) {
    writer.ints({2 + k});
    writer.ints({0, 1 + k});
    writer.ints({1, 3, 0, 0, 0, 0});
    writer.reals({1, 0, 0});
    for (const auto& v : rows[k]) writer.reals({v[0], v[1], v[2]});
  }
  writer.save(path);
}

TEST_F(ModelViewPictureTest, SmallModelTurnedAndAGroupHidden) {
  const std::string model = path("out/small.y3b");
  std::filesystem::create_directories(path("out"));
  writeSmallModel(model);
  test::COffscreenGlut seam;
  seam.special(glut::kKeyRight, glut::kShift)
      .special(glut::kKeyDown, glut::kShift)
      .key('2')  // group 2 hidden
      .key(27);
  run(seam, model);
  ASSERT_GE(seam.frames().size(), 4u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[2], reference("small_turned")), "");
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[3], reference("small_group_hidden")),
            "");
  EXPECT_GT(pl::test::differingPixels(seam.frames()[2], seam.frames()[3]), 100);
}

// The model shadow: the box's stencil shadow volumes darken the ground
// and the box's own faces turned from the light, in General and in General
// Draft with its edges.
TEST_F(ModelViewPictureTest, BuiltInBoxCastsItsModelShadow) {
  set("MODEL_VIEW_MODE", "shadow_state", "0");
  set("MODEL_VIEW_MODE", "new_shadow_state", "1");
  test::COffscreenGlut seam;
  seam.special(glut::kKeyRight, glut::kShift)
      .special(glut::kKeyDown, glut::kShift)
      .special(glut::kKeyDown, glut::kShift)
      .menu(2121)  // General Draft
      .menu(3006)  // the model shadow off
      .key(27);
  run(seam, path("missing.y3b"));
  ASSERT_GE(seam.frames().size(), 6u);
  const auto& frames = seam.frames();
  EXPECT_EQ(pl::test::differenceFromReference(frames[3], reference("box_model_shadow")), "");
  EXPECT_EQ(pl::test::differenceFromReference(frames[4], reference("box_model_shadow_draft")), "");
  // Without the shadow the ground under the box keeps the background.
  EXPECT_GT(pl::test::differingPixels(frames[4], frames[5]), 500);
}

}  // namespace
}  // namespace vz
