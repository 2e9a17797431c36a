#include <gtest/gtest.h>

#include "console/defined_area.h"
#include "console_fixture.h"
#include "graphics/view_window.h"

namespace {

class DefinedArea : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Defined_Area = {};
    View_Window_State.areaKind = yv::area_kind::kNone;
  }
  void TearDown() override {
    Defined_Area = {};
    View_Window_State.areaKind = yv::area_kind::kNone;
    ConsoleTest::TearDown();
  }
  static void storeRectangle(int changed) {
    Defined_Area.kind = yv::defined_area::kRectangle;
    Defined_Area.xMax = 100;
    Defined_Area.xMin = -10;
    Defined_Area.yMax = 50;
    Defined_Area.yMin = 5;
    Defined_Area.changed = changed;
  }
};

TEST_F(DefinedArea, AStoredAreaIsAppliedToTheViewCopy) {
  storeRectangle(0);
  Define_Area(0);
  // The view window marks a rectangle that covers the view as such.
  EXPECT_TRUE(View_Window_State.areaKind == yv::area_kind::kRectangle ||
              View_Window_State.areaKind == yv::area_kind::kCoveredRectangle);
  EXPECT_DOUBLE_EQ(View_Window_State.areaRect[0], 100);
  EXPECT_DOUBLE_EQ(View_Window_State.areaRect[3], 5);
  EXPECT_EQ(Defined_Area.changed, 1);
  // A negative kind, as stored views may leave it, is applied like its magnitude.
  Defined_Area.kind = -yv::defined_area::kCircle;
  Defined_Area.centreX = 3;
  Defined_Area.centreY = 4;
  Defined_Area.radius = 2;
  Defined_Area.radius2 = 4;
  Define_Area(-1);
  EXPECT_EQ(View_Window_State.circleRadius, 2);
  EXPECT_EQ(View_Window_State.circleCentre[0], 3);
  EXPECT_EQ(Defined_Area.changed, 2);
}

TEST_F(DefinedArea, TheKeepQuestionDecidesWhetherTheAreaStays) {
  struct Case {
    int control;      // answer to "keep the area?"
    bool applied;     // the stored area reaches the view copy
    int listAnswers;  // the kind list is shown after a "no"
  } cases[] = {{yv::prompt_form::kOk, true, 0},
               {yv::prompt_form::kCancel, false, 0},
               {yv::prompt_form::kNo, false, 1}};
  for (const Case& c : cases) {
    storeRectangle(0);
    View_Window_State.areaKind = yv::area_kind::kNone;
    yv::test::clearDialogScript();
    yv::test::clickInDialog(c.control);
    if (c.listAnswers != 0)
      yv::test::clickInDialog(yv::prompt_form::kCancel);  // the kind list is cancelled
    Define_Area(1);
    EXPECT_EQ(View_Window_State.areaKind != yv::area_kind::kNone, c.applied) << c.control;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.control;
    EXPECT_EQ(Defined_Area.kind, yv::defined_area::kRectangle) << "the area itself is never lost";
    EXPECT_DOUBLE_EQ(Defined_Area.xMax, 100);
  }
}

TEST_F(DefinedArea, ACancelledPickKeepsTheOldArea) {
  storeRectangle(1);  // changed since: no keep question
  for (const int kind : {yv::defined_area::kRectangle, yv::defined_area::kCircle}) {
    yv::test::clearDialogScript();
    yv::test::chooseInDialog(kind);  // the pointer input then cancels
    Define_Area(1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Defined_Area.kind, yv::defined_area::kRectangle) << kind;
    EXPECT_DOUBLE_EQ(Defined_Area.yMin, 5) << kind;
  }
}

}  // namespace
