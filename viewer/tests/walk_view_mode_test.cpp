// The walk view: its keys by modifiers, the status line after every event,
// the Alt-drag light offsets by heading, reset and the torch, and a scene
// without its camera or TORCH light.
#include "viewer/walk_view_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

// Drives the walk view mode of a freshly built CDataModel by calling handleEvent directly, then
// checks the camera, light offset, status text and switches it leaves behind. The fixture puts an
// offscreen GLUT and a recording application behind the global hooks, so no display is needed. A
// test changes its settings with set() before build(), and only then fetches the mode from the
// model. Expected poses come from the camera's own operations run on a copy, while light offsets
// are worked out again by formula. One mode serves a whole test, so its state carries over between
// steps unless it is reset.
constexpr double kPi = 3.14159265358979323846;

class WalkViewModeTest : public test::ViewerConfigTest {
 protected:
  // The hook gets the seam before the window is created, and a window id other than 1 ends the
  // setup before the application is installed.
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
    glutApplication() = &app_;
  }
  // The cast is unchecked and its result is dereferenced at once, so call this only after
  // build(model) has succeeded.
  CWalkViewMode& walk(CDataModel& model) {
    return *static_cast<CWalkViewMode*>(model.viewMode("WALK_VIEW_MODE"));
  }
  test::COffscreenGlut seam_;
  // Declared before app_, which takes its address. The tests build local models of their own
  // instead of this one.
  CDataModel appModel_;
  test::RecordingApp app_{&appModel_, nullptr, nullptr};
};

// The camera's pose as the test compares it.
struct Pose {
  Vector3 position;
  double heading, pitch;
};
Pose poseOf(const CCamera& camera) {
  return {camera.position(), camera.rotation(0), camera.rotation(1)};
}

TEST_F(WalkViewModeTest, KeysMoveAndTurnTheCameraByTheirModifiers) {
  // What each key does, compared with the camera's own operation.
  enum Op { kMoveX, kMoveY, kMoveZ, kSpin, kTilt };
  // For the drag row, op and amount hold only the spin; the tilt is added separately below.
  struct Case {
    int code, key, modifiers;
    Op op;
    double amount;
  };
  const int shiftCtrl = glut::kShift | glut::kCtrl;
  // Modifiers choose both the operation and its size: Up rises by 5 with Shift and Ctrl, rises by
  // 1 with Ctrl, and walks 5 with Shift or 0.5 with none. For letters the Shift flag decides, not
  // the capital: 'S' without modifiers still moves by -0.5.
  const Case cases[] = {
      {event::kUp, 0, shiftCtrl, kMoveZ, 5.0},
      {event::kUp, 0, glut::kCtrl, kMoveZ, 1.0},
      {event::kUp, 0, glut::kShift, kMoveX, 5},
      {event::kUp, 0, 0, kMoveX, 0.5},
      {event::kUp, 0, glut::kAlt, kMoveX, 0.5},
      {event::kDown, 0, shiftCtrl, kMoveZ, -5.0},
      {event::kDown, 0, glut::kCtrl, kMoveZ, -1.0},
      {event::kDown, 0, glut::kShift, kMoveX, -5},
      {event::kDown, 0, 0, kMoveX, -0.5},
      {event::kLeft, 0, shiftCtrl, kMoveY, 5.0},
      {event::kLeft, 0, glut::kCtrl, kMoveY, 0.5},
      {event::kLeft, 0, glut::kShift, kSpin, 10},
      {event::kLeft, 0, 0, kSpin, 1},
      {event::kRight, 0, shiftCtrl, kMoveY, -5.0},
      {event::kRight, 0, glut::kCtrl, kMoveY, -0.5},
      {event::kRight, 0, glut::kShift, kSpin, -10},
      {event::kRight, 0, 0, kSpin, -1},
      {event::kPageUp, 0, glut::kShift, kTilt, 5},
      {event::kPageUp, 0, glut::kCtrl, kTilt, 1},
      {event::kPageDown, 0, glut::kShift, kTilt, -5},
      {event::kPageDown, 0, 0, kTilt, -1},
      {event::kCharacter, 'W', glut::kShift, kMoveX, 10},
      {event::kCharacter, 'w', 0, kMoveX, 0.5},
      {event::kCharacter, 's', glut::kShift, kMoveX, -10},
      {event::kCharacter, 'S', 0, kMoveX, -0.5},
      {event::kCharacter, 'A', glut::kShift, kMoveY, 10},
      {event::kCharacter, 'a', 0, kMoveY, 0.5},
      {event::kCharacter, 'D', glut::kShift, kMoveY, -10},
      {event::kCharacter, 'd', glut::kCtrl, kMoveY, -0.5},
      {event::kLeftDrag, 0, 0, kSpin, -3},  // x = 3: spin (-dx), then tilt (dy)
  };
  CDataModel model;
  ASSERT_TRUE(build(model));
  CWalkViewMode& mode = walk(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " key " << c.key << " modifiers " << c.modifiers);
    // Without the reset, the moves of earlier rows would add up. The copy must be taken after it
    // and before the event, so that both cameras start from the same pose.
    mode.reset();
    CCamera expected(*mode.camera());
    switch (c.op) {
      case kMoveX: expected.moveX(c.amount); break;
      case kMoveY: expected.moveY(c.amount); break;
      case kMoveZ: expected.moveZ(c.amount); break;
      case kSpin: expected.spin(c.amount); break;
      case kTilt: expected.tilt(c.amount); break;
    }
    if (c.code == event::kLeftDrag) expected.tilt(2);
    // The drag passes dx = 3 and dy = 2, which should equal spin(-3) followed by tilt(2); key rows
    // pass zeros.
    const double dx = c.code == event::kLeftDrag ? 3 : 0, dy = c.code == event::kLeftDrag ? 2 : 0;
    mode.handleEvent(c.code, dx, dy, c.key, c.modifiers, nullptr);
    const Pose got = poseOf(*mode.camera()), want = poseOf(expected);
    EXPECT_NEAR(got.position.x, want.position.x, 1e-9);
    EXPECT_NEAR(got.position.y, want.position.y, 1e-9);
    EXPECT_NEAR(got.position.z, want.position.z, 1e-9);
    EXPECT_NEAR(got.heading, want.heading, 1e-9);
    EXPECT_NEAR(got.pitch, want.pitch, 1e-9);
  }
}

TEST_F(WalkViewModeTest, StatusShowsTheEyeInMillimetresAfterEveryEvent) {
  set("MODEL0", "scale", "2, 2, 2");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CWalkViewMode& mode = walk(model);
  const Vector3 scale = model.modelScale();
  // The expected text divides by the scale, so a zero must stop the test here.
  ASSERT_NE(scale.x, 0);
  for (int code : {event::kUp, event::kEnd, event::kTimer, event::kMenu, 9999}) {
    SCOPED_TRACE(code);
    // The marker shows that this very event wrote the status; otherwise the text of the previous
    // round could pass.
    app_.status = "unset";
    mode.handleEvent(code, 0, 0, 0, 0, nullptr);
    const Vector3& eye = mode.camera()->position();
    char want[128];
    // Scene coordinates divided by the model scale, rounded to whole numbers and padded to six
    // characters: 1600.4 becomes two spaces and 1600.
    std::snprintf(want, sizeof want, "eyes position(MM): x(%6.0lf), y(%6.0lf), h(%6.0lf)",
                  eye.x / scale.x, eye.y / scale.y, eye.z / scale.z);
    EXPECT_EQ(app_.status, want);
  }
}

TEST_F(WalkViewModeTest, AltDragMovesTheLightByTheWalkingDirection) {
  struct Case {
    Vector3 position, target;
    double heading;
  };
  // The heading is the angle of target minus position in the xy plane: (1,1) to (4,4) gives (3,3),
  // so a quarter of pi. A vertical view has no direction in that plane and counts as 0.
  const Case cases[] = {
      {{0, 0, 0}, {5, 0, 0}, 0},       {{0, 0, 0}, {0, 5, 0}, kPi / 2},
      {{0, 0, 0}, {-5, 0, 0}, kPi},    {{0, 0, 0}, {0, -5, 0}, -kPi / 2},
      {{1, 1, 0}, {4, 4, 0}, kPi / 4}, {{2, 3, 0}, {2, 3, 9}, 0},  // straight up
      {{2, 3, 0}, {2, 3, -9}, 0},                                  // straight down
  };
  CDataModel model;
  ASSERT_TRUE(build(model));
  CWalkViewMode& mode = walk(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    mode.camera()->setPosition(c.position);
    mode.camera()->target = c.target;
    EXPECT_NEAR(mode.heading(), c.heading, 1e-9);
    // The mode is not reset between rows, so offsets accumulate and only the change is compared.
    const double x0 = mode.lightOffset()[0], y0 = mode.lightOffset()[1];
    const double dx = 4, dy = -2;
    mode.handleEvent(event::kLeftDrag, dx, dy, 0, glut::kAlt, nullptr);
    // With heading 0, a is minus half pi, its sine -1 and its cosine 0. The drag (4, -2) then
    // changes x by 0.1 * 2 = 0.2 and y by 0.1 * 4 = 0.4.
    const double a = c.heading - kPi / 2;
    EXPECT_NEAR(mode.lightOffset()[0] - x0, 0.1 * (std::sin(a) * dy - std::cos(a) * dx), 1e-9);
    EXPECT_NEAR(mode.lightOffset()[1] - y0, 0.1 * (-std::cos(a) * dy - std::sin(a) * dx), 1e-9);
    // The camera stays where it is.
    EXPECT_EQ(mode.camera()->target.x, c.target.x);
  }
}

TEST_F(WalkViewModeTest, TheCameraStartsBesideTheModelAtMostEyeHigh) {
  set("WALK_VIEW_MODE", "projection_angle", "30");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CWalkViewMode& mode = walk(model);
  EXPECT_EQ(mode.camera()->fieldOfView, 30.0);
  // Either side of the model will do, so only the distance from x = 0 counts.
  EXPECT_GT(std::abs(mode.camera()->position().x), 0.0);
  const Vector3 s = model.modelScale();
  // Divided by the scale as in the status line; 1600 is an upper limit, not a fixed height.
  EXPECT_LE(mode.camera()->position().z / s.z, 1600.0 + 1e-9);
}

TEST_F(WalkViewModeTest, ResetAndTheTorch) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  model.readViewOptions();
  CWalkViewMode& mode = walk(model);
  ASSERT_NE(mode.torch(), nullptr);
  EXPECT_FALSE(mode.torch()->isOn());
  // Menu commands arrive in the key argument, with kMenu as the event code.
  mode.handleEvent(event::kMenu, 0, 0, 3107, 0, nullptr);
  EXPECT_TRUE(mode.torch()->isOn());
  const Vector3 start = mode.camera()->position();
  mode.handleEvent(event::kUp, 0, 0, 0, glut::kShift, nullptr);
  mode.handleEvent(event::kMenu, 0, 0, 3102, 0, nullptr);
  EXPECT_FALSE(mode.backgroundScale().axisShown);
  // Proves that the walk changed x; otherwise the comparison after Home would pass without any
  // reset.
  EXPECT_NE(mode.camera()->position().x, start.x);
  // Home: the camera back, the torch off, the options read again.
  mode.handleEvent(event::kHome, 0, 0, 0, 0, nullptr);
  EXPECT_FALSE(mode.torch()->isOn());
  EXPECT_EQ(mode.camera()->position().x, start.x);
  EXPECT_TRUE(mode.backgroundScale().axisShown);
  // Menu 3101 resets too; the shadow switches exclude each other.
  mode.handleEvent(event::kMenu, 0, 0, 3106, 0, nullptr);
  EXPECT_TRUE(mode.modelShadow());
  EXPECT_FALSE(mode.floorShadow());
  mode.handleEvent(event::kMenu, 0, 0, 3105, 0, nullptr);
  EXPECT_TRUE(mode.floorShadow());
  EXPECT_FALSE(mode.modelShadow());
  // The floor shadow is still on here, so the check below shows that the reset clears it.
  mode.handleEvent(event::kMenu, 0, 0, 3101, 0, nullptr);
  EXPECT_FALSE(mode.floorShadow());
}

TEST_F(WalkViewModeTest, WithoutCameraOrTorchTheWalkStillWorks) {
  set("LIGHTS", "num", "1");
  CDataModel model;
  ASSERT_TRUE(build(model));
  CWalkViewMode& mode = walk(model);
  EXPECT_EQ(mode.torch(), nullptr);
  EXPECT_TRUE(mode.usesDefaultCamera());
  const std::string text = log();
  EXPECT_NE(text.find("WALK_VIEW_MODE without camera '' SCENE3D"), std::string::npos) << text;
  const std::size_t torchLine = text.find("WALK_VIEW_MODE without TORCH light");
  EXPECT_NE(torchLine, std::string::npos) << text;
  // The message found above is 34 characters long, so a search from 40 on skips its own TORCH and
  // finds only a later mention.
  EXPECT_EQ(text.find("TORCH", torchLine + 40), std::string::npos) << text;
  // The torch commands do nothing; the rest works as ever.
  mode.handleEvent(event::kMenu, 0, 0, 3107, 0, nullptr);
  mode.reset();
  model.readViewOptions();
  // Taken after the reset and the reread options, so the difference below comes from the key
  // alone.
  const double x = mode.camera()->position().x;
  mode.handleEvent(event::kCharacter, 0, 0, 'w', glut::kShift, nullptr);
  EXPECT_NE(mode.camera()->position().x, x);
}

}  // namespace
}  // namespace vz
