// What every scene object shares: the scale asked for, the placement read
// from its section, folded angles, the interactive placement and its reset,
// scaling and copying.
#include "viewer/scene_object.h"

#include <gtest/gtest.h>

#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

// Checks the state that scene objects share, using CModel as the concrete type. A typical test
// writes keys for section M, loads a model and compares three layers: the placement read from the
// section, the interactive placement that starts from it, and the centring offset. Resetting
// returns to the first layer, scaling multiplies the layers together, and assigning carries them
// to another object. Keys have to be set before the load that reads them.
class SceneObjectTest : public test::SceneTest {};

TEST_F(SceneObjectTest, ScaleKeyFillsMissingAxes) {
  // Without a usable scale the triangle is brought to a radius of 50: 50 / 0.7071 is about 70.71
  // on each axis.
  const double fit = 50.0 / kTriangleRadius;
  struct Case {
    const char* scale;  // null: no key
    Vector3 expected;
  };
  // A zero or tiny axis counts as missing. It takes the x value when x is given, so 2, 0.000001, 4
  // becomes 2, 2, 4; with x missing too it takes the fitted scale. Negative values are kept.
  const Case cases[] = {{nullptr, {fit, fit, fit}},    {"0, 0, 0", {fit, fit, fit}},
                        {"2, 0, 0", {2, 2, 2}},        {"0, 3, 0", {fit, 3, fit}},
                        {"2, 0.000001, 4", {2, 2, 4}}, {"-2, 3, 4", {-2, 3, 4}}};
  set("M", "model", "tri.y3b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale == nullptr ? "none" : c.scale);
    set("M", "scale", c.scale == nullptr ? "" : c.scale);
    auto m = test::SceneTest::loaded("M");
    const Vector3 s = m->scale();
    EXPECT_NEAR(s.x, c.expected.x, 1e-9);
    EXPECT_NEAR(s.y, c.expected.y, 1e-9);
    EXPECT_NEAR(s.z, c.expected.z, 1e-9);
  }
}

TEST_F(SceneObjectTest, PlacementKeysFoldAnglesKeepingTheirSign) {
  struct Case {
    const char* direction;
    const char* direction2;
    const char* direction3;
    Vector3 angles;
    int given[3][3];
  };
  // Whole turns are dropped: 400 becomes 40 and -750 becomes -30. A given flag is 1 where the
  // key's raw component is not zero, so 720 folds to angle 0 and still counts as given.
  const Case cases[] = {
      {"0, 400, 0", "", "", {0, 40, 0}, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"-30, 0, 0", "", "", {-30, 0, 0}, {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"-750, 0, 720", "", "", {-30, 0, 0}, {{1, 0, 1}, {0, 0, 0}, {0, 0, 0}}},
      // A later key overrides an earlier one axis by axis.
      {"10, 20, 30", "0, -5, 0", "0, 0, 370", {10, -5, 10}, {{1, 1, 1}, {0, 1, 0}, {0, 0, 1}}},
  };
  set("M", "model", "tri.y3b");
  set("M", "position", "1, -2, 3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    set("M", "direction", c.direction);
    set("M", "direction2", c.direction2);
    set("M", "direction3", c.direction3);
    auto m = loaded("M");
    EXPECT_EQ(m->position().x, 1);
    EXPECT_EQ(m->position().y, -2);
    EXPECT_EQ(m->position().z, 3);
    EXPECT_EQ(m->currentPosition().z, 3);
    for (int axis = 0; axis < 3; ++axis) {
      const double expected = axis == 0 ? c.angles.x : axis == 1 ? c.angles.y : c.angles.z;
      EXPECT_DOUBLE_EQ(m->angle(axis), expected) << axis;
      // With true the angle comes in radians; rotation is the same angle negated, in degrees.
      EXPECT_NEAR(m->angle(axis, true), expected * 3.14159265358979 / 180, 1e-9) << axis;
      EXPECT_DOUBLE_EQ(m->rotation(axis), -expected) << axis;
      for (int key = 0; key < 3; ++key)
        EXPECT_EQ(m->directionGiven(key, axis), c.given[key][axis]) << key << " " << axis;
    }
  }
}

TEST_F(SceneObjectTest, SetAngleFoldsWithTheSignAndIgnoresOtherAxes) {
  struct Case {
    int axis;
    double degrees;
    double angle;
    double rotation;
  };
  const Case cases[] = {{0, 725, 5, -5}, {1, -370, -10, 10}, {2, 360, 0, 0}, {2, -45, -45, 45}};
  for (const Case& c : cases) {
    auto m = model("M");
    m->setAngle(c.axis, c.degrees);
    EXPECT_DOUBLE_EQ(m->angle(c.axis), c.angle) << c.degrees;
    EXPECT_DOUBLE_EQ(m->rotation(c.axis), c.rotation) << c.degrees;
  }
  auto m = model("M");
  // Axes outside 0 to 2 change nothing, and reading one gives 0.
  m->setAngle(3, 50);
  m->setAngle(-1, 50);
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(m->angle(axis), 0);
  EXPECT_EQ(m->angle(3), 0);
}

TEST_F(SceneObjectTest, ResetPlacementReturnsToWhatTheSectionGave) {
  set("M", "model", "tri.y3b");
  set("M", "position", "4, 5, 6");
  set("M", "direction", "10, 20, 0");
  auto m = loaded("M");
  m->moveX(3);
  m->moveY(-1);
  m->moveZ(2);
  m->spin(15);
  m->tilt(-8);
  m->setAngle(2, 90);
  m->setCentred(true);
  // Makes sure the offset was on, or the check after the reset would prove nothing.
  ASSERT_TRUE(m->offsetActive());
  m->resetPlacement();
  EXPECT_EQ(m->currentPosition().x, 4);
  EXPECT_EQ(m->currentPosition().y, 5);
  EXPECT_EQ(m->currentPosition().z, 6);
  EXPECT_EQ(m->position().x, 4);
  EXPECT_FALSE(m->offsetActive());
  EXPECT_EQ(m->offset().x, 0);
  EXPECT_EQ(m->offsetFlags(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(m->angle(0), 10);
  EXPECT_EQ(m->angle(2), 0);
  EXPECT_EQ(m->rotation(0), -10);
  EXPECT_EQ(m->rotation(1), -20);
  EXPECT_EQ(m->rotation(2), 0);
}

TEST_F(SceneObjectTest, ApplyScaleScalesExtentAndPlacement) {
  set("M", "model", "tri.y3b");
  set("M", "position", "1, 1, 1");
  auto m = loaded("M");
  m->setCentred(true);
  m->applyScale({2, 3, 4});
  const Extent& e = m->extent();
  EXPECT_EQ(m->scaleFactor().y, 3);
  EXPECT_EQ(e.maximum.x, 2);
  EXPECT_EQ(e.maximum.y, 3);
  EXPECT_EQ(e.centre.y, 1.5);
  // The scaled centre is (1, 1.5, 0) and the triangle is flat in z, so both radii are sqrt(1 +
  // 2.25), about 1.803.
  EXPECT_DOUBLE_EQ(e.planRadius, std::sqrt(1.0 + 2.25));
  EXPECT_DOUBLE_EQ(e.radius, std::sqrt(1.0 + 2.25));
  EXPECT_EQ(m->position().z, 4);
  EXPECT_EQ(m->currentPosition().y, 3);
  // The offset was -centre - position: (-1.5, -1.5, -1) before.
  EXPECT_EQ(m->offset().x, -3);
  // Still -centre - position after scaling: x is -1 - 2 = -3 and z is 0 - 4 = -4.
  EXPECT_EQ(m->offset().z, -4);
  m->resetPlacement();
  EXPECT_EQ(m->position().y, 3);  // the initial placement was scaled too
}

TEST_F(SceneObjectTest, AssignCopiesStateButNotTheOwner) {
  set("M", "model", "tri.y3b");
  set("M", "position", "7, 8, 9");
  set("M", "direction", "0, 0, 33");
  auto source = loaded("M");
  source->setEnabled(false);
  source->moveX(1);
  source->spin(5);
  source->setCentred(true);
  // Declared before the target, so the owner outlives the object that points to it.
  CDataModel other;
  CModel target("OTHER", &other);
  target.assign(*source);
  EXPECT_EQ(target.name(), "M");
  EXPECT_EQ(target.owner(), &other);
  EXPECT_FALSE(target.isEnabled());
  EXPECT_EQ(target.position().y, 8);
  EXPECT_EQ(target.angle(2), 33);
  EXPECT_EQ(target.directionGiven(0, 2), 1);
  EXPECT_EQ(target.currentPosition().x, 8);
  // The section gives no turn about axis 0, so this is the spin alone.
  EXPECT_EQ(target.rotation(0), 5);
  EXPECT_TRUE(target.offsetActive());
  EXPECT_EQ(target.offsetFlags(), source->offsetFlags());
  EXPECT_EQ(target.extent().radius, source->extent().radius);
  EXPECT_EQ(target.profile().iniFile(), ini_);
  EXPECT_EQ(target.frameCount(), 1);
  // Assigning an object to itself changes nothing.
  target.assign(target);
  EXPECT_EQ(target.frameCount(), 1);
  EXPECT_EQ(target.data().objects[0].numVertices, 3);
  target.resetPlacement();
  // The initial placement was copied as well: x goes back to 7, not to the moved 8.
  EXPECT_EQ(target.currentPosition().x, 7);
}

}  // namespace
}  // namespace vz
