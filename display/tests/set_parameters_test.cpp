// Set > Set Parameters: the settings chosen by the menu preset, answered in
// the dialog windows as a user answers them, and the INI keys the inline
// writers leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/macro_state.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/records.h"
#include "display/display_factor.h"
#include "display/display_state.h"
#include "display/hatch_state.h"
#include "display/set_parameters_commands.h"
#include "display/tests/own_main_ini.h"
#include "geometry/drawing_scale.h"
#include "gui/command_path.h"
#include "gui/message_boxes.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"

namespace {

// The INI file keeps a few digits of a real.
constexpr double kIniPrecision = 1e-5;

class SetParameters : public ::testing::Test {
 protected:
  // The prompts are the program's dialog windows, answered as a user does.
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    displaytest::makeOwnMainIni("yv_set_parameters_");
    yv::test::clearDialogScript();
    Misc_Options = Misc_Options_Record{};
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
  }
  void TearDown() override { yv::test::stopDialogToolkit(); }
  static void cancel() { yv::test::clickInDialog(yv::prompt_form::kCancel); }

  static double iniReal(const char* key) {
    double v = -1.0;
    Get_Misc_Real(key, v, -1.0);
    return v;
  }
  static int iniInt(const char* key) {
    int v = -1;
    Get_Misc_Int(key, v, -1);
    return v;
  }
  static void run(int sub, int variant) {
    yvSetMenuOption(sub, variant);
    Parameter_Settings_Command();
  }
};

struct Inline_Case {
  int sub;
  const char* key;
  double Misc_Options_Record::*field;
  const char* typed;
  double stored;         // value kept and written after the answer
  bool writtenOnCancel;  // a cancelled prompt still writes the key
};

TEST_F(SetParameters, InlineFactorsAreAskedStoredAndWritten) {
  const Inline_Case cases[] = {
      {10, "InlineZoomFactor", &Misc_Options_Record::InlineZoomFactor, "3", 3.0, true},
      {11, "InlinePanFactor", &Misc_Options_Record::InlinePanFactor, "0.25", 0.25, true},
      {7, "InlineRotationIncAngle", &Misc_Options_Record::InlineRotationIncAngle, "15", 15.0,
       false},
      {8, "InlineMagnificationFactor", &Misc_Options_Record::InlineMagnificationFactor, "2", 2.0,
       false},
  };
  for (const Inline_Case& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    const double before = Misc_Options.*c.field;
    cancel();
    run(c.sub, 1);
    EXPECT_DOUBLE_EQ(Misc_Options.*c.field, before);
    if (c.writtenOnCancel)
      EXPECT_NEAR(iniReal(c.key), before, kIniPrecision);
    else
      EXPECT_DOUBLE_EQ(iniReal(c.key), -1.0);
    yv::test::answerInDialog(c.typed);
    run(c.sub, 1);
    EXPECT_DOUBLE_EQ(Misc_Options.*c.field, c.stored);
    EXPECT_DOUBLE_EQ(iniReal(c.key), c.stored);
  }
}

TEST_F(SetParameters, PanningWithOnePointWritesZeroAnyOtherVariantOne) {
  run(13, 1);
  EXPECT_EQ(iniInt("Pan2Pts"), 0);
  run(13, 2);
  EXPECT_EQ(iniInt("Pan2Pts"), 1);
  Set_Pan_Two_Points(0);
  EXPECT_EQ(iniInt("Pan2Pts"), 1);
}

TEST_F(SetParameters, ToleranceIsTakenAtTheDrawingScaleWithItsDouble) {
  Drawing_Scale_Common.drawingScale = 2.0;
  yv::test::answerInDialog("5");
  run(2, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displaySize, 10.0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.twiceDisplaySize, 20.0);
}

// Tolerance, resolution and the line-type scaling: a cancel asks again, so
// the value after the cancels is the one typed at last.
struct Reasked_Case {
  int sub;
  double Drawing_Scale_Common_Record::*field;
  const char* typed;
  double stored;
};

TEST_F(SetParameters, ACancelAsksTheValueAgain) {
  const Reasked_Case cases[] = {
      {2, &Drawing_Scale_Common_Record::displaySize, "3", 3.0},
      {3, &Drawing_Scale_Common_Record::sizeFactor, "4", 4.0},
      {9, &Drawing_Scale_Common_Record::displayFactor, "0.5", 0.5},
  };
  for (const Reasked_Case& c : cases) {
    SCOPED_TRACE(c.sub);
    SetUp();
    cancel();
    cancel();
    yv::test::answerInDialog(c.typed);
    run(c.sub, 1);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.*c.field, c.stored);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "asked three times";
  }
}

// The prompt stops, keeping the value, when its input has ended: nobody is
// there to answer, or the macro that answered it ran out.
TEST_F(SetParameters, AnEndedInputStopsTheRepeatedPromptAndKeepsTheValue) {
  for (int sub : {2, 3, 9}) {
    SCOPED_TRACE(sub);
    SetUp();
    const Drawing_Scale_Common_Record before = Drawing_Scale_Common;
    {
      yv::test::Unanswered_Questions nobody;
      run(sub, 1);
      EXPECT_EQ(nobody.count(), 1) << "asked once, not again";
    }
    yv::startPlayback({"!"});
    run(sub, 1);
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displaySize, before.displaySize);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, before.sizeFactor);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displayFactor, before.displayFactor);
    yv::resetMacroState();
  }
}

TEST_F(SetParameters, PrintChoiceWritesTheAnswerAndNothingOnCancel) {
  cancel();
  run(14, 1);
  EXPECT_EQ(iniInt("PrintChoice"), -1);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  run(14, 1);
  EXPECT_EQ(iniInt("PrintChoice"), 1);
}

TEST_F(SetParameters, AVariantAboveTwoOrNoSubOptionChangesNothing) {
  yv::test::answerInDialog("7");
  const int queued = yv::test::dialogStepsLeft();
  run(10, 3);
  run(0, 1);
  EXPECT_DOUBLE_EQ(Misc_Options.InlineZoomFactor, Misc_Options_Record{}.InlineZoomFactor);
  EXPECT_EQ(yv::test::dialogStepsLeft(), queued) << "nothing asked";
}

TEST_F(SetParameters, EverySettingIsBuilt) {
  for (int sub = 1; sub <= 14; ++sub)
    for (int variant : {1, 2}) EXPECT_TRUE(Parameter_Setting_Built(sub, variant)) << sub;
  EXPECT_FALSE(Parameter_Setting_Built(15, 1));
}

// The angle constraint mode: the question offers the opposite of the
// present state; yes asks the step and writes it, no only switches off, a
// cancel changes nothing.
struct Constraint_Case {
  const char* what;
  int lockBefore;
  std::vector<std::string> answers;  // "yes", "no", "cancel" or a typed step
  int lockAfter;
  double step;  // the step kept and written (-1: not written)
};

class AngleConstraintMode : public SetParameters,
                            public ::testing::WithParamInterface<Constraint_Case> {};

TEST_P(AngleConstraintMode, TheAnswerSwitchesTheConstraintAndYesAsksTheStep) {
  const Constraint_Case& c = GetParam();
  Display_State.commandLock = c.lockBefore;
  for (const std::string& a : c.answers) {
    if (a == "yes")
      yv::test::clickInDialog(yv::prompt_form::kOk);
    else if (a == "no")
      yv::test::clickInDialog(yv::prompt_form::kNo);
    else if (a == "cancel")
      yv::test::clickInDialog(yv::prompt_form::kCancel);
    else
      yv::test::answerInDialog(a);
  }
  run(12, 1);
  EXPECT_EQ(Display_State.commandLock, c.lockAfter) << c.what;
  EXPECT_NEAR(iniReal("InlineAngleConstraint"), c.step, kIniPrecision) << c.what;
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
  Display_State.commandLock = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AngleConstraintMode,
    ::testing::Values(Constraint_Case{"yes and a step", 0, {"yes", "30"}, 1, 30.0},
                      Constraint_Case{"no", 1, {"no"}, 0, -1.0},
                      Constraint_Case{"a cancel", 1, {"cancel"}, 1, -1.0}));

// The hatch spacings: each word's spacings in base 200, tenths of a unit,
// the first in the lowest digit.
TEST_F(SetParameters, HatchSpacingsAreAskedWordByWordAndPackedInBase200) {
  int* words = &Drawing_Counts.w[yv::counts::kHatchPatternBase + 1];
  const int before[5] = {20, 30, 40, 20 + 200 * 30, 10 + 200 * 20 + 40000 * 30};
  for (int i = 0; i < 5; ++i) words[i] = before[i];
  for (const char* typed : {"1.5", "2", "0.1", "3", "4.5", "1", "2", "3.3"})
    yv::test::answerInDialog(typed);
  run(5, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const int after[5] = {15, 20, 1, 30 + 200 * 45, 10 + 200 * 20 + 40000 * 33};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(words[i], after[i]) << "word " << i + 1;
}

// A cancel midway puts back every word, also those already answered, so
// the words and the spacing table built from them still agree.
TEST_F(SetParameters, ACancelledHatchSpacingPutsEveryWordBack) {
  int* words = &Drawing_Counts.w[yv::counts::kHatchPatternBase + 1];
  const int before[5] = {20, 30, 40, 20 + 200 * 30, 10 + 200 * 20 + 40000 * 30};
  for (int i = 0; i < 5; ++i) words[i] = before[i];
  Set_Hatch_Spacings(words);
  const Hatch_State_Common_Record table = Hatch_State_Common;
  for (int cancelAt = 1; cancelAt <= 8; ++cancelAt) {
    SCOPED_TRACE(cancelAt);
    for (int k = 1; k < cancelAt; ++k) yv::test::answerInDialog("5");
    cancel();
    run(5, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(words[i], before[i]) << "word " << i + 1;
    for (int e = 0; e < yv::hatch::kSpacingEntries; ++e)
      EXPECT_DOUBLE_EQ(Hatch_State_Common.spacingTable[e], table.spacingTable[e]) << e;
  }
}

}  // namespace

namespace {

class OffsetPoint : public SetParameters {
 protected:
  void SetUp() override {
    SetParameters::SetUp();
    Current.pointX = 1.0, Current.pointY = 2.0, Current.pointZ = 0.0;
  }
};

TEST_F(OffsetPoint, AConfirmedOffsetIsTypedIn) {
  yv::test::clickInDialog(yv::prompt_form::kOk);  // change the offset: yes
  yv::test::answerInDialog("5,6");                // the closing messages are a notice: no answer
  run(4, 1);
  EXPECT_DOUBLE_EQ(Current.pointX, 5.0);
  EXPECT_DOUBLE_EQ(Current.pointY, 6.0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(OffsetPoint, AnyAnswerButYesKeepsTheOffset) {
  for (int control : {yv::prompt_form::kNo, yv::prompt_form::kCancel}) {
    yv::test::clickInDialog(control);
    run(4, 1);
    EXPECT_DOUBLE_EQ(Current.pointX, 1.0) << control;
    EXPECT_DOUBLE_EQ(Current.pointY, 2.0) << control;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << control;
  }
}

}  // namespace

namespace {

// The display factor is stored, and recorded as item 372 only while a
// display list records.
TEST(DisplayFactor, IsStoredAndRecordedWhileTheDisplayListRecords) {
  Set_Display_Factor(2.5);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displayFactor, 2.5);
  ASSERT_TRUE(yv::openDisplayList());
  Set_Display_Factor(0.5);
  const std::vector<yv::Display_Item> items = yv::displayListItems();
  yv::closeDisplayList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0], (yv::Display_Item{372, 0.5, 0.0, 0.0}));
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displayFactor, 0.5);
  Drawing_Scale_Common = Drawing_Scale_Common_Record{};
}

}  // namespace
