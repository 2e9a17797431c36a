// The photo view: its natural half sizes, its events by modifiers, the
// SCENE2D fit read only with LoadPosition and written at exit without it, a
// resize keeping the user's scaling, and Alt+Left/Right changing the angle.
#include "viewer/photo_view_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

// Exercises the photo view on a 320 x 240 off-screen window, handing events straight to the mode
// instead of playing them through the window library's loop. The fixture puts the off-screen seam
// and a recording application in the global slots, and start() then builds a data model and enters
// the photo view. Most checks compare the frustum's centre and half sizes with figures worked out
// from halfTan(), or with a copy of the camera or model moved the same way. The fit tests go
// through the profile instead: keys are set before the model is built, loadScene2D() applies them
// and saveLayout() writes them back.
constexpr double kPi = 3.14159265358979323846;

// Tangent of half the angle, which is the half size of the view at distance 1. Dividing by 360
// halves the angle and converts it to radians in one step: 45 degrees gives tan(22.5 degrees),
// about 0.4142.
double halfTan(double degrees) { return std::tan(degrees * kPi / 360.0); }

class PhotoViewModeTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    // The window must exist before a test builds its model, so a failure here ends the set-up at
    // once.
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 320, 240, glut::kDisplayMode), 1);
    glutApplication() = &app_;
  }
  CPhotoViewMode& photo(CDataModel& model) {
    // The cast is unchecked, so the model has to be built already and has to hold a CPhotoViewMode
    // under this name.
    return *static_cast<CPhotoViewMode*>(model.viewMode("PHOTO_VIEW_MODE"));
  }
  // A data model in the photo view on a 320 x 240 window.
  CPhotoViewMode& start(CDataModel& model) {
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(build(model));
    model.reshape(320, 240);
    model.readViewOptions();
    model.setViewMode("PHOTO_VIEW_MODE");
    return photo(model);
  }
  test::COffscreenGlut seam_;
  // Declared before app_, whose initialiser takes its address. The tests work on models of their
  // own; app_ serves to record the status text.
  CDataModel appModel_;
  test::RecordingApp app_{&appModel_, nullptr, nullptr};
};

TEST_F(PhotoViewModeTest, NaturalHalfSizesSpanTheShorterSide) {
  struct Case {
    int w, h;
    double fov;
    double rx, ry;
  };
  const double t45 = halfTan(45), t30 = halfTan(30);
  // The angle spans the shorter side and the longer one grows by the aspect. At 45 degrees, 320 x
  // 240 gives about 0.5523 by 0.4142, 240 x 320 swaps the two, and a square window gets the same
  // value twice.
  const Case cases[] = {
      {320, 240, 45, t45 * 320 / 240, t45},
      {240, 320, 45, t45, t45 * 320 / 240},
      {200, 200, 30, t30, t30},
  };
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    mode.camera()->fieldOfView = c.fov;
    mode.setWindowSize(c.w, c.h);
    // Read again after the angle and the window size have changed, so that the frustum's half
    // sizes checked below are the natural ones for this case.
    mode.readViewOptions();
    const DoublePair half = mode.naturalHalfSize();
    EXPECT_NEAR(half.x, c.rx, 1e-12);
    EXPECT_NEAR(half.y, c.ry, 1e-12);
    EXPECT_NEAR(mode.frustumHalfSize().x, c.rx, 1e-12);
    const FrustumRect& f = mode.photoFrustum();
    EXPECT_NEAR(f.left, -c.rx, 1e-12);
    EXPECT_NEAR(f.top, c.ry, 1e-12);
  }
}

TEST_F(PhotoViewModeTest, ArrowsByModifiersMoveTheModelOrTheFrustum) {
  // Change of the model proxy's position or of the frustum per arrow.
  struct Case {
    int code, modifiers;
    Vector3 model;            // the model proxy's move
    DoublePair half, centre;  // the frustum's changes
  };
  const int shiftCtrl = glut::kShift | glut::kCtrl;
  // Shift moves the model sideways or up and down, Alt with Up or Down moves it in depth, Ctrl
  // resizes the frustum and no modifier shifts its centre. Two modifiers together act like none.
  // Alt with Left or Right is left out because it changes the angle, which has its own test.
  const Case cases[] = {
      {event::kUp, glut::kShift, {0, 0.5, 0}, {}, {}},
      {event::kUp, glut::kCtrl, {}, {0, -0.001}, {}},
      {event::kUp, glut::kAlt, {0, 0, 0.5}, {}, {}},
      {event::kUp, 0, {}, {}, {0, -0.001}},
      {event::kUp, shiftCtrl, {}, {}, {0, -0.001}},
      {event::kDown, glut::kShift, {0, -0.5, 0}, {}, {}},
      {event::kDown, glut::kCtrl, {}, {0, 0.001}, {}},
      {event::kDown, glut::kAlt, {0, 0, -0.5}, {}, {}},
      {event::kDown, 0, {}, {}, {0, 0.001}},
      {event::kLeft, glut::kShift, {-0.5, 0, 0}, {}, {}},
      {event::kLeft, glut::kCtrl, {}, {0.001, 0}, {}},
      {event::kLeft, 0, {}, {}, {0.001, 0}},
      {event::kRight, glut::kShift, {0.5, 0, 0}, {}, {}},
      {event::kRight, glut::kCtrl, {}, {-0.001, 0}, {}},
      {event::kRight, glut::kCtrl | glut::kAlt, {}, {}, {-0.001, 0}},
  };
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  ASSERT_NE(mode.modelProxy(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " modifiers " << c.modifiers);
    // Puts the mode back for each case, so that the moves of earlier rows do not add up.
    mode.reset();
    // The expected place comes from moving a copy with the model's own move methods, so the test
    // does not assume how a move changes the position. The copy belongs to the test, hence the
    // unique_ptr.
    std::unique_ptr<CModel> copy(mode.modelProxy()->placementCopy(&model));
    CModel& expected = *copy;
    expected.moveX(c.model.x);
    expected.moveY(c.model.y);
    expected.moveZ(c.model.z);
    // Copied by value before the event. The accessors give access to the mode's live values, so
    // references would follow the change and hide it.
    const DoublePair half = mode.frustumHalfSize(), centre = mode.frustumCentre();
    mode.handleEvent(c.code, 0, 0, 0, c.modifiers, nullptr);
    EXPECT_NEAR(mode.modelProxy()->currentPosition().x, expected.currentPosition().x, 1e-12);
    EXPECT_NEAR(mode.modelProxy()->currentPosition().y, expected.currentPosition().y, 1e-12);
    EXPECT_NEAR(mode.modelProxy()->currentPosition().z, expected.currentPosition().z, 1e-12);
    EXPECT_NEAR(mode.frustumHalfSize().x, half.x + c.half.x, 1e-12);
    EXPECT_NEAR(mode.frustumHalfSize().y, half.y + c.half.y, 1e-12);
    EXPECT_NEAR(mode.frustumCentre().x, centre.x + c.centre.x, 1e-12);
    EXPECT_NEAR(mode.frustumCentre().y, centre.y + c.centre.y, 1e-12);
    // The frustum follows its centre and half sizes.
    const FrustumRect& f = mode.photoFrustum();
    EXPECT_NEAR(f.left, mode.frustumCentre().x - mode.frustumHalfSize().x, 1e-12);
    EXPECT_NEAR(f.bottom, mode.frustumCentre().y - mode.frustumHalfSize().y, 1e-12);
  }
}

TEST_F(PhotoViewModeTest, DragsAndTheWheelByModifiers) {
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  CCamera& camera = *mode.camera();
  // Wheel: forward 20 with Shift, 2 otherwise.
  for (const auto& [modifiers, step] :
       {std::pair{glut::kShift, 20.0}, {glut::kCtrl, 2.0}, {glut::kAlt, 2.0}, {0, 2.0}}) {
    for (int code : {event::kWheelForward, event::kWheelBackward}) {
      // Copied anew for each event, since the camera is not put back between them and each step
      // starts where the last one ended.
      CCamera expected(camera);
      expected.moveX(code == event::kWheelForward ? step : -step);
      mode.handleEvent(code, 0, 0, 0, modifiers, nullptr);
      EXPECT_NEAR(camera.position().x, expected.position().x, 1e-9);
    }
  }
  // Alt-drag moves the light offsets.
  mode.reset();
  // The drag's axes are crossed: the 5 adds a tenth of itself to the first offset, 10 + 0.5 =
  // 10.5, and 9.7 fits 10 less a tenth of the 3.
  mode.handleEvent(event::kLeftDrag, 3, 5, 0, glut::kAlt, nullptr);
  EXPECT_NEAR(mode.lightOffset()[0], 10.5, 1e-12);
  EXPECT_NEAR(mode.lightOffset()[1], 9.7, 1e-12);
  // Middle drag: Shift scales the frustum, anything else moves it.
  const DoublePair half = mode.frustumHalfSize();
  // One unit of drag is 0.001 of the frustum, so 10 and 20 add 0.01 and 0.02 to the half sizes.
  mode.handleEvent(event::kMiddleDrag, 10, 20, 0, glut::kShift, nullptr);
  EXPECT_NEAR(mode.frustumHalfSize().x, half.x + 0.01, 1e-12);
  EXPECT_NEAR(mode.frustumHalfSize().y, half.y + 0.02, 1e-12);
  // Ctrl with Shift counts as "anything else". The centre is compared with absolute values, which
  // holds because the reset above left it at 0 and the Shift drag did not move it.
  mode.handleEvent(event::kMiddleDrag, 10, 20, 0, glut::kCtrl | glut::kShift, nullptr);
  EXPECT_NEAR(mode.frustumCentre().x, -0.01, 1e-12);
  EXPECT_NEAR(mode.frustumCentre().y, -0.02, 1e-12);
  // Home: centre 0, half sizes natural, light back.
  mode.handleEvent(event::kHome, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(mode.frustumCentre().x, 0.0);
  EXPECT_NEAR(mode.frustumHalfSize().y, mode.naturalHalfSize().y, 1e-12);
  EXPECT_EQ(mode.lightOffset()[0], 10.0);
}

TEST_F(PhotoViewModeTest, AltLeftAndRightChangeTheAngleAndTheStatusShowsTheOldOne) {
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  // The user's own scaling: twice as wide as natural.
  mode.frustumHalfSize().x *= 2;
  // About 2.67 here, twice the window's 4:3. Changing the angle has to keep this ratio while the
  // half height follows the new angle.
  const double ratio = mode.frustumHalfSize().x / mode.frustumHalfSize().y;
  mode.handleEvent(event::kLeft, 0, 0, 0, glut::kAlt, nullptr);
  EXPECT_EQ(app_.status, "Camera projecting angle:  45.00");
  EXPECT_NEAR(mode.camera()->fieldOfView, 44.5, 1e-12);
  EXPECT_NEAR(mode.frustumHalfSize().y, halfTan(44.5), 1e-12);
  EXPECT_NEAR(mode.frustumHalfSize().x / mode.frustumHalfSize().y, ratio, 1e-12);
  // Two steps of half a degree lead from 44.5 to 45.5. The status is set before each step, so
  // after the second it still reads 45.00; End then shows the present angle.
  mode.handleEvent(event::kRight, 0, 0, 0, glut::kAlt, nullptr);
  mode.handleEvent(event::kRight, 0, 0, 0, glut::kAlt, nullptr);
  EXPECT_EQ(app_.status, "Camera projecting angle:  45.00");
  EXPECT_NEAR(mode.camera()->fieldOfView, 45.5, 1e-12);
  mode.handleEvent(event::kEnd, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(app_.status, "Camera projecting angle:  45.50");
}

TEST_F(PhotoViewModeTest, AResizeKeepsTheUsersScaling) {
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  mode.frustumHalfSize().x *= 1.5;
  mode.frustumHalfSize().y *= 0.5;
  // Doubling the width doubles the natural half width to about 1.1046, and the user's factor of
  // 1.5 makes it about 1.6569. The half height stays at half of 0.4142.
  model.reshape(640, 240);
  const DoublePair natural = mode.naturalHalfSize();
  EXPECT_NEAR(natural.x, halfTan(45) * 640 / 240, 1e-12);
  EXPECT_NEAR(mode.frustumHalfSize().x, 1.5 * natural.x, 1e-12);
  EXPECT_NEAR(mode.frustumHalfSize().y, 0.5 * natural.y, 1e-12);
  EXPECT_NEAR(mode.photoFrustum().right, 1.5 * natural.x, 1e-12);
}

// The fit's keys with the values of one test.
struct FitKey {
  const char* key;
  const char* text;
  double value;
};
// The values all differ, so two keys mixed up in reading or writing would show.
constexpr FitKey kFit[] = {
    {"CtrlBKGRotOffsetX", "1.5", 1.5},   {"CtrlBKGRotOffsetY", "2.5", 2.5},
    {"CtrlBKGRotOffsetZ", "3.5", 3.5},   {"CtrlModelRotOffsetX", "4.5", 4.5},
    {"CtrlModelRotOffsetY", "5.5", 5.5}, {"CtrlModelBKGRotOffsetZ", "6.5", 6.5},
    {"FrustumRectX", "0.7", 0.7},        {"FrustumRectY", "0.4", 0.4},
    {"FrustumCentreX", "0.125", 0.125},  {"FrustumCentreY", "-0.25", -0.25},
    {"CurCamPositionX", "100", 100},     {"CurCamPositionY", "-200", -200},
    {"CurCamPositionZ", "30", 30},       {"CurCamFocPosX", "95", 95},
    {"CurCamFocPosY", "-199", -199},     {"CurCamFocPosZ", "29", 29},
    {"CurCamDProjAngle", "38", 38},      {"LightDirX", "2.25", 2.25},
    {"LightDirY", "-3.75", -3.75},
};

TEST_F(PhotoViewModeTest, Scene2DIsReadOnceAndOnlyWithLoadPosition) {
  // Both "0" and an empty value count as not loading; of the three, only "1" applies the fit.
  for (const char* load : {"0", "", "1"}) {
    SCOPED_TRACE(load);
    set("SCENE2D", "LoadPosition", load);
    for (const FitKey& k : kFit) set("SCENE2D", k.key, k.text);
    set("SCENE2D", "RenderFloorShadow", "1");
    set("SCENE2D", "RenderModelShadow", "0");
    CDataModel model;
    CPhotoViewMode& mode = start(model);
    const DoublePair natural = mode.naturalHalfSize();
    mode.loadScene2D();
    // The scene counts as loaded even when LoadPosition kept the fit from being applied.
    EXPECT_TRUE(mode.scene2DLoaded());
    if (std::string(load) != "1") {
      EXPECT_NEAR(mode.frustumHalfSize().x, natural.x, 1e-12);
      EXPECT_EQ(mode.camera()->fieldOfView, 45.0);
      EXPECT_FALSE(mode.floorShadow());
      continue;
    }
    // With no scene proxy the CtrlBKGRotOffset keys have nothing to turn here; the exit test below
    // adds SCENE3D and checks one of them.
    EXPECT_EQ(mode.sceneProxy(), nullptr);  // the shipped scene has no SCENE3D
    EXPECT_EQ(mode.modelProxy()->rotation(0), 4.5);
    EXPECT_EQ(mode.modelProxy()->rotation(2), 6.5);
    EXPECT_EQ(mode.frustumHalfSize().x, 0.7);
    EXPECT_EQ(mode.frustumCentre().y, -0.25);
    EXPECT_EQ(mode.camera()->position().y, -200);
    EXPECT_EQ(mode.camera()->target.z, 29);
    EXPECT_EQ(mode.camera()->fieldOfView, 38);
    EXPECT_EQ(mode.lightOffset()[1], -3.75);
    EXPECT_TRUE(mode.floorShadow());
    EXPECT_FALSE(mode.modelShadow());
    EXPECT_NEAR(mode.photoFrustum().left, 0.125 - 0.7, 1e-12);
    // A later load keeps the present adjustment.
    mode.frustumCentre().x = 0.5;
    // Without the once-only rule this call would put the centre back to 0.125 and lose the
    // adjustment.
    mode.loadScene2D();
    EXPECT_EQ(mode.frustumCentre().x, 0.5);
  }
}

TEST_F(PhotoViewModeTest, ExitWritesEveryKeyButLoadPosition) {
  set("MODELS", "num", "2");
  set("MODELS", "1", "SCENE3D");
  set("SCENE2D", "LoadPosition", "1");
  for (const FitKey& k : kFit) set("SCENE2D", k.key, k.text);
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  mode.loadScene2D();
  // The working profile gets the keys; LoadPosition is never written.
  CProfile& profile = *model.getProfile();
  ASSERT_NE(mode.sceneProxy(), nullptr);
  EXPECT_EQ(mode.sceneProxy()->rotation(1), 2.5);
  // Changed after the load, so that a write of LoadPosition at exit would replace the 7 and be
  // noticed.
  profile.setString("SCENE2D", "LoadPosition", "7");
  // One value differs from what was read, which proves that the exit writes the mode's present
  // state and does not just leave the old texts standing.
  mode.frustumCentre().x = 0.375;
  model.saveLayout();
  for (const FitKey& k : kFit) {
    SCOPED_TRACE(k.key);
    // No key of the fit has the value -1, so a key that was not written cannot pass by accident.
    double value = -1;
    profile.getDouble("SCENE2D", k.key, &value);
    EXPECT_NEAR(value, std::string(k.key) == "FrustumCentreX" ? 0.375 : k.value, 1e-6);
  }
  std::string load;
  profile.getString("SCENE2D", "LoadPosition", load);
  EXPECT_EQ(load, "7");
  int floor = -1;
  profile.getInt("SCENE2D", "RenderModelShadow", &floor);
  EXPECT_EQ(floor, 0);
}

TEST_F(PhotoViewModeTest, WithoutLoadPositionTheExitStillWritesTheFit) {
  set("SCENE2D", "LoadPosition", "0");
  CDataModel model;
  // loadScene2D() is not called here: the exit has to write the fit from the state that start()
  // leaves.
  start(model);
  model.saveLayout();
  CProfile& profile = *model.getProfile();
  for (const FitKey& k : kFit) {
    SCOPED_TRACE(k.key);
    std::string text;
    profile.getString("SCENE2D", k.key, text);
    EXPECT_FALSE(text.empty());
  }
}

TEST_F(PhotoViewModeTest, InsertAndSStartAShadowPolygonAndDeleteClearsIt) {
  for (const auto& [code, key] :
       {std::pair{event::kInsert, 0}, {event::kCharacter, 'S'}, {event::kCharacter, 's'}}) {
    SCOPED_TRACE(code);
    // A new model for each key, because the event leaves the photo view for the shadow editor.
    CDataModel model;
    CPhotoViewMode& mode = start(model);
    mode.handleEvent(code, 0, 0, key, 0, nullptr);
    EXPECT_EQ((*model.currentViewMode())->name(), "SHADOW_EDIT_VIEW_MODE");
  }
  CDataModel model;
  CPhotoViewMode& mode = start(model);
  ASSERT_NE(mode.layout(), nullptr);
  mode.layout()->setPoints({{10, 10, -1}, {100, 10, -1}, {50, 90, -1}});
  mode.handleEvent(event::kDelete, 0, 0, 0, 0, nullptr);
  // Delete keeps the three points and sets them to zero instead of removing them. The count is a
  // fatal check because point(1) is read next.
  ASSERT_EQ(mode.layout()->pointCount(), 3);
  EXPECT_EQ(mode.layout()->point(1).x, 0.0);
  EXPECT_EQ((*model.currentViewMode())->name(), "PHOTO_VIEW_MODE");
  // Menu commands switch the options.
  mode.handleEvent(event::kMenu, 0, 0, 3204, 0, nullptr);
  EXPECT_TRUE(mode.floorShadow());
  mode.handleEvent(event::kMenu, 0, 0, 3205, 0, nullptr);
  EXPECT_TRUE(mode.modelShadow());
  EXPECT_FALSE(mode.floorShadow());
  // Item 3202 is a toggle, so the test compares with the state before it and not with a fixed
  // value.
  const bool axis = mode.backgroundScale().axisShown;
  mode.handleEvent(event::kMenu, 0, 0, 3202, 0, nullptr);
  EXPECT_EQ(mode.backgroundScale().axisShown, !axis);
}

}  // namespace
}  // namespace vz
