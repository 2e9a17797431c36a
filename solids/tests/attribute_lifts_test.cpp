// Lifts from a number attribute of plain planes: the polygon about the
// centroid and the plane's own outline, heights from the value and the
// factor, offsets and side counts, and the planes passed over.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "solids/attribute_lifts.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kHeightAttribute = 12;

class AttributeLifts : public PlaneCuttingTest {
 protected:
  void SetUp() override {
    PlaneCuttingTest::SetUp();
    Lift_Settings = Lift_Settings_Record{};
  }
  void TearDown() override {
    Lift_Settings = Lift_Settings_Record{};
    PlaneCuttingTest::TearDown();
  }
  // A 20 square at (x0, y0), height z, holding the text under the attribute.
  static int square(double x0, double y0, double z, const std::string& text) {
    const int n = polygon({{x0, y0, z}, {x0 + 20, y0, z}, {x0 + 20, y0 + 20, z}, {x0, y0 + 20, z}});
    if (!text.empty())
      Put_NGA(kPlaneClass, n, kHeightAttribute, text, static_cast<int>(text.size()));
    return n;
  }
  // The lifts made: planes of kind 41.
  static std::vector<int> lifts() {
    std::vector<int> found;
    for (int n : livePlanes())
      if (Plane_Kind(n) == attribute_lifts::kLiftKind) found.push_back(n);
    return found;
  }
  static std::vector<int> words(int n) {
    std::vector<int> w;
    for (int word : chainWords(n + Chains.planeOffset)) w.push_back(word);
    return w;
  }
  static std::array<double, 3> xyz(int p) {
    std::array<double, 3> r{};
    Get_Point_Xyz(p, r[0], r[1], r[2]);
    return r;
  }
};

TEST_F(AttributeLifts, ThePolygonAboutTheCentroidTakesTheScaledHeight) {
  square(0, 0, 0, "2.5");
  Lift_Settings.sides = 3;
  Lift_Settings.heightFactor = 100;
  Lift_Settings.offsetX = 5;
  ASSERT_EQ(Lift_Planes_From_Attribute(kHeightAttribute), 1);
  const std::vector<int> made = lifts();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<int> w = words(made[0]);
  ASSERT_EQ(w.size(), 6u);  // first, top, three sides, first
  EXPECT_EQ(w[0], w[2]);
  EXPECT_EQ(w[5], w[0]);
  const auto top = xyz(w[1]), first = xyz(w[2]);
  EXPECT_NEAR(top[2] - first[2], 250.0, 1e-9);
  // The first corner on the positive x axis from the centre (15, 10), the
  // others clockwise.
  EXPECT_NEAR(first[0], 20.0, 1e-9);
  EXPECT_NEAR(first[1], 10.0, 1e-9);
  const auto second = xyz(w[3]);
  const double a = -2 * std::numbers::pi / 3;
  EXPECT_NEAR(second[0], 15 + 5 * std::cos(a), 1e-9);
  EXPECT_NEAR(second[1], 10 + 5 * std::sin(a), 1e-9);
}

TEST_F(AttributeLifts, TheOwnOutlineFormStandsOnThePlane) {
  const int n = square(40, 40, 7, "3");
  Lift_Settings.ownOutline = 1;
  ASSERT_EQ(Lift_Planes_From_Attribute(kHeightAttribute), 1);
  const std::vector<int> w = words(lifts().front());
  const std::vector<int> outline = words(n);
  ASSERT_EQ(w.size(), outline.size() + 2);
  EXPECT_EQ(std::vector<int>(w.begin() + 2, w.end()), outline);
  EXPECT_NEAR(xyz(w[1])[2], 10.0, 1e-9);
}

TEST_F(AttributeLifts, PlanesWithoutANumberOrOffTheGroundArePassedOver) {
  struct Case {
    const char* name;
    double z;
    const char* text;
    int own, made;
  } const cases[] = {
      {"no attribute", 0, "", 0, 0},
      {"a text", 0, "ROOF", 0, 0},
      {"a number with blanks", 0, "  4.5   ", 0, 1},
      {"off the ground", 2, "4", 0, 0},
      {"off the ground on its own outline", 2, "4", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearPickDrawing();
    Lift_Settings.ownOutline = c.own;
    square(0, 0, c.z, c.text);
    EXPECT_EQ(Lift_Planes_From_Attribute(kHeightAttribute), c.made);
    EXPECT_EQ(static_cast<int>(lifts().size()), c.made);
  }
}

}  // namespace
