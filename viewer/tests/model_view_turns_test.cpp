// The model view mode turning and tilting the model by keys and drags, the
// timer's auto-rotation and animation frames, the animation speed keys and
// the recentring command.
#include <gtest/gtest.h>

#include "viewer/model_view_mode.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

constexpr int kShift = glut::kShift, kCtrl = glut::kCtrl, kAlt = glut::kAlt;

// The tests of this class set up no SCENE3D, so arrows and drags act on the model proxy and its
// rotation can be checked directly.
class ModelViewTurnsTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
    // The triangle file has to exist before a test builds its model, since the main model and the
    // animation frames are loaded from it.
    test::writeTriangleY3b(path("m.y3b"));
  }
  CModelViewMode& mode(CDataModel& model) {
    return *static_cast<CModelViewMode*>(model.viewMode("MODEL_VIEW_MODE"));
  }
  // The key argument carries the command number for kMenu and the character for kCharacter; the
  // other events leave it at 0.
  static void send(CModelViewMode& m, int code, double x = 0, double y = 0, int key = 0,
                   int modifiers = 0) {
    m.handleEvent(code, x, y, key, modifiers, nullptr);
  }
  // MODEL0 of m.y3b and MODEL1, an animation of three frames at "time" ticks.
  bool buildAnimated(CDataModel& model, const std::string& time) {
    set("MODELS", "num", "1");
    set("MODELS", "0", "MODEL1");
    set("MODEL1", "animation", "ANIM");
    set("ANIM", "num", "3");
    // All three frames use the same file, so the tests can tell them apart only by the frame
    // number, not by their shape.
    for (const char* frame : {"0", "1", "2"}) set("ANIM", frame, "m.y3b");
    set("ANIM", "time", time);
    // The settings must be in place before this call, because the build creates MODEL1 and its
    // frames from them.
    return build(model, path("m.y3b"));
  }
  test::COffscreenGlut seam_;
};

TEST_F(ModelViewTurnsTest, KeysAndDragsTurnAndTiltTheModel) {
  struct Case {
    int code;
    double x, y;
    int modifiers;
    double spin, tilt;  // the model proxy's rotation after the event
    double autoStep;
  };
  // Every case starts from a newly built model, so no turn carries over. Drags are limited to 30
  // degrees in both directions: -40 pixels of vertical drag tilt by 30, with the sign reversed.
  // Shift drops the tilt of a drag, and Alt turns nothing.
  const Case cases[] = {
      {event::kRight, 0, 0, 0, 1, 0, 0.5},         {event::kRight, 0, 0, kShift, 10, 0, 0.5},
      {event::kLeft, 0, 0, 0, -1, 0, 0.5},         {event::kLeft, 0, 0, kCtrl, -1, 0, -0.5},
      {event::kRight, 0, 0, kCtrl, 1, 0, 0.5},     {event::kDown, 0, 0, 0, 0, 1, 0.5},
      {event::kUp, 0, 0, kShift, 0, -10, 0.5},     {event::kUp, 0, 0, kCtrl, 0, 0, 0.5},
      {event::kLeftDrag, 50, 4, 0, 30, -4, 0.5},  // a 50 pixel drag turns by 30
      {event::kLeftDrag, 5, 4, kShift, 5, 0, 0.5}, {event::kLeftDrag, -5, -40, kCtrl, -5, 30, 0.5},
      {event::kLeftDrag, 5, 4, kAlt, 0, 0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.x << " " << c.modifiers);
    CDataModel model;
    ASSERT_TRUE(build(model, path("m.y3b")));
    CModelViewMode& m = mode(model);
    // Ctrl+Left after Ctrl+Right: the step's sign follows the last one.
    if (c.code == event::kLeft && c.modifiers == kCtrl) send(m, event::kRight, 0, 0, 0, kCtrl);
    ASSERT_NE(m.modelProxy(), nullptr);
    // The starting rotation is subtracted later, so the table holds the change made by one event,
    // whatever pose the model was given.
    const double spin0 = m.modelProxy()->rotation(0), tilt0 = m.modelProxy()->rotation(1);
    const double cameraZ = m.camera()->position().z;
    send(m, c.code, c.x, c.y, 0, c.modifiers);
    EXPECT_DOUBLE_EQ(m.modelProxy()->rotation(0) - spin0, c.spin);
    EXPECT_DOUBLE_EQ(m.modelProxy()->rotation(1) - tilt0, c.tilt);
    EXPECT_EQ(m.autoRotateStep(), c.autoStep);
    if (c.code == event::kUp && c.modifiers == kCtrl) {
      EXPECT_DOUBLE_EQ(m.camera()->position().z, cameraZ + 1);
    }
    // MODEL0 itself keeps its placement: the mode turns its own copy.
    EXPECT_EQ(model.mainModel()->rotation(0), 0);
  }
}

// At 2 ticks per frame the number advances on every second tick: ticks 2 and 4 give frames 1 and
// 2, and tick 6 wraps round to 0. Rotation and animation are driven by the same timer event but
// are independent of each other.
TEST_F(ModelViewTurnsTest, TimerTurnsWhenAutoRotatingAndAdvancesFrames) {
  set("MODEL_VIEW_MODE", "auto_rotate", "1");
  CDataModel model;
  ASSERT_TRUE(buildAnimated(model, "2"));
  CModelViewMode& m = mode(model);
  m.readViewOptions();
  ASSERT_TRUE(m.autoRotate());
  // Casting to a reference throws if the extra model is not a CModel, so a wrong type ends the
  // test here.
  const auto& extra = dynamic_cast<const CModel&>(*m.extraModels().at(0));
  ASSERT_EQ(extra.frameCount(), 3);
  const double spin0 = m.modelProxy()->rotation(0);
  std::vector<int> frames;
  for (int tick = 0; tick < 6; ++tick) {
    send(m, event::kTimer);
    frames.push_back(extra.currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 0}));
  EXPECT_DOUBLE_EQ(m.modelProxy()->rotation(0) - spin0, 3.0);  // 6 ticks of 0.5
  send(m, event::kMenu, 0, 0, 3007);                           // auto-rotation off
  send(m, event::kTimer);
  EXPECT_DOUBLE_EQ(m.modelProxy()->rotation(0) - spin0, 3.0);
  // This seventh tick is only the first of the two that frame 0 lasts, so the number does not
  // change yet.
  EXPECT_EQ(extra.currentFrame(), 0);  // the frame still counts its ticks
}

TEST_F(ModelViewTurnsTest, SpeedKeysChangeTicksPerFrame) {
  struct Case {
    const char* keys;
    int ticks;
  };
  // A plus or a full stop takes one tick off each frame, which makes the animation faster; a minus
  // or a comma adds one. The sequence "++--," goes from 10 to 8, back to 10 and ends at 11. Other
  // characters change nothing.
  const Case cases[] = {{"+", 9}, {".", 9}, {"-", 11}, {",", 11}, {"++--,", 11}, {"x", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CDataModel model;
    ASSERT_TRUE(buildAnimated(model, "10"));
    CModelViewMode& m = mode(model);
    for (const char* k = c.keys; *k != 0; ++k) send(m, event::kCharacter, 0, 0, *k);
    EXPECT_EQ(dynamic_cast<const CModel&>(*m.extraModels().at(0)).ticksPerFrame(), c.ticks);
  }
}

// Only the first value decides about centring: "1" alone is enough, while "0, 1, 2" and an empty
// setting leave the model uncentred.
TEST_F(ModelViewTurnsTest, RecentreResetsTheModelAndCentresOnTheFirstValue) {
  struct Case {
    const char* centralize;
    bool centred;
  };
  const Case cases[] = {{"1, 0, 0", true}, {"1", true}, {"0, 1, 2", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centralize);
    set("MODEL_VIEW_MODE", "model_centralize", "0, 0, 0");
    CDataModel model;
    ASSERT_TRUE(build(model, path("m.y3b")));
    CModelViewMode& m = mode(model);
    // The model is turned by 10 first, so that a rotation of 0 after the command proves a reset.
    // The setting is changed only after the build, which shows that the command reads it afresh.
    send(m, event::kRight, 0, 0, 0, kShift);
    set("MODEL_VIEW_MODE", "model_centralize", c.centralize);
    send(m, event::kMenu, 0, 0, 3009);
    EXPECT_EQ(m.modelProxy()->rotation(0), 0);
    EXPECT_EQ(m.modelProxy()->offsetActive(), c.centred);
  }
}

// Home and menu command 3001 are two ways to the same reset. Each is tried after a different turn,
// a tilt of 10 and a spin of -1, so neither can pass on the work of the other.
TEST_F(ModelViewTurnsTest, HomeAndResetBringTheModelBack) {
  set("MODEL_VIEW_MODE", "model_centralize", "1, 1, 2");
  CDataModel model;
  ASSERT_TRUE(build(model, path("m.y3b")));
  CModelViewMode& m = mode(model);
  m.readViewOptions();
  // The section's alignment places the model proxy.
  EXPECT_EQ(m.modelProxy()->offsetFlags(), (std::array<int, 3>{1, 1, 0}));
  send(m, event::kDown, 0, 0, 0, kShift);
  send(m, event::kHome);
  EXPECT_EQ(m.modelProxy()->rotation(1), 0);
  // The reset must not lose the alignment: the rotation returns to 0 but the offset from the
  // section is active again.
  EXPECT_TRUE(m.modelProxy()->offsetActive());  // read again after the reset
  send(m, event::kLeft);
  send(m, event::kMenu, 0, 0, 3001);
  EXPECT_EQ(m.modelProxy()->rotation(0), 0);
  // The centring dialog keeps the setting while it cannot be shown.
  send(m, event::kMenu, 0, 0, 3010);
  EXPECT_EQ(m.modelProxy()->offsetFlags(), (std::array<int, 3>{1, 1, 0}));
}

}  // namespace
}  // namespace vz
