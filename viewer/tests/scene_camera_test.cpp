// Cameras: the field of view's range, the first placement that fits a
// model, turns, walking and the reset; lights: the GL state they leave.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

class SceneCameraTest : public test::SceneTest {
 protected:
  // Writes the pose into the test's INI file and loads a camera from it. The keys must be written
  // and the profile pointed at the file before load() reads them. The camera is made without a
  // data model.
  CCamera camera(const std::string& position = "", const std::string& direction = "") {
    set("EYE", "position", position);
    set("EYE", "direction", direction);
    CCamera eye("EYE", nullptr);
    eye.profile().setup("", ini_, "", "");
    eye.load("");
    return eye;
  }
  // The target must stay 5 units ahead of the eye along heading and pitch, whatever moved or
  // turned the camera. With heading 90 and pitch 0 at (10, 20, 30) it is (10, 25, 30). Passing
  // true to angle() gives radians, as std::cos and std::sin need.
  static void expectTargetAhead(const CCamera& c) {
    const double h = c.angle(0, true), p = c.angle(1, true);
    EXPECT_NEAR(c.target.x, c.position().x + 5 * std::cos(h) * std::cos(p), 1e-9);
    EXPECT_NEAR(c.target.y, c.position().y + 5 * std::sin(h) * std::cos(p), 1e-9);
    EXPECT_NEAR(c.target.z, c.position().z + 5 * std::sin(p), 1e-9);
  }
};

TEST_F(SceneCameraTest, ZoomKeepsTheFieldOfViewWithinTenToHundredTen) {
  struct Case {
    double start, delta, result;
  };
  // Sums are clamped: 45 - 50 = -5 becomes 10 and 45 + 200 = 245 becomes 110. A delta of 999 is no
  // step but a return to 45, while 998 is still added and clamped.
  const Case cases[] = {{45, 1, 46},   {110, 1, 110},  {10, -1, 10},  {60, 999, 45},
                        {45, -50, 10}, {45, 200, 110}, {20, 998, 110}};
  for (const Case& c : cases) {
    CCamera eye = camera();
    eye.fieldOfView = c.start;
    eye.zoom(c.delta);
    EXPECT_EQ(eye.fieldOfView, c.result) << c.start << " " << c.delta;
  }
}

TEST_F(SceneCameraTest, FitToModelPlacesOnlyACameraAtTheOrigin) {
  set("M", "model", "tri.y3b");
  auto model = loaded("M");
  const Extent& e = model->extent();
  // Half the 45 degree field of view in radians, hence 360 and not 180. The sphere around the
  // model then fits the view: a radius of 1 gives a distance of about 2.414.
  const double d = e.radius / std::tan(45.0 * test::kPiForTests / 360.0);
  struct Case {
    const char* position;
    const char* direction;
    Vector3 expected;
  };
  // The camera stands opposite its heading and looks back at the model.
  const Case cases[] = {{"", "", {-d, 0, 0}},
                        {"", "180, 0, 0", {d, 0, 0}},
                        {"", "90, 0, 0", {0, -d, 0}},
                        {"3, 4, 5", "90, 0, 0", {3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    CCamera eye = camera(c.position, c.direction);
    eye.fitToModel(model.get(), 0, 0, 0);
    EXPECT_NEAR(eye.position().x, c.expected.x, 1e-9);
    EXPECT_NEAR(eye.position().y, c.expected.y, 1e-6);
    EXPECT_NEAR(eye.position().z, c.expected.z, 1e-9);
    expectTargetAhead(eye);
  }
  // A height limit in model units caps the eye's height.
  set("M", "scale", "2, 0, 0");
  // The model is loaded again so that the new scale key is read; the one loaded above keeps its
  // old extent.
  auto tall = loaded("M");
  CCamera eye = camera();
  eye.fitToModel(tall.get(), 1, 0, 0);
  EXPECT_EQ(eye.position().z, 0);    // the triangle is flat: (max z - min z) / 2 = 0
  eye.fitToModel(nullptr, 0, 0, 0);  // no model: nothing moves
  EXPECT_EQ(eye.position().z, 0);
}

TEST_F(SceneCameraTest, TurnsStepAtMostTenDegreesTimesTheRangeFactor) {
  struct Case {
    double delta, factor, heading;
  };
  // The delta is limited to 10 first and then multiplied by the factor: 25 with factor 0.5 gives
  // 10 * 0.5 = 5, so 30 becomes 35. Multiplying first would give 12.5, limited to 10, and end at
  // 40.
  const Case cases[] = {{5, 1, 35}, {25, 1, 40}, {-25, 1, 20}, {4, 2, 38}, {25, 0.5, 35}};
  for (const Case& c : cases) {
    CCamera eye = camera("1, 2, 3", "30, 10, 0");
    eye.setRangeFactor(c.factor);
    eye.spin(c.delta);
    eye.tilt(c.delta);
    EXPECT_DOUBLE_EQ(eye.angle(0), c.heading) << c.delta;
    // Pitch starts at 10 and heading at 30, so equal steps keep them 20 apart.
    EXPECT_DOUBLE_EQ(eye.angle(1), c.heading - 20) << c.delta;
    expectTargetAhead(eye);
  }
  CCamera eye = camera("", "355, 0, 0");
  eye.spin(10);
  EXPECT_DOUBLE_EQ(eye.angle(0), 5);  // folded at 360
}

// moveX goes along the heading, moveY to its left and moveZ straight up. At heading 90, one unit
// of moveY therefore changes x by -1.
TEST_F(SceneCameraTest, WalkingFollowsTheHeading) {
  struct Case {
    const char* direction;
    double factor;
    int axis;  // 0 moveX, 1 moveY, 2 moveZ
    double distance;
    Vector3 moved;
  };
  // The range factor multiplies steps on the ground, so -1 with factor 3 moves by -3. It does not
  // touch moveZ: 1.5 with factor 4 still rises by 1.5, and the pitch of 30 does not bend that
  // path.
  const Case cases[] = {{"0, 0, 0", 1, 0, 2, {2, 0, 0}},    {"90, 0, 0", 1, 0, 2, {0, 2, 0}},
                        {"90, 0, 0", 3, 0, -1, {0, -3, 0}}, {"0, 0, 0", 1, 1, 2, {0, 2, 0}},
                        {"90, 0, 0", 1, 1, 1, {-1, 0, 0}},  {"90, 30, 0", 4, 2, 1.5, {0, 0, 1.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    CCamera eye = camera("10, 20, 30", c.direction);
    eye.setRangeFactor(c.factor);
    if (c.axis == 0) eye.moveX(c.distance);
    if (c.axis == 1) eye.moveY(c.distance);
    if (c.axis == 2) eye.moveZ(c.distance);
    EXPECT_NEAR(eye.position().x, 10 + c.moved.x, 1e-9);
    EXPECT_NEAR(eye.position().y, 20 + c.moved.y, 1e-9);
    EXPECT_NEAR(eye.position().z, 30 + c.moved.z, 1e-9);
    expectTargetAhead(eye);
  }
}

// Each part of the pose and perspective is changed first, so that the reset has something to undo;
// the near plane must return to 1 even though it was set directly on the field.
TEST_F(SceneCameraTest, ResetPlacementRestoresPoseAndPerspective) {
  CCamera eye = camera("1, 2, 3", "40, 5, 0");
  eye.moveX(7);
  eye.spin(9);
  eye.zoom(30);
  eye.nearPlane = 4;
  eye.resetPlacement();
  EXPECT_EQ(eye.position().x, 1);
  EXPECT_EQ(eye.position().z, 3);
  EXPECT_EQ(eye.angle(0), 40);
  EXPECT_EQ(eye.fieldOfView, 45);
  EXPECT_EQ(eye.nearPlane, 1);
  EXPECT_EQ(eye.farPlane, 90000);
  expectTargetAhead(eye);
  // A kept pose becomes the one to return to.
  eye.moveZ(10);
  // The eye stands at 3 + 10 = 13 when the pose is kept. The next step takes it to 23, and the
  // reset returns to 13, no longer to the loaded 3.
  eye.keepPlacement();
  eye.moveZ(10);
  eye.resetPlacement();
  EXPECT_EQ(eye.position().z, 13);
}

TEST_F(SceneCameraTest, CommonScaleMovesTheEyeWithinLimits) {
  struct Case {
    Vector3 factor;
    Vector3 position;
  };
  // The first factor multiplies the position by component: (1, 2, 3) becomes (2, 6, 12). The other
  // rows must leave the eye where it is: factors of zero or nearly zero, a factor that differs
  // from 1 only by 0.000001, and one as large as 20000.
  const Case cases[] = {{{2, 3, 4}, {2, 6, 12}},
                        {{0, 0, 0.000001}, {1, 2, 3}},
                        {{1, 1.000001, 1}, {1, 2, 3}},
                        {{20000, 1, 1}, {1, 2, 3}}};
  for (const Case& c : cases) {
    CCamera eye = camera("1, 2, 3", "10, 0, 0");
    eye.applyScale(c.factor);
    EXPECT_DOUBLE_EQ(eye.position().x, c.position.x);
    EXPECT_DOUBLE_EQ(eye.position().y, c.position.y);
    EXPECT_DOUBLE_EQ(eye.position().z, c.position.z);
    expectTargetAhead(eye);
    eye.resetPlacement();
    EXPECT_DOUBLE_EQ(eye.position().z, c.position.z);  // the initial pose is scaled too
  }
}

TEST_F(SceneCameraTest, CloneCopiesThePerspective) {
  CCamera eye = camera("1, 2, 3", "10, 0, 0");
  eye.zoom(20);
  eye.farPlane = 500;
  // clone() returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
  std::unique_ptr<CRenderObject> copy(eye.clone(nullptr));
  // A cast to a reference throws when the copy is of another type, which fails the test before a
  // field is read.
  const auto& other = dynamic_cast<const CCamera&>(*copy);
  // The loaded 45 plus the zoom of 20; a copy made by reading the keys again would show 45.
  EXPECT_EQ(other.fieldOfView, 65);
  EXPECT_EQ(other.farPlane, 500);
  EXPECT_EQ(other.target.x, eye.target.x);
  EXPECT_EQ(other.position().z, 3);
}

// The lights are checked by asking GL for its state, which needs a current context, so a small
// off-screen window is opened before each test.
class SceneLightTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
  }
  // GL writes one number for a cutoff or attenuation, three for a spot direction and four for a
  // colour or position. The array starts at zero, so the places GL does not write hold 0.
  static std::array<float, 4> light(GLenum light, GLenum what) {
    std::array<float, 4> value{};
    glGetLightfv(light, what, value.data());
    return value;
  }
  test::COffscreenGlut seam_;
};

TEST_F(SceneLightTest, EnvironmentLightLeavesItsLightsAndModel) {
  CEnvLight env("ENVLIGHT", nullptr);
  EXPECT_TRUE(env.load(""));
  env.applyLight();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT6));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT7));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  // The position is kept in eye space: identity model view here.
  EXPECT_EQ(light(GL_LIGHT6, GL_POSITION), (std::array<float, 4>{0.5f, 0.8660254f, 1, 0}));
  EXPECT_EQ(light(GL_LIGHT6, GL_AMBIENT), (std::array<float, 4>{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_EQ(light(GL_LIGHT6, GL_DIFFUSE), (std::array<float, 4>{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_EQ(light(GL_LIGHT6, GL_SPECULAR), (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(light(GL_LIGHT7, GL_DIFFUSE), (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(light(GL_LIGHT7, GL_SPECULAR), (std::array<float, 4>{0, 0, 0, 1}));  // default
  // Reading back the colour material settings shows that glColor drives the specular colour of
  // both faces.
  GLint value = 0;
  glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &value);
  EXPECT_EQ(value, GL_SPECULAR);
  glGetIntegerv(GL_COLOR_MATERIAL_FACE, &value);
  EXPECT_EQ(value, GL_FRONT_AND_BACK);
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &value);
  EXPECT_EQ(value, 1);
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &value);
  EXPECT_EQ(value, 1);
  // GL keeps an error until it is asked for, so one check at the end covers the calls above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneLightTest, TorchShinesFromTheCurrentCameraOnlyWhenOn) {
  test::writeText(path("vuzo3d.ini"), "");
  CDataModel model;  // its current mode has no camera before it is built
  CTorch torch("TORCH", &model);
  EXPECT_TRUE(torch.load(""));
  // Starts from a known state, so that a light found on later can only come from the torch.
  glDisable(GL_LIGHT0);
  torch.applyLight();
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));  // off: untouched
  torch.setOn(true);
  torch.applyLight();  // no camera to shine from
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));

  set("CAMERAS", "num", "1", path("vuzo3d.ini"));
  set("CAMERAS", "0", "EYE", path("vuzo3d.ini"));
  set("EYE", "position", "1, 2, 3", path("vuzo3d.ini"));
  set("MODEL_VIEW_MODE", "camera", "EYE", path("vuzo3d.ini"));
  model.setModelSection("MODEL0", "");
  // The build reads the camera list and the view mode's camera from the INI file, so the keys
  // above must be written first. The rest of the test uses the camera made here, hence the ASSERT.
  ASSERT_TRUE(model.build(folder_ + "/", path("vuzo3d.ini"), folder_ + "/", ""));
  CCamera* camera = (*model.currentViewMode())->camera();
  ASSERT_NE(camera, nullptr);
  // This torch is not loaded, so the cutoff, colours and attenuation below are the ones it has
  // without load().
  CTorch lit("TORCH", &model);
  lit.setOn(true);
  glMatrixMode(GL_MODELVIEW);
  // GL transforms a light's position by the model view matrix at the moment it is set. Starting
  // from identity lets the values read back be compared directly with the camera's world position.
  glLoadIdentity();
  lit.applyLight();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  const Vector3& eye = camera->position();
  const std::array<float, 4> position = light(GL_LIGHT0, GL_POSITION);
  EXPECT_NEAR(position[0], eye.x, 1e-4);
  EXPECT_NEAR(position[1], eye.y, 1e-4);
  EXPECT_NEAR(position[2], eye.z, 1e-4);
  // A fourth component of 1 makes this a light at a place, unlike the environment light above,
  // whose 0 makes it a direction.
  EXPECT_EQ(position[3], 1);
  const std::array<float, 4> direction = light(GL_LIGHT0, GL_SPOT_DIRECTION);
  // The spot points from the eye to the camera's target and is kept at that length, not
  // normalised.
  EXPECT_NEAR(direction[0], camera->target.x - eye.x, 1e-4);
  EXPECT_NEAR(direction[2], camera->target.z - eye.z, 1e-4);
  EXPECT_EQ(light(GL_LIGHT0, GL_SPOT_CUTOFF)[0], 35);
  EXPECT_EQ(light(GL_LIGHT0, GL_DIFFUSE), (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(light(GL_LIGHT0, GL_AMBIENT), (std::array<float, 4>{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_EQ(light(GL_LIGHT0, GL_CONSTANT_ATTENUATION)[0], 0.25f);
  EXPECT_EQ(light(GL_LIGHT0, GL_LINEAR_ATTENUATION)[0], 0.1f);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);  // the push is popped
  std::unique_ptr<CRenderObject> copy(lit.clone(&model));
  // The copy takes over the switched-on state too, not just the light's values.
  EXPECT_TRUE(dynamic_cast<CTorch&>(*copy).isOn());
  lit.setOn(false);
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));  // switched off at once
  lit.setOn(true);
  lit.resetTorch();
  EXPECT_FALSE(lit.isOn());
}

}  // namespace
}  // namespace vz
