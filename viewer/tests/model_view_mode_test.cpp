// The model view mode: finding its scene objects, a scene without its
// camera, MODEL0 or SCENE3D, its options and its menu commands as events.
#include "viewer/model_view_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

// Each test gets its own seam with a 32 x 24 window. The window is created here because the tests
// make drawing calls without going through the main loop, and those calls need a current GL
// context and a buffer.
class ModelViewModeTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
  }
  // The cast is unchecked, so the name must stay that of a CModelViewMode. The test that copies a
  // data model relies on the lookup going through the model passed in: the copy has a mode of its
  // own.
  CModelViewMode& mode(CDataModel& model) {
    return *static_cast<CModelViewMode*>(model.viewMode("MODEL_VIEW_MODE"));
  }
  test::COffscreenGlut seam_;
};

// No scene objects are configured here, so the mode has to supply its own camera. The expected
// values are worked out from the extent of the main model, not written as fixed numbers, so they
// follow the size of the box.
TEST_F(ModelViewModeTest, WithoutItsCameraAndEnvironmentADefaultCameraLooksAtTheModel) {
  set("SYSTEM", "background_color", "0.25, 0.5, 0.75");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  EXPECT_EQ(m.model0(), model.mainModel());
  EXPECT_EQ(m.scene(), nullptr);
  ASSERT_TRUE(m.usesDefaultCamera());
  // One line says what the scene lacks.
  const std::string text = log();
  // The second search starts 30 characters into the match. The phrase "MODEL_VIEW_MODE without"
  // begins 8 characters in, after "<Warn>: ", so the first warning cannot be found again and a hit
  // would mean a second one.
  const std::size_t line = text.find("<Warn>: MODEL_VIEW_MODE without camera '' SCENE3D: ");
  EXPECT_NE(line, std::string::npos) << text;
  EXPECT_EQ(text.find("MODEL_VIEW_MODE without", line + 30), std::string::npos) << text;
  // The built-in box fills the view from along its heading.
  const Extent& e = model.mainModel()->extent();
  ASSERT_GT(e.radius, 0);
  const CCamera& camera = *m.camera();
  // 45 * pi / 360 is half of the 45 degree field of view in radians, 22.5 degrees. The distance is
  // therefore radius / tan(22.5 degrees), about 2.41 times the radius.
  const double d = e.radius / std::tan(45.0 * M_PI / 360.0);
  EXPECT_NEAR(camera.position().x, d, 1e-9);
  EXPECT_NEAR(camera.position().y, 0, 1e-9);
  EXPECT_NEAR(camera.position().z, (e.maximum.z - e.minimum.z) / 2, 1e-9);
  // The target lies 5 units in front of the camera on the x axis, towards the model. Later tests
  // use the same distance to check that camera and target move together.
  EXPECT_NEAR(camera.target.x, d - 5, 1e-9);
  EXPECT_EQ(camera.fieldOfView, 45.0);
  const Colour4 background = m.backgroundColour();
  EXPECT_EQ(background.red, 0.25);
  EXPECT_EQ(background.blue, 0.75);
  // A frame draws through the default camera.
  m.initGLState();
  m.setWindowSize(32, 24);
  m.clearFrame();
  m.setProjection();
  m.setCamera();
  // The swap finishes the drawing and copies the buffer into frames(), so it must come before the
  // pixel is read.
  seam_.swapBuffers();
  // No model has been drawn, so the middle pixel is the clear colour: 0.25, 0.5 and 0.75 of 255
  // round to 64, 128 and 191, which is 0x40, 0x80 and 0xbf.
  EXPECT_EQ(seam_.frames().back().pixel(16, 12), 0x4080bfu);
}

// The camera is chosen by name: EYE is the second in the list, so taking the first one would fail.
// Of the three listed models SCENE3D becomes the scene, MODEL7 is the one extra model, and HOUSE
// is neither.
TEST_F(ModelViewModeTest, ItsOwnCameraSceneAndExtraModels) {
  set("MODELS", "num", "3");
  set("MODELS", "0", "SCENE3D");
  set("MODELS", "1", "MODEL7");
  set("MODELS", "2", "HOUSE");
  set("CAMERAS", "num", "2");
  set("CAMERAS", "0", "OTHER");
  set("CAMERAS", "1", "EYE");
  set("LIGHTS", "num", "1");
  set("LIGHTS", "0", "ENVLIGHT");
  set("MODEL_VIEW_MODE", "camera", "EYE");
  set("MODEL_VIEW_MODE", "projection_angle", "30");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  EXPECT_FALSE(m.usesDefaultCamera());
  EXPECT_EQ(m.camera(), model.cameras()[1]);
  EXPECT_EQ(m.camera()->fieldOfView, 30.0);
  EXPECT_EQ(m.scene(), model.models()[0]);
  ASSERT_EQ(m.extraModels().size(), 1u);
  EXPECT_EQ(m.extraModels()[0]->name(), "MODEL7");
  EXPECT_EQ(log().find("MODEL_VIEW_MODE without"), std::string::npos) << log();
}

// An empty model list leaves no extent to place the camera by, so it stays at x = 0 and looks at x
// = -5. The warning then names MODEL0 as well as SCENE3D.
TEST_F(ModelViewModeTest, WithoutMainModelTheCameraStaysAtTheOrigin) {
  const std::string list = path("anirs.kym");
  test::writeText(list, "[MODELS]\nNUM=0\n");
  CDataModel model;
  ASSERT_TRUE(build(model, list));
  CModelViewMode& m = mode(model);
  EXPECT_EQ(m.model0(), nullptr);
  EXPECT_NE(log().find("without camera '' MODEL0 SCENE3D"), std::string::npos) << log();
  EXPECT_EQ(m.camera()->position().x, 0.0);
  EXPECT_NEAR(m.camera()->target.x, -5.0, 1e-9);
}

// Only the text "1" switches an option on; "2" and the empty string count as off. A new switch can
// be covered by adding a row with its key and a getter.
TEST_F(ModelViewModeTest, OptionsAreReadAsSwitches) {
  struct Case {
    const char* key;
    bool (*value)(CModelViewMode&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointers held in
  // Case.
  const Case cases[] = {
      {"sky_background", [](CModelViewMode& m) { return m.backgroundScale().skyBackground; }},
      {"axis_state", [](CModelViewMode& m) { return m.backgroundScale().axisShown; }},
      {"ground_mesh_state", [](CModelViewMode& m) { return m.backgroundScale().groundMeshShown; }},
      {"shadow_state", [](CModelViewMode& m) { return m.floorShadow(); }},
      {"new_shadow_state", [](CModelViewMode& m) { return m.modelShadow(); }},
      {"auto_rotate", [](CModelViewMode& m) { return m.autoRotate(); }},
      {"rotate_model_only", [](CModelViewMode& m) { return m.rotateModelOnly(); }},
  };
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // "1" comes first so that the "0" after it has something to switch off. Without that order an
    // option that was never read could pass the false rows.
    for (const auto& [text, expected] :
         {std::pair{"1", true}, {"0", false}, {"2", false}, {"", false}}) {
      // The value goes into the profile of a model that is already built, so it takes effect in
      // the mode only through the readViewOptions() call that follows.
      model.getProfile()->setString("MODEL_VIEW_MODE", c.key, text);
      m.readViewOptions();
      EXPECT_EQ(c.value(m), expected) << text;
    }
  }
  // This key holds a list of numbers, not a switch, and its values are kept as they are: the 2 is
  // read back as 2.
  model.getProfile()->setString("MODEL_VIEW_MODE", "model_centralize", "1, 0, 2");
  m.readViewOptions();
  EXPECT_EQ(m.modelCentralize()[0], 1);
  EXPECT_EQ(m.modelCentralize()[2], 2);
}

// The commands toggle or reset the state one after another on a single mode, so the order of the
// rows matters. The four switches are set to "1" first, which gives the first commands something
// to turn off and the reset something to read back.
TEST_F(ModelViewModeTest, MenuCommandsAsEvents) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  for (const char* key : {"axis_state", "ground_mesh_state", "shadow_state", "sky_background"})
    model.getProfile()->setString("MODEL_VIEW_MODE", key, "1");
  m.readViewOptions();
  struct Case {
    int command;
    bool axis, mesh, back, sky, floor, shadow, rotate, modelOnly;
  };
  // Each row is the state after its command, from the row before.
  const Case cases[] = {
      {3002, false, true, true, true, true, false, false, false},
      {3003, false, false, true, true, true, false, false, false},
      {3004, false, false, false, true, true, false, false, false},
      {2017, false, false, false, false, true, false, false, false},
      {3006, false, false, false, false, false, true, false, false},  // model shadow wins
      {3005, false, false, false, false, true, false, false, false},  // floor shadow wins
      {3005, false, false, false, false, false, false, false, false},
      {3007, false, false, false, false, false, false, true, false},
      {3008, false, false, false, false, false, false, true, true},
      {3001, true, true, true, true, true, false, false, false},  // reset reads them again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    m.handleEvent(event::kMenu, 0, 0, c.command, 0, nullptr);
    const CViewOptions& o = m.backgroundScale();
    EXPECT_EQ(o.axisShown, c.axis);
    EXPECT_EQ(o.groundMeshShown, c.mesh);
    EXPECT_EQ(o.backSceneShown, c.back);
    EXPECT_EQ(o.skyBackground, c.sky);
    EXPECT_EQ(m.floorShadow(), c.floor);
    EXPECT_EQ(m.modelShadow(), c.shadow);
    EXPECT_EQ(m.autoRotate(), c.rotate);
    EXPECT_EQ(m.rotateModelOnly(), c.modelOnly);
  }
  // Home resets too: the camera comes back where it was placed, at 45 degrees.
  const Vector3 placed = m.camera()->position();
  // Angle, distance and height are all changed before Home, so that each has something to undo.
  // The angle goes from 45 to 65, which is checked first.
  m.changeProjectionAngle(20);
  m.handleEvent(event::kWheelForward, 0, 0, 0, 0, nullptr);
  m.handleEvent(event::kUp, 0, 0, 0, glut::kCtrl, nullptr);
  EXPECT_EQ(m.camera()->fieldOfView, 65.0);
  m.handleEvent(event::kHome, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(m.camera()->fieldOfView, 45.0);
  EXPECT_EQ(m.camera()->position().x, placed.x);
  EXPECT_EQ(m.camera()->position().z, placed.z);
  EXPECT_NEAR(m.camera()->target.x, placed.x - 5, 1e-9);
}

// The camera looks along -x (heading 180): forward is towards the model.
TEST_F(ModelViewModeTest, EventTableByModifiers) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  constexpr int S = glut::kShift, C = glut::kCtrl, A = glut::kAlt;
  struct Case {
    int code, modifiers;
    double x, y;
    double cameraX, cameraZ;  // the camera's movement
    double step;              // the auto-rotate step afterwards
    double lightX, lightY;    // the light offsets' movement
  };
  // Shift enlarges a movement: the wheel goes from 2 units to 20 and Ctrl+Up from 1 to 5. Forward
  // is negative because the camera looks along -x.
  const Case cases[] = {
      {event::kWheelForward, 0, 5, 5, -2, 0, 0.5, 0, 0},
      {event::kPageUp, S, 0, 0, -20, 0, 0.5, 0, 0},
      {event::kWheelBackward, S, 5, 5, 20, 0, 0.5, 0, 0},
      {event::kPageDown, C, 0, 0, 2, 0, 0.5, 0, 0},
      {event::kUp, C, 0, 0, 0, 1, 0.5, 0, 0},
      {event::kUp, S | C, 0, 0, 0, 5, 0.5, 0, 0},
      {event::kDown, C, 0, 0, 0, -1, 0.5, 0, 0},
      {event::kDown, S | C, 0, 0, 0, -5, 0.5, 0, 0},
      {event::kUp, S, 0, 0, 0, 0, 0.5, 0, 0},  // a tilt of the scene
      {event::kLeft, C, 0, 0, 0, 0, -0.5, 0, 0},
      {event::kRight, S, 0, 0, 0, 0, -0.5, 0, 0},
      {event::kRight, C, 0, 0, 0, 0, 0.5, 0, 0},
      {event::kLeftDrag, A, 10, 5, 0, 0, 0.5, 0.5, -1.0},
      {event::kLeftDrag, C, 10, 5, 0, 0, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " with " << c.modifiers);
    const Vector3 before = m.camera()->position();
    // The two offsets are copied out before the event, so that the comparison does not read values
    // the event has already changed.
    const double light[2] = {m.lightOffset()[0], m.lightOffset()[1]};
    m.handleEvent(c.code, c.x, c.y, 0, c.modifiers, nullptr);
    EXPECT_NEAR(m.camera()->position().x - before.x, c.cameraX, 1e-9);
    EXPECT_NEAR(m.camera()->position().y - before.y, 0, 1e-9);
    EXPECT_NEAR(m.camera()->position().z - before.z, c.cameraZ, 1e-9);
    // The target must move with the camera. If only the position changed, the distance of 5
    // between them would no longer hold and the view would swing or flip.
    EXPECT_NEAR(m.camera()->target.x, m.camera()->position().x - 5, 1e-9);
    EXPECT_EQ(m.autoRotateStep(), c.step);
    EXPECT_NEAR(m.lightOffset()[0] - light[0], c.lightX, 1e-9);
    EXPECT_NEAR(m.lightOffset()[1] - light[1], c.lightY, 1e-9);
  }
}

TEST_F(ModelViewModeTest, ProjectionAngleLimits) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  struct Case {
    double delta, expected;
  };
  // Each change adds to the angle left by the row before, starting at 45: 45 - 40 = 5 is held at
  // 10, 10 + 50 gives 60, and 60 + 60 = 120 is held at 110. The value 999 is no change of angle
  // but restores 45; as an ordinary change it would end at 110.
  const Case cases[] = {{-40, 10}, {-1, 10}, {50, 60}, {60, 110}, {1, 110}, {999, 45}};
  for (const Case& c : cases) {
    m.changeProjectionAngle(c.delta);
    EXPECT_EQ(m.camera()->fieldOfView, c.expected) << c.delta;
  }
}

// Settings such as the render mode are carried over by the assignment, but the objects must be
// those of the copy. A mode that kept its old pointers would still use the first model's camera
// and MODEL0.
TEST_F(ModelViewModeTest, CloneFindsTheObjectsOfItsNewOwner) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  // The state is moved away from its defaults before the copy, otherwise the checks below could
  // not tell a copied value from a fresh one.
  mode(model).handleEvent(event::kMenu, 0, 0, 3008, 0, nullptr);
  mode(model).setRenderMode(5);
  CDataModel copy;
  copy = model;
  CModelViewMode& m = mode(copy);
  EXPECT_EQ(m.model0(), copy.mainModel());
  EXPECT_TRUE(m.rotateModelOnly());
  EXPECT_EQ(m.renderMode(), 5);
  ASSERT_NE(m.camera(), nullptr);
  // The cameras are two objects with the same position, so moving one view leaves the other where
  // it is.
  EXPECT_NE(m.camera(), mode(model).camera());
  EXPECT_EQ(m.camera()->position().x, mode(model).camera()->position().x);
}

// With an environment the arrows and drags turn the mode's copy of it, which
// the whole scene is drawn at; with "rotate model only" they turn the model.
// Home brings both back to the pose the mode started with.
TEST_F(ModelViewModeTest, TurnsMoveTheSceneProxyUnlessOnlyTheModelTurns) {
  set("MODELS", "num", "2");
  set("MODELS", "0", "MODEL0");
  set("MODELS", "1", "SCENE3D");
  set("MODEL_VIEW_MODE", "horizontal_dirction", "30");
  set("MODEL_VIEW_MODE", "vertical_dirction", "10");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  // This pointer and the proxy reference below are used until the end of the test, also after
  // Home. The mode therefore has to restore the pose in the same objects and not replace them.
  CEnvironment* scene = m.sceneProxy();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene, m.scene());
  // The setting of 30 appears as an angle of 210, which is 180 more, and the rotation is its
  // negative. The vertical setting of 10 likewise becomes a rotation of -10.
  EXPECT_EQ(scene->angle(0), 210.0);
  EXPECT_EQ(scene->rotation(0), -210.0);
  EXPECT_EQ(scene->rotation(1), -10.0);
  CModel& proxy = *m.modelProxy();
  struct Case {
    int code, modifiers;
    double x, y;
    double scene0, scene1, model0, model1;  // rotations afterwards
  };
  constexpr int S = glut::kShift, C = glut::kCtrl;
  // The rotations add up from row to row, starting at -210 and -10. The first drag shows both
  // rules for drags: 50 pixels turn by 30 at most, from -219 to -189, and the vertical -4 tilts by
  // +4, from -9 to -5. With Shift a drag only spins, so the 7 has no effect.
  const Case cases[] = {
      {event::kRight, 0, 0, 0, -209, -10, 0, 0},
      {event::kLeft, S, 0, 0, -219, -10, 0, 0},
      {event::kDown, 0, 0, 0, -219, -9, 0, 0},
      {event::kLeftDrag, 0, 50, -4, -189, -5, 0, 0},  // the turn is 30, not 50
      {event::kLeftDrag, S, 5, 7, -184, -5, 0, 0},
      {event::kLeftDrag, C, 5, 7, -184, -5, 5, -7},  // Ctrl turns the model alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " with " << c.modifiers);
    m.handleEvent(c.code, c.x, c.y, 0, c.modifiers, nullptr);
    EXPECT_NEAR(scene->rotation(0), c.scene0, 1e-9);
    EXPECT_NEAR(scene->rotation(1), c.scene1, 1e-9);
    EXPECT_NEAR(proxy.rotation(0), c.model0, 1e-9);
    EXPECT_NEAR(proxy.rotation(1), c.model1, 1e-9);
  }
  m.handleEvent(event::kMenu, 0, 0, 3008, 0, nullptr);  // rotate model only
  m.handleEvent(event::kRight, 0, 0, 0, 0, nullptr);
  EXPECT_NEAR(scene->rotation(0), -184, 1e-9);
  // The proxy already stood at 5 from the Ctrl drag, so one more Right makes 6, while the scene
  // stays at -184.
  EXPECT_NEAR(proxy.rotation(0), 6, 1e-9);
  m.handleEvent(event::kHome, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(scene->rotation(0), -210.0);
  EXPECT_EQ(scene->rotation(1), -10.0);
  EXPECT_EQ(proxy.rotation(0), 0.0);
  // The data model's own environment never turns.
  EXPECT_EQ(static_cast<CEnvironment*>(m.scene())->rotation(0), 0.0);
}

// The background colour is the scene proxy's; the monochrome render modes
// draw on white and give SYSTEM's colour back when they are left.
TEST_F(ModelViewModeTest, TheSceneProxyHoldsTheBackgroundColour) {
  set("MODELS", "num", "1");
  set("MODELS", "0", "SCENE3D");
  set("SYSTEM", "background_color", "0.25, 0.5, 0.75");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CModelViewMode& m = mode(model);
  ASSERT_NE(m.sceneProxy(), nullptr);
  m.setBackgroundColour(0.1, 0.2, 0.3, 1.0);
  // The new colour reaches the mode's proxy only; the environment in the data model keeps its
  // green of 0.5.
  EXPECT_EQ(m.sceneProxy()->backgroundColour().green, 0.2);
  EXPECT_EQ(static_cast<CEnvironment*>(m.scene())->backgroundColour().green, 0.5);
  m.setRenderMode(6);
  EXPECT_EQ(m.backgroundColour().red, 1.0);
  // Going from one monochrome mode straight to the other must not end the white background; only
  // leaving both does.
  m.setRenderMode(7);
  EXPECT_EQ(m.backgroundColour().red, 1.0);
  m.setRenderMode(1);
  // The colour that comes back is 0.25 from SYSTEM, not the 0.1 set above: a colour set by hand
  // does not survive a monochrome mode.
  EXPECT_EQ(m.backgroundColour().red, 0.25);
  EXPECT_EQ(m.backgroundColour().alpha, 1.0);
  // A copy of the mode keeps the colour in its own proxy.
  m.setBackgroundColour(0.1, 0.2, 0.3, 1.0);
  CDataModel copy;
  copy = model;
  // The colour is set again before the copy because the render modes have replaced it. The value
  // 0.3 exists only in the proxy, so the copy must have taken it from there.
  EXPECT_EQ(mode(copy).backgroundColour().blue, 0.3);
  EXPECT_NE(mode(copy).sceneProxy(), m.sceneProxy());
}

}  // namespace
}  // namespace vz
