// Set > Set Parameters: the settings chosen by the menu preset, answered
// through the prompt answers, and the INI keys the inline writers leave.
#include <gtest/gtest.h>

#include <string>

#include "console/user_answers.h"
#include "display/set_parameters_commands.h"
#include "display/tests/own_main_ini.h"
#include "geometry/drawing_scale.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"

namespace {

// The INI file keeps a few digits of a real.
constexpr double kIniPrecision = 1e-5;

class SetParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    displaytest::makeOwnMainIni("yv_set_parameters_");
    yv::clearUserAnswers();
    Misc_Options = Misc_Options_Record{};
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
  }
  void TearDown() override { yv::clearUserAnswers(); }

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
    run(c.sub, 1);  // no answer: the user cancels
    EXPECT_DOUBLE_EQ(Misc_Options.*c.field, before);
    if (c.writtenOnCancel)
      EXPECT_NEAR(iniReal(c.key), before, kIniPrecision);
    else
      EXPECT_DOUBLE_EQ(iniReal(c.key), -1.0);
    yv::typeLine(c.typed);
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
  yv::typeLine("5");
  run(2, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displaySize, 10.0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.twiceDisplaySize, 20.0);
  run(2, 1);  // cancelled: kept
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displaySize, 10.0);
}

TEST_F(SetParameters, ResolutionAndLineTypeScalingKeepTheirValueOnCancel) {
  yv::typeLine("4");
  run(3, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, 4.0);
  run(3, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, 4.0);
  yv::typeLine("0.5");
  run(9, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displayFactor, 0.5);
}

TEST_F(SetParameters, PrintChoiceWritesTheAnswerAndNothingOnCancel) {
  run(14, 1);  // cancelled
  EXPECT_EQ(iniInt("PrintChoice"), -1);
  yv::pressControl(yv::kControlOk);
  run(14, 1);
  EXPECT_EQ(iniInt("PrintChoice"), 1);
}

TEST_F(SetParameters, AVariantAboveTwoOrNoSubOptionChangesNothing) {
  yv::typeLine("7");
  run(10, 3);
  run(0, 1);
  EXPECT_DOUBLE_EQ(Misc_Options.InlineZoomFactor, Misc_Options_Record{}.InlineZoomFactor);
  EXPECT_EQ(yv::userAnswersLeft(), 1);
}

TEST_F(SetParameters, SettingsNotBuiltYet) {
  for (int sub : {1, 4, 5, 6, 12}) EXPECT_FALSE(Parameter_Setting_Built(sub)) << sub;
  for (int sub : {2, 3, 7, 8, 9, 10, 11, 13, 14}) EXPECT_TRUE(Parameter_Setting_Built(sub)) << sub;
}

}  // namespace
