// The hatch settings new planes take, as the user sets them: a pattern
// clicked in the pattern panel with either button, the crossing chosen, the
// angle and the through point, a solid or symbol fill, the multiplier; the
// hatch angle of planes picked in the drawing and its undo; the text scale
// query of KIRN programs.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "commands/tests/line_input_fixture.h"
#include "console/pen_settings.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/tests/symbol_makers.h"
#include "display/hatch_state.h"
#include "graphics/device_records.h"
#include "graphics/pen_state.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/dlg_table.h"
#include "solids/hatch_pattern_angle.h"
#include "solids/surface_attributes.h"

namespace {

namespace A = yv::surface_attributes;
using Click = yv::test::Panel_Cell_Clicks::Click;

// Handed to the click script as a function, not a value, so the window can be looked up when a
// click needs it.
pl::Window drawingWindow() { return static_cast<pl::Window>(Device_State.window); }

// A copy by value: later commands change Hatch_State_Common but not a snapshot already taken.
struct Settings {
  int code, fill, point, angle;
  double scale;
};

// The values are matched to Settings by position, so their order here must follow the order of its
// members.
Settings current() {
  const Hatch_State_Common_Record& h = Hatch_State_Common;
  return {h.currentHatchCode, h.currentFillKind, h.currentReferencePoint, h.currentAngleWord,
          h.currentScale};
}

// Tests queue their answers first (panel cell, typed text, clicks, dialog choices) and then run
// the command, which takes them in the order it asks.
class HatchSettings : public constructiontest::LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    cells_ = std::make_unique<yv::test::Panel_Cell_Clicks>(drawingWindow);
    resetSettings();
  }
  // Pattern 7, no fill, point, angle or multiplier.
  static void resetSettings() {
    // Nothing of the last case's clicks is left for the next.
    inputtest::drainMessages();
    Clear_Input_Rings();
    Hatch_State_Common_Record& h = Hatch_State_Common;
    // Code 7 doubles as the mark for "nothing taken" in PanelPicks and the solid fill cases, so no
    // case there may pick pattern 7 itself.
    h.currentHatchCode = 7;
    h.currentFillKind = 0;
    h.currentReferencePoint = 0;
    h.currentAngleWord = 0;
    h.currentScale = 0.0;
  }
  // The leftover count is read while the click script still exists, and the script is released
  // before the base fixture is taken down. A click left over means the command opened the panel
  // less often than the test expected.
  void TearDown() override {
    EXPECT_EQ(yv::test::Panel_Cell_Clicks::left(), 0) << "a panel click was left";
    cells_.reset();
    LineInput::TearDown();
  }
  void panel(const std::vector<Click>& clicks) const { cells_->script(clicks); }
  static void choose(int n) { yv::test::chooseInDialog(n); }

 private:
  std::unique_ptr<yv::test::Panel_Cell_Clicks> cells_;
};

// A crossing of -1 means that no list is expected, so no answer is queued for it; 0 queues a
// cancel.
struct Panel_Case {
  const char* what;
  Click click;
  int crossing;  // chosen after the second button; 0 cancels the list
  int code;      // expected; 7 the settings kept
};

class PanelPicks : public HatchSettings, public ::testing::WithParamInterface<Panel_Case> {};

TEST_P(PanelPicks, APatternClickedWithEitherButtonBecomesTheCode) {
  const Panel_Case& c = GetParam();
  // Not 0, which resetSettings already leaves, so that a cleared angle can be told from an
  // untouched one.
  Hatch_State_Common.currentAngleWord = 250;
  panel({c.click});
  if (c.crossing >= 0) choose(c.crossing);
  Hatch_Pattern_Command(A::kPatternOnly);
  const Settings s = current();
  EXPECT_EQ(s.code, c.code);
  EXPECT_EQ(s.point, 0);
  // A pattern taken clears the angle; a cancel keeps it.
  EXPECT_EQ(s.angle, c.code == 7 ? 250 : 0);
  // The decoded hatchCode is compared only when a pattern was taken; after a cancel the test
  // expects nothing of it.
  if (c.code != 7) { EXPECT_EQ(Hatch_State_Common.hatchCode, c.code) << "decoded"; }
}

// A crossed pattern is stored as the cell number plus 40 for each row of the crossing list: cell
// 12 with row 1 gives 52, cell 3 with row 4 gives 163. Uncrossed codes end at the last cell, 40,
// so the two ranges do not meet.
INSTANTIATE_TEST_SUITE_P(
    Cells, PanelPicks,
    ::testing::Values(Panel_Case{"first button", {5}, -1, 5}, Panel_Case{"last cell", {40}, -1, 40},
                      Panel_Case{"second button, crossed at 30", {12, true}, 1, 12 + 40},
                      Panel_Case{"second button, crossed at 60", {1, true}, 3, 1 + 120},
                      Panel_Case{"second button, crossed at 90", {3, true}, 4, 3 + 160},
                      Panel_Case{"second button, list cancelled", {3, true}, 0, 7},
                      Panel_Case{"panel cancelled", {0}, -1, 7}),
    [](const ::testing::TestParamInfo<Panel_Case>& info) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite. "first button" becomes "first_button". The cast matters because isalnum is
      // undefined for a negative char.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// The word counts tenths of a degree, with 0 kept for the pattern's own angle. A true 0 on another
// pattern therefore has to appear as a half turn, 1800: 360 - 180 = 180 for pattern 5. Negative
// answers gain a half turn, -30 + 180 = 150, giving 1500, and 45.04 rounds to 450.
TEST_F(HatchSettings, TheAngleRulesTurnTheAnswerIntoTheAngleWord) {
  struct Case {
    int pattern;
    double answer;
    int word;
  } cases[] = {
      {1, 30, 0},     // the pattern's own angle: 0
      {1, 200, 200},  // above 180: a half turn off
      {1, 90, 900},    {8, 0, 0},      {8, 180, 1800},
      {3, 60, 0},      {4, 270, 900},  // -90 as its own: 270, then a half turn off
      {2, 45.04, 450}, {5, 360, 1800}, {6, -30, 1500},
  };
  for (const Case& c : cases)
    EXPECT_EQ(yv::hatch_pattern::angleWord(c.pattern, c.answer), c.word)
        << c.pattern << " " << c.answer;
  // The own angle comes back unreduced, 270 for pattern 4, although the same value given as an
  // answer is brought down to 90.
  EXPECT_EQ(yv::hatch_pattern::defaultAngle(4), 270.0);
  EXPECT_EQ(yv::hatch_pattern::defaultAngle(16), 0.0);
}

// The answers go in the order pattern, angle, point. The typed 200 is reduced to 20 degrees, which
// is 200 in tenths; that the two numbers look alike is chance.
TEST_F(HatchSettings, AnAngleAndThroughPointAreTakenInTheThroughPointForm) {
  panel({{1}});
  type("200");
  click(60, 40);
  Hatch_Pattern_Command(A::kPatternThroughPoint);
  const Settings s = current();
  EXPECT_EQ(s.code, 1);
  EXPECT_EQ(s.angle, 200);
  // Point 0 stands for no through point, so the test stops here rather than read coordinates of a
  // point that does not exist.
  ASSERT_GT(s.point, 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(s.point, x, y, z);
  EXPECT_NEAR(x, 60, 1);
  EXPECT_NEAR(y, 40, 1);
}

// At the prompt a negative answer is a request to show the angle, unlike in angleWord, where -30
// is an angle itself. The clicks run 30 across and 30 up, hence 45 degrees and the word 450.
TEST_F(HatchSettings, ANegativeAngleIsGivenByTwoPointsInTheDrawing) {
  panel({{1}});
  type("-1");
  click(10, 10);
  click(40, 40);  // 45 degrees
  rightClick();   // no through point
  Hatch_Pattern_Command(A::kPatternThroughPoint);
  EXPECT_EQ(current().code, 1);
  EXPECT_EQ(current().angle, 450);
  EXPECT_EQ(current().point, 0);
}

// Cancelling the angle ends the questions but does not drop the pattern: the code becomes 9, not
// the 7 from before, and neither a crossing nor a through point is queued.
TEST_F(HatchSettings, ACancelledAngleTakesThePatternAtItsOwnAngle) {
  panel({{9, true}});
  cancelPrompt();
  Hatch_Pattern_Command(A::kPatternThroughPoint);
  EXPECT_EQ(current().code, 9) << "no crossing asked once the angle is cancelled";
  EXPECT_EQ(current().angle, 0);
  EXPECT_EQ(current().point, 0);
}

// The crossing question falls between the angle and the through point, so the queue must keep that
// order. Row 2 adds 80, and 100 degrees, not above 180, is stored as 1000.
TEST_F(HatchSettings, TheSecondButtonAsksTheCrossingAfterTheAngle) {
  panel({{2, true}});
  type("100");
  choose(2);
  rightClick();
  Hatch_Pattern_Command(A::kPatternThroughPoint);
  EXPECT_EQ(current().code, 2 + 80);
  EXPECT_EQ(current().angle, 1000);
}

// Types 9, 12 and 17 bring the symbol warning while 0, 3 and 18 do not, which fixes the upper edge
// between 17 and 18. The last row shows that both warnings can come in one run, and neither stops
// the pattern from being taken.
TEST_F(HatchSettings, WarningsBeforeThePanelSayWhatTheHatchWillNotTake) {
  struct Case {
    int lineType, fill;
    int symbolTypeWarning, solidFillWarning;
  } cases[] = {{0, 0, 0, 0},
               {9, 0, 1, 0},
               {17, 0, 1, 0},
               {18, 0, 0, 0},
               {3, yv::hatch::kSolidFill, 0, 1},
               {12, yv::hatch::kSolidFill, 1, 1}};
  for (const Case& c : cases) {
    resetSettings();
    Hatch_State_Common.currentFillKind = c.fill;
    Pen_State.colourCode = Pen_State.chosenLineType = c.lineType;
    // The counts run on across the cases, so each case compares against the count before its own
    // command.
    const int symbolType = timesShown(380), solidFill = timesShown(242);
    panel({{4}});
    Hatch_Pattern_Command(A::kPatternOnly);
    EXPECT_EQ(timesShown(380) - symbolType, c.symbolTypeWarning) << c.lineType;
    EXPECT_EQ(timesShown(242) - solidFill, c.solidFillWarning) << c.lineType;
    EXPECT_EQ(current().code, 4) << c.lineType;
    EXPECT_EQ(Pen_State.colourCode, c.lineType) << "the chosen line type comes back";
  }
  // resetSettings does not touch Pen_State, so the line type has to be put back by hand for later
  // tests.
  Pen_State.colourCode = Pen_State.chosenLineType = 0;
}

// Choosing a solid fill drops the hatch code to 0 and shows message 240 once. Entry 15 turns the
// fill off and leaves the code alone. Starting from fill 3 separates that result, 0, from a
// cancel, which keeps 3.
TEST_F(HatchSettings, SolidFillEntriesSetTheFillKind) {
  struct Case {
    int entry;  // 0 cancels
    int fill, code, cleared;
  } cases[] = {{1, 1, 0, 1}, {7, 7, 0, 1}, {15, 0, 7, 0}, {0, 3, 7, 0}};
  for (const Case& c : cases) {
    resetSettings();
    Hatch_State_Common.currentFillKind = 3;
    const int shown = timesShown(240);
    choose(c.entry);
    Solid_Fill_Command();
    EXPECT_EQ(current().fill, c.fill) << c.entry;
    EXPECT_EQ(current().code, c.code) << c.entry;
    EXPECT_EQ(timesShown(240) - shown, c.cleared) << c.entry;
  }
}

TEST_F(HatchSettings, ASymbolFillIsThePickedSymbolPlusOneThousand) {
  const int symbol = yv::test::symbolOver(40, 40, 60, 60);
  click(50, 50);
  Symbol_Fill_Command();
  EXPECT_EQ(current().fill, symbol + 1000);
  EXPECT_EQ(timesShown(256), 1);

  // The fill still holds the symbol from the first run, so 0 proves that the right button removes
  // it instead of keeping it.
  rightClick();  // no symbol: no fill
  Symbol_Fill_Command();
  EXPECT_EQ(current().fill, 0);
}

// One command uses up both answers, since the refused 0 leads to a second prompt. The second
// command starts from 2.5, so a cancel that reset the multiplier would show.
TEST_F(HatchSettings, TheMultiplierIsTakenInItsRangeAndKeptOnCancel) {
  type("0");  // out of range: refused, asked again
  type("2.5");
  Hatch_Multiplier_Command();
  EXPECT_DOUBLE_EQ(current().scale, 2.5);
  cancelPrompt();
  Hatch_Multiplier_Command();
  EXPECT_DOUBLE_EQ(current().scale, 2.5);
}

class PlaneHatchAngle : public HatchSettings {
 protected:
  // The outline is closed by giving the first point's number again at the end. It spans 20 to 80
  // by 20 to 70, so (50, 45) is its middle.
  static int plane() {
    const int a = yv::test::makePoint(20, 20);
    return yv::test::makePlane({a, yv::test::makePoint(80, 20), yv::test::makePoint(80, 70),
                                yv::test::makePoint(20, 70), a});
  }
  // Loads the plane afresh for every reading, which replaces the plane held in the shared Current
  // record.
  static int angleWord(int n) {
    Load_Plane(n);
    return Current.plane.rec.w[yv::plane::kSurfaceWord];
  }
};

TEST_F(PlaneHatchAngle, SettingTheAngleIsOneUndoStep) {
  const int n = plane();
  Journal_Step(0);
  struct Case {
    double angle;
    int word;
  } cases[] = {{32.46, 325}, {-45, -450}, {0, 0}, {359.95, 3600}};
  // The angle is stored in tenths, rounded to the nearest: 32.46 gives 325. Unlike the pattern
  // angle it keeps its sign and is not reduced by half turns, so 359.95 ends as 3600.
  for (const Case& c : cases) {
    int number = n;
    double angle = c.angle;
    Set_Plane_Hatch_Angle(number, angle);
    EXPECT_EQ(angleWord(n), c.word) << c.angle;
  }
  // The words went 325, -450, 0, 3600, so one undo must show 0 and the next -450.
  Undo_Steps(1);
  EXPECT_EQ(angleWord(n), 0) << "back to the angle before the last step";
  Undo_Steps(1);
  EXPECT_EQ(angleWord(n), -450) << "each setting its own step";
}

// Covers zero, a negative number, the number just after the plane and one far beyond. A wrongly
// accepted call would store 300, so the plane's 0 shows it was left alone.
TEST_F(PlaneHatchAngle, ANumberThatIsNoPlaneChangesNothing) {
  const int n = plane();
  for (int bad : {0, -3, n + 1, 100000}) {
    int number = bad;
    double angle = 30;
    Set_Plane_Hatch_Angle(number, angle);
  }
  EXPECT_EQ(angleWord(n), 0);
}

// The right button is needed to end the command, which goes on asking for planes after each
// answer.
TEST_F(PlaneHatchAngle, PickedPlanesTakeTheAnswersUntilTheRightButton) {
  const int first = plane();
  click(50, 45);  // inside it
  type("15");
  rightClick();
  Hatch_Angle_Command();
  EXPECT_EQ(angleWord(first), 150);
}

TEST(TextScale, IsUnityWhenTextsRunUnturned) {
  struct Case {
    double cosine, sine;
    int unity;
  } cases[] = {{1, 0, 1}, {0.99995, 0.01, 1}, {0.9998, 0.02, 0}, {0.5, 0.866, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    Store_Text_Scale(c.cosine, c.sine);
    // Neither valid answer is -1, so a query that wrote nothing would fail in every case.
    int result = -1;
    Text_Scale_Is_Unity(result);
    EXPECT_EQ(result, c.unity) << c.cosine;
  }
  // The stored scale outlives this test; it is left at the unturned value.
  Store_Text_Scale(1, 0);
}

}  // namespace
