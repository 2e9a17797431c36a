// Placing a position by reference: a free position offset, across a line
// from the foot of the cursor or from before its midpoint, across a circle
// from the picked position; every failure gives status 8.
#include <gtest/gtest.h>

#include <string>

#include "console/point_prompts.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"

namespace {

using namespace yv::test;

constexpr int kFailed = 8;

struct Place_Case {
  const char* name;
  int mode;
  std::deque<Pick_Step> clicks;  // the reference pick, then the side
  double x, y;                   // the placed position
  double cos, sin;               // the direction handed back
};

// A line from (10, 20) to (90, 20) and a circle about (140, 60), radius 20.
class ReferenceDrawing : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    makeLine(makePoint(10, 20), makePoint(90, 20));
    makeCircle(makePoint(140, 60), makePoint(160, 60));
  }
};

class PlaceByReference : public ReferenceDrawing,
                         public ::testing::WithParamInterface<Place_Case> {};

// along 20, across 15, up 0 in every case.
TEST_P(PlaceByReference, PlacesAcrossTheReference) {
  const Place_Case& k = GetParam();
  script(k.clicks);
  int mode = k.mode, number = -1, status = 0;
  double x = 0, y = 0, z = 0, c = 9, s = 9;
  Place_By_Reference(mode, number, x, y, z, c, s, 20.0, 15.0, 0.0, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_NEAR(x, k.x, 1e-9);
  EXPECT_NEAR(y, k.y, 1e-9);
  if (k.mode % 10 == 0) return;
  EXPECT_NEAR(c, k.cos, 1e-9);
  EXPECT_NEAR(s, k.sin, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceByReference,
    ::testing::Values(
        Place_Case{"Free", 0, {clickStep(50, 50)}, 70, 65, 0, 0},
        // foot of the cursor (40, 20); the side above: along the line
        // turned by -90 degrees for a positive mode
        Place_Case{"LineFoot", 1, {clickStep(40, 21), clickStep(70, 50)}, 40, 35, 1, 0},
        Place_Case{"LineFootUnturned", -1, {clickStep(40, 21), clickStep(70, 50)}, 40, 35, 0, 1},
        // 10 before the midpoint (50, 20); the side below
        Place_Case{"LineMiddle", 11, {clickStep(75, 20), clickStep(70, 5)}, 40, 5, -1, 0},
        // the radial line through the pick (160, 60); the side outwards
        Place_Case{"Circle", 2, {clickStep(160, 60), clickStep(180, 80)}, 175, 60, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct Failure_Case {
  const char* name;
  int mode;
  std::deque<Pick_Step> clicks;
};
class PlaceFailures : public ReferenceDrawing,
                      public ::testing::WithParamInterface<Failure_Case> {};

TEST_P(PlaceFailures, GiveStatusEight) {
  script(GetParam().clicks);
  int mode = GetParam().mode, number = 0, status = 0;
  double x = 0, y = 0, z = 0, c = 0, s = 0;
  Place_By_Reference(mode, number, x, y, z, c, s, 20.0, 15.0, 0.0, status);
  EXPECT_EQ(status, kFailed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceFailures,
    ::testing::Values(Failure_Case{"FreeCancelled", 0, {clickStep(0, 0, 2)}},
                      Failure_Case{"LineCancelled", 1, {clickStep(0, 0, 2)}},
                      Failure_Case{"SideCancelled", 11, {clickStep(40, 20), clickStep(0, 0, 2)}},
                      Failure_Case{"CircleCancelled", 2, {clickStep(0, 0, 2)}},
                      Failure_Case{"SymbolUnavailable", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
