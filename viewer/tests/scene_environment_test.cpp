// The environment and the photo backdrop: the scenery keys with their ranges
// and defaults, the pictures and lists made, released and made again as the
// scenery is switched, the rotation steps, the matrix that flattens the
// scene onto the ground towards the light, and the photo's quad.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/image_files.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

// Pictures become textures and scenery becomes display lists, both of which need a GL context, so
// a window is opened before each test.
class EnvironmentTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 32, glut::kDisplayMode), 1);
  }
  void TearDown() override {
    // The seam is a member of this fixture, so the global pointer must be cleared before the
    // object goes away.
    glutSeam() = nullptr;
    test::SceneTest::TearDown();
  }
  // Reads the keys as they stand at the call, so a test sets them first. The test's folder is
  // given as the resource folder, which lets picture keys hold bare file names.
  std::unique_ptr<CEnvironment> environment() {
    auto made = std::make_unique<CEnvironment>("SCENE3D", nullptr);
    made->profile().setup("", ini_, folder_ + "/", "");
    made->load("");
    return made;
  }
  // A small 24-bit picture for the scenery.
  void writePicture(const std::string& name) {
    // BMP rows are padded to a multiple of 4 bytes: two pixels take 6 bytes, padded to 8, and two
    // rows make the 16 bytes given here.
    test::writeBytes(path(name), test::bmpBytes({2, 2, 24, 0, false, {}, test::Bytes(16, 128)}));
  }
  // GL returns the matrix by columns, so the translation is in elements 12 to 14.
  static std::array<float, 16> modelView() {
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
  }
  test::COffscreenGlut seam_;
};

TEST_F(EnvironmentTest, SceneryKeysOutsideTheirRangeTakeTheDefault) {
  struct Case {
    const char* key;
    const char* value;
    // A pointer to the member lets one loop check different keys.
    double EnvironmentKeys::*field;
    double expected;
  } cases[] = {
      {"sky_wall_radius", "100", &EnvironmentKeys::skyWallRadius, 300},
      {"sky_wall_radius", "2000", &EnvironmentKeys::skyWallRadius, 300},
      {"sky_wall_radius", "150", &EnvironmentKeys::skyWallRadius, 150},
      {"sky_wall_radius", "", &EnvironmentKeys::skyWallRadius, 300},
      {"sky_wall_height", "500", &EnvironmentKeys::skyWallHeight, 500},
      {"sky_wall_height", "49", &EnvironmentKeys::skyWallHeight, 200},
      {"ground_mat_num", "0", &EnvironmentKeys::groundRepeats, 2},
      {"ground_mat_num", "7.5", &EnvironmentKeys::groundRepeats, 7.5},
      {"sky_wall_image_num", "60", &EnvironmentKeys::skyWallRepeats, 2},
      {"sky_wall_image_num", "50", &EnvironmentKeys::skyWallRepeats, 50},
      {"sky_cover_num", "101", &EnvironmentKeys::skyCoverRepeats, 1},
      {"sky_cover_num", "3", &EnvironmentKeys::skyCoverRepeats, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    set("SCENE3D", c.key, c.value);
    // A value out of range is replaced by the default, not moved to the nearest limit: a radius of
    // 2000 gives 300. A new environment is made for each row, so nothing read for an earlier row
    // is left in it.
    EXPECT_EQ(environment()->keys().*c.field, c.expected);
  }
  set("SKY_BACKGROUND", "sky_a_colour", "10, 20, 300");
  set("SYSTEM", "background_color", "0.25, 0.5, 0.75");
  const auto scene = environment();
  EXPECT_EQ(scene->keys().skyA[1], 20);
  // Colour parts are judged one by one: 300 becomes 0 while the 20 beside it is kept.
  EXPECT_EQ(scene->keys().skyA[2], 0);  // outside 0..255
  EXPECT_EQ(scene->backgroundColour().blue, 0.75);
  EXPECT_EQ(scene->backgroundColour().alpha, 1.0);
  EXPECT_FALSE(scene->isEnabled());
  // As plane coefficients these say 400 * z = 0, the ground at height zero.
  const float plane[4] = {0, 0, 400, 0};
  EXPECT_TRUE(std::equal(plane, plane + 4, scene->groundPlane()));
}

TEST_F(EnvironmentTest, SwitchingTheSceneryReleasesAndRemakesItsPicturesAndLists) {
  writePicture("ground.bmp");
  writePicture("wall.bmp");
  set("SCENE3D", "auto_texture", "1");
  set("SCENE3D", "img_ground", "ground.bmp");
  set("SCENE3D", "img_sky_wall", "wall.bmp");
  set("SCENE3D", "img_sky_cover", "missing.bmp");
  auto scene = environment();
  ASSERT_TRUE(scene->isEnabled());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(scene->loadResources());
  scene->buildDisplayLists(true);
  auto lists = scene->listIds();
  for (int id : lists) EXPECT_NE(id, -1);
  EXPECT_NE(scene->image(0), nullptr);
  EXPECT_NE(scene->image(1), nullptr);
  EXPECT_EQ(scene->image(2), nullptr);  // the missing picture leaves its slot empty
  // The texture name is noted while the picture exists; after switching off, image(0) is null and
  // the name could not be asked for.
  const GLuint groundTexture = static_cast<GLuint>(scene->image(0)->textureId());
  EXPECT_TRUE(glIsTexture(groundTexture));

  scene->setEnabled(false);
  lists = scene->listIds();
  // Lists 3, 4 and 5 go with the scenery and the others outlive it, so switching off must not
  // clear the whole array.
  for (int k : {3, 4, 5}) EXPECT_EQ(lists[static_cast<std::size_t>(k)], -1) << k;
  for (int k : {0, 1, 2, 6}) EXPECT_NE(lists[static_cast<std::size_t>(k)], -1) << k;
  EXPECT_EQ(scene->image(0), nullptr);
  // Dropping the picture object is not enough; its texture must be deleted in GL as well.
  EXPECT_FALSE(glIsTexture(groundTexture));

  set("SCENE3D", "sky_wall_radius", "400");  // a new choice's keys are read again
  // Switching on is enough to bring back both pictures and lists, with no separate call to
  // loadResources() or buildDisplayLists().
  scene->setEnabled(true);
  ::testing::internal::GetCapturedStderr();
  for (int id : scene->listIds()) EXPECT_NE(id, -1);
  EXPECT_NE(scene->image(0), nullptr);
  EXPECT_EQ(scene->keys().skyWallRadius, 400);

  // Unlike switching off, this gives up every list, including those that do not belong to the
  // scenery.
  scene->releaseGL();
  for (int id : scene->listIds()) EXPECT_EQ(id, -1);
  EXPECT_EQ(scene->image(1), nullptr);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(EnvironmentTest, RotationStepsTurnByTheChosenAnglesAboutTheChosenAxes) {
  auto scene = environment();
  scene->spin(20);   // rotation 0
  scene->tilt(-45);  // rotation 1, at most 30 a step
  EXPECT_EQ(scene->rotation(1), -30);
  struct Step {
    double angle;
    double x, y, z;
  };
  // The nine numbers are three factors, three angle choices and three axis choices, one of each
  // per step. A factor of 0 skips its step. Angle choice 3 takes rotation 0 and 2 takes rotation
  // 1; axis 1 is x, 2 is y, and 3 or 7 is z. In the third row the first step has factor -1, angle
  // 3 and axis 2, which is -20 about y; the middle one is skipped, and the last is -30 about z.
  struct Case {
    std::array<int, 9> arguments;
    std::vector<Step> expected;
  } cases[] = {
      {{1, 0, 0, 2, 0, 0, 1, 0, 0}, {{-30, 1, 0, 0}}},
      {{1, 2, 0, 3, 1, 0, 3, 2, 0}, {{20, 0, 0, 1}, {0, 0, 2, 0}}},
      {{-1, 0, 1, 3, 0, 2, 2, 0, 7}, {{-20, 0, 1, 0}, {-30, 0, 0, 1}}},
      {{0, 0, 0, 2, 2, 2, 1, 1, 1}, {}},
  };
  for (const Case& c : cases) {
    const auto& a = c.arguments;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The expected matrix is built by GL in the same order of steps, since rotations about
    // different axes do not commute. Identity is loaded again before the call under test so that
    // both start alike.
    for (const Step& s : c.expected) glRotated(s.angle, s.x, s.y, s.z);
    const auto expected = modelView();
    glLoadIdentity();
    scene->applyRotationSteps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    const auto got = modelView();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], expected[i], 1e-5) << i;
  }
}

TEST_F(EnvironmentTest, TheGroundShadowMatrixFlattensPointsTowardsTheLight) {
  auto scene = environment();
  const Vector3 lights[] = {{0, 0, 1}, {10, 10, 50}, {-3, 4, 2}};
  const std::array<double, 3> points[] = {{0, 0, 0}, {1, 2, 3}, {-5, 7, 10}};
  for (const Vector3& light : lights) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The light is used as a direction, so shadows are parallel. The point (1, 2, 3) under light
    // (10, 10, 50) moves by -3 / 50 = -0.06 of the light vector and lands at (0.4, 1.4, 0). A
    // point already on the ground stays put.
    scene->applyGroundShadowMatrix(light);
    const auto m = modelView();
    for (const auto& p : points) {
      double out[4];
      for (int i = 0; i < 4; ++i)
        out[i] = m[i] * p[0] + m[4 + i] * p[1] + m[8 + i] * p[2] + m[12 + i];
      // The matrix is projective, so the result must be divided by its fourth component before it
      // is a place.
      ASSERT_NE(out[3], 0);
      // On the ground, moved from the point along the light's direction.
      const double x = out[0] / out[3], y = out[1] / out[3], z = out[2] / out[3];
      EXPECT_NEAR(z, 0, 1e-4);
      const double along = -p[2] / light.z;
      EXPECT_NEAR(x, p[0] + along * light.x, 1e-3);
      EXPECT_NEAR(y, p[1] + along * light.y, 1e-3);
    }
  }
}

TEST(PhotoBackdropTest, ThePhotoQuadFillsTheViewForLandscapeAndPortraitPhotos) {
  // Half the height seen at distance 1 with a 45 degree field of view, about 0.414. The half sizes
  // below are multiples of it.
  const double t = std::tan(45 * test::kPiForTests / 360);
  // A landscape photo fills the height unless the window is narrower than it; then the width
  // decides: 400 x 200 in a square window gets half width t and half height t / 2. A portrait
  // photo gets half width t in both windows, and its height follows from its own aspect, 400 / 200
  // * t.
  struct Case {
    int windowWidth, windowHeight, photoWidth, photoHeight;
    double halfWidth, halfHeight;
  } cases[] = {
      {400, 300, 400, 300, t * 4 / 3, t},  // same aspect
      {800, 300, 400, 300, t * 4 / 3, t},  // a wider window
      {300, 300, 400, 200, t, t / 2},      // a narrower window
      {400, 300, 200, 400, t, 2 * t},      // portrait: beyond the view
      {200, 400, 200, 400, t, 2 * t},      // portrait in a portrait window
  };
  for (const Case& c : cases) {
    // Packs both widths into one number to tell the rows apart: window 800 with photo 400 shows as
    // 8000400.
    SCOPED_TRACE(c.windowWidth * 10000 + c.photoWidth);
    const DoublePair half = CPhotoBackdrop::photoHalfSize(45, c.windowWidth, c.windowHeight,
                                                          c.photoWidth, c.photoHeight);
    EXPECT_NEAR(half.x, c.halfWidth, 1e-9);
    EXPECT_NEAR(half.y, c.halfHeight, 1e-9);
  }
}

}  // namespace
}  // namespace vz
