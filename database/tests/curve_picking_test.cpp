// The curve pick loop: a miss says so and the cursor is read again; a given
// position is searched once; the middle button off every curve goes back to
// the caller; the echo form keeps the position as the current one.
#include <gtest/gtest.h>

#include "database/curve_search.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/records.h"
#include "database/tests/curve_pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kCurvePrompt = 2307, kNoCurveMessage = 3645;

class CurvePicking : public CurvePickTest {
 protected:
  void SetUp() override {
    CurvePickTest::SetUp();
    curve_ = curveThrough({{20, 50}, {120, 50}});
  }
  int curve_ = 0;
};

TEST_F(CurvePicking, AMissSaysSoAndTheNextClickIsSearched) {
  clickAt(70, 90);
  clickAt(70, 51);
  clickAt(70, 51, kRight);  // ends the pick should the click miss
  int found = 0, mode = 0;
  double x = 0, y = 0, z = 0;
  Pick_Curve(found, x, y, z, mode);
  EXPECT_EQ(found, curve_);
  EXPECT_EQ(mode, pick_loop::kLeftButton);
  EXPECT_NEAR(y, 51, 1.0);
  EXPECT_EQ(timesShown(kNoCurveMessage), 1);
  EXPECT_EQ(timesShown(kCurvePrompt), 1);
}

TEST_F(CurvePicking, ModesUpToZeroReadTheCursor) {
  struct Case {
    int mode, prompts;
  };
  // Mode 0 asks with the curve prompt; a negative mode shows the program's
  // hint instead (there is none here) and reads the cursor all the same.
  const Case cases[] = {{0, 1}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Clear_Input_Rings();
    clearTextWindowLines();
    clickAt(70, 51);
    clickAt(70, 51, kRight);  // ends the pick should the click miss
    int found = 0, mode = c.mode;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    EXPECT_EQ(found, curve_);
    EXPECT_EQ(mode, pick_loop::kLeftButton);
    EXPECT_EQ(timesShown(kCurvePrompt), c.prompts);
  }
}

TEST_F(CurvePicking, TheRightButtonEndsWithNothingFound) {
  clickAt(70, 51, kRight);
  int found = 0, mode = 0;
  double x = 0, y = 0, z = 0;
  Pick_Curve(found, x, y, z, mode);
  EXPECT_EQ(found, 0);
  EXPECT_GT(mode, pick_loop::kMiddleButton);
}

TEST_F(CurvePicking, TheCurveLeftOutIsNotFound) {
  const int other = curveThrough({{20, 52}, {120, 52}});
  clickAt(70, 51);
  clickAt(70, 51, kRight);  // ends the pick should the click miss
  int found = curve_, mode = 0;
  double x = 0, y = 0, z = 0;
  Pick_Curve(found, x, y, z, mode);
  EXPECT_EQ(found, other);
}

TEST_F(CurvePicking, TheMiddleButtonFindsACurveOrGoesBackToTheCaller) {
  struct Case {
    const char* what;
    double y;
    int found;
  };
  const Case cases[] = {{"on the curve", 51, curve_}, {"off every curve", 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Input_Rings();
    clickAt(70, c.y, kMiddle);
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(mode, pick_loop::kMiddleButton);
  }
  EXPECT_EQ(timesShown(kNoCurveMessage), 0);
}

TEST_F(CurvePicking, AGivenPositionIsSearchedOnce) {
  struct Case {
    const char* what;
    int mode;
    double y;
    int found, status, missMessages;
  };
  const Case cases[] = {
      {"111 on the curve", 111, 51, curve_, nearest::kStatusFound, 0},
      {"111 beside it ends", 111, 90, 0, pick_loop::kCancelled, 1},
      // Any mode up to 989 searches the given position alone: a miss ends
      // the pick instead of searching the same position for ever.
      {"1 beside it ends", 1, 90, 0, pick_loop::kCancelled, 1},
      {"500 beside it ends", 500, 90, 0, pick_loop::kCancelled, 1},
      {"989 beside it ends", 989, 90, 0, pick_loop::kCancelled, 1},
      {"998 on the curve", 998, 51, curve_, nearest::kStatusFound, 0},
      {"998 beside it: silent", 998, 90, 0, nearest::kStatusFound, 0},
      {"997 counts", curve_search::kCountOnly, 51, 1, nearest::kStatusFound, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    int found = 0, mode = c.mode;
    double x = 70, y = c.y, z = 0;
    Pick_Curve(found, x, y, z, mode);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(mode, c.status);
    EXPECT_EQ(timesShown(kNoCurveMessage), c.missMessages);
  }
}

TEST_F(CurvePicking, PassingOverEveryCandidateOfAGivenPositionEndsThePick) {
  curveThrough({{70, 0}, {70, 100}});
  answerFlashes({kMiddle, kMiddle});
  int found = 0, mode = 111;
  double x = 70, y = 50, z = 0;
  Pick_Curve(found, x, y, z, mode);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(mode, nearest::kStatusFound);
  EXPECT_EQ(flashesAnswered(), 2);
}

TEST_F(CurvePicking, ACancelledChoiceEndsThePick) {
  curveThrough({{70, 0}, {70, 100}});
  clickAt(70, 50);
  clickAt(70, 50, kRight);  // ends the pick should the choice not be offered
  answerFlashes({kRight});
  int found = 0, mode = 0;
  double x = 0, y = 0, z = 0;
  Pick_Curve(found, x, y, z, mode);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(mode, pick_loop::kCancelled);
}

TEST_F(CurvePicking, TheEchoFormKeepsThePositionAsTheCurrentOne) {
  clickAt(40, 51);
  clickAt(40, 51, kRight);  // ends the pick should the click miss
  int found = 0, status = 0;
  Pick_Curve_Echo(found, status);
  EXPECT_EQ(found, curve_);
  EXPECT_EQ(status, pick_loop::kLeftButton);
  EXPECT_NEAR(Current.pointX, 40, 1.0);
  EXPECT_NEAR(Current.pointY, 51, 1.0);
}

}  // namespace
