// The settings programs give the texts, dimensions and hatched planes they
// make next: the text flag word both ways, the dimension setting groups,
// the hatch codes and the current point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/drawing_settings.h"
#include "database/point_store.h"
#include "database/tests/fresh_drawing.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "geometry/drawing_scale.h"
#include "kirn/kirn_setting_builtins.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"
#include "symbols/text_settings.h"

namespace {

using yv::test::FreshDrawing;

// The fields serve as arguments and as results. Ratio and spacing start at 1 and the rest at 0, so
// a test names only what it is about.
struct Text_Values {
  int flags = 0;
  double height = 0, angle = 0, further[3] = {0, 0, 0}, widthRatio = 1, slant = 0, spacing = 1;
};

// Mode 1 with the values, then what comes back in them.
Text_Values setText(Text_Values v, int mode = 1, int status = 0) {
  // v is the function's own copy: the call writes what it reads back into these fields, and the
  // caller's values stay as they were for comparison.
  Kirn_Text_Settings(mode, v.flags, v.height, v.angle, v.further[0], v.further[1], v.further[2],
                     v.widthRatio, v.slant, v.spacing, status);
  return v;
}

// The low two bits of the word are the column, 0 to 3. Bit 256 adds 3 for row 2 and bit 512 adds 6
// for row 3.
struct Flag_Case {
  const char* what;
  int flags;
  int justification;  // kept in the settings
  int flag1, flag2;
};

class TextFlagWord : public ::testing::TestWithParam<Flag_Case> {};

// The settings are global and nothing here resets them, so each case writes a whole word. Reading
// it back unchanged holds only for words that name at most one row, as the next test shows.
TEST_P(TextFlagWord, SetsTheJustificationAndStyleAndReadsBackTheSameWord) {
  const Flag_Case& c = GetParam();
  Text_Values v;
  v.flags = c.flags;
  v.height = 2.0;
  const Text_Values back = setText(v);
  EXPECT_EQ(Text_Settings.justification, c.justification) << c.what;
  // The call has to fill both the settings in force and the wanted ones; each check looks at one
  // of the two copies.
  EXPECT_EQ(Text_Settings.wanted.justification, c.justification) << c.what;
  EXPECT_EQ(Text_Settings.flag1, c.flag1) << c.what;
  EXPECT_EQ(Text_Settings.wanted.flag2, c.flag2) << c.what;
  EXPECT_EQ(back.flags, c.flags) << c.what;
}

// Traced through: 1 + 256 gives 1 + 3 = 4, and 3 + 512 gives 3 + 6 = 9. Bits 4 and 8 carry the two
// style flags and leave the justification at 2, and bits 16 to 128 leave it at 0.
INSTANTIATE_TEST_SUITE_P(Table, TextFlagWord,
                         ::testing::Values(Flag_Case{"left of row 1", 0, 0, 0, 0},
                                           Flag_Case{"centre of row 2", 1 + 256, 4, 0, 0},
                                           Flag_Case{"bits 3 and row 3 give 9", 3 + 512, 9, 0, 0},
                                           Flag_Case{"both style flags", 2 + 4 + 8, 2, 1, 1},
                                           Flag_Case{"the four check boxes", 16 + 32 + 64 + 128, 0,
                                                     0, 0}));

// With both row bits set only 512 counts: 1 + 6 = 7, not 1 + 3 + 6 = 10. The word is rebuilt from
// the justification, so 256 is missing when it comes back.
TEST(TextFlagWord, RowThreeWinsOverRowTwo) {
  Text_Values v;
  v.flags = 1 + 256 + 512;
  const Text_Values back = setText(v);
  EXPECT_EQ(Text_Settings.justification, 7);
  EXPECT_EQ(back.flags, 1 + 512);
}

// Bits 32 and 64 are left out, and their flags must be written as 0 rather than kept, since an
// earlier call may have set them.
TEST(TextFlagWord, TheCheckBoxBitsSetTheirFlags) {
  Text_Values v;
  v.flags = 16 + 128;
  setText(v);
  EXPECT_EQ(Text_Settings.newIntegers[0], 1);
  EXPECT_EQ(Text_Settings.newIntegers[1], 0);
  EXPECT_EQ(Text_Settings.scaledHeight, 0);
  EXPECT_EQ(Text_Settings.blanking, 1);
}

TEST(TextSettings, HeightInDrawingUnitsIsScaledBothWays) {
  // The scale is global too and stays at 50 after this test.
  Drawing_Scale_Common.baseScale = 50.0;
  ASSERT_DOUBLE_EQ(yv::baseScale(), 50.0);
  Text_Values v;
  v.flags = 64;
  v.height = 2.5;
  const Text_Values back = setText(v);
  // Bit 64 multiplies on the way in, 2.5 * 50 = 125, and divides on the way out, so the program
  // sees its own 2.5 again.
  EXPECT_DOUBLE_EQ(Text_Settings.height, 125.0);
  EXPECT_DOUBLE_EQ(Text_Settings.wanted.height, 125.0);
  EXPECT_DOUBLE_EQ(back.height, 2.5);
  // Without bit 64 the height is stored as given, whatever the scale is.
  v.flags = 0;
  EXPECT_DOUBLE_EQ(setText(v).height, 2.5);
  EXPECT_DOUBLE_EQ(Text_Settings.height, 2.5);
}

TEST(TextSettings, StoresDirectionRealsAndReadsThemBack) {
  Text_Values v;
  v.height = 3.0;
  v.angle = -30.0;
  v.further[0] = 1.5;
  v.further[2] = -2.0;
  v.widthRatio = 0.8;
  v.slant = 0.25;
  v.spacing = 0.5;
  const Text_Values back = setText(v);
  // The angle arrives in degrees and is kept as cosine and sine, so it returns through a
  // calculation and is compared with a tolerance. The plain reals must come back exactly.
  EXPECT_NEAR(Text_Settings.cosine, std::cos(-30.0 * M_PI / 180.0), 1e-12);
  EXPECT_NEAR(Text_Settings.wanted.sine, -0.5, 1e-12);
  EXPECT_NEAR(back.angle, -30.0, 1e-9);
  EXPECT_DOUBLE_EQ(back.further[0], 1.5);
  EXPECT_DOUBLE_EQ(back.further[2], -2.0);
  EXPECT_DOUBLE_EQ(back.widthRatio, 0.8);
  EXPECT_DOUBLE_EQ(Text_Settings.wanted.widthRatio, 0.8);
  // Two values derived from the width ratio have to follow it: the percentage, 0.8 * 100, and the
  // stroke width unit.
  EXPECT_DOUBLE_EQ(Text_Settings.widthPercent, 80.0);
  EXPECT_NEAR(Text_Settings.strokeWidthUnit, Text_Settings.strokeUnit * 0.8, 1e-15);
  EXPECT_DOUBLE_EQ(back.slant, 0.25);
  EXPECT_DOUBLE_EQ(back.spacing, 0.5);
  EXPECT_DOUBLE_EQ(Text_Settings.wanted.spacing, 0.5);
}

// The first call stores known values. Mode 0 then overwrites the probe with them and stores
// nothing, and with status -1 even the reading back is left out, so 999 and -1.0 survive.
TEST(TextSettings, AnotherModeOnlyReadsAndANegativeStatusLeavesTheArguments) {
  Text_Values v;
  v.flags = 2 + 256;
  v.height = 4.0;
  setText(v);
  Text_Values probe;
  probe.flags = 999;
  probe.height = -1.0;
  const Text_Values read = setText(probe, 0);
  EXPECT_EQ(read.flags, 2 + 256);
  EXPECT_DOUBLE_EQ(read.height, 4.0);
  const Text_Values kept = setText(probe, 0, -1);
  EXPECT_EQ(kept.flags, 999);
  EXPECT_DOUBLE_EQ(kept.height, -1.0);
}

// Dimension settings by selector.
struct Dimension_Case {
  const char* what;
  int selector;
  double a, b, c;
  // A pointer to member lets one table check different fields. It reaches only the int fields; the
  // settings held as reals have their own tests below.
  int Dimension_Settings_Record::*field;
  int expected;
};

class DimensionSetting : public ::testing::TestWithParam<Dimension_Case> {};

// The settings carry over from one case to the next and a single field is compared, so the
// expected value must follow from that call, or from a value that no other case changes.
TEST_P(DimensionSetting, ChangesItsGroup) {
  const Dimension_Case& c = GetParam();
  Kirn_Dimension_Setting(c.selector, c.a, c.b, c.c, "");
  EXPECT_EQ(Dimension_Settings.*c.field, c.expected) << c.what;
}

using D = Dimension_Settings_Record;
// An arrow k from 1 to 9 gives kind k + 1, and 0 and 10 fall back to kind 3. A positive extension
// is stored in hundredths, 0.5 as 50, and a negative one as -3. The 250 of selector 7 is not in
// its arguments: the call decides the sign of a height already in the settings.
INSTANTIATE_TEST_SUITE_P(
    Table, DimensionSetting,
    ::testing::Values(
        Dimension_Case{"arrow k = 0 gives kind 3", 2, 0, 2.0, 0, &D::terminatorKind, 3},
        Dimension_Case{"arrow k = 10 gives kind 3", 2, 10, 2.0, 0, &D::terminatorKind, 3},
        Dimension_Case{"arrow k = 9 gives kind 10", 2, 9, 2.0, 0, &D::terminatorKind, 10},
        Dimension_Case{"arrow k = 1 gives kind 2", 2, 1, 0.5, 0, &D::terminatorKind, 2},
        Dimension_Case{"kind 2 size 0.5 gives word 2", 2, 1, 0.5, 0, &D::terminatorSize, 2},
        Dimension_Case{"kind 3 size 1.0 gives word 1", 2, 2, 1.0, 0, &D::terminatorSize, 1},
        Dimension_Case{"kind 3 size 1.5 gives the half size", 2, 2, 1.5, 0, &D::endSize, 10},
        Dimension_Case{"precision 4", 5, 4, 0, 0, &D::decimals, 4},
        Dimension_Case{"precision -2 gives 8", 5, -2, 0, 0, &D::decimals, 8},
        Dimension_Case{"extension 0.5", 1, 0.5, 0, 0, &D::extensionCode, 50},
        Dimension_Case{"extension -1.5", 1, -1.5, 0, 0, &D::extensionCode, -3},
        Dimension_Case{"extension -1001.5 fixed length", 1, -1001.5, 0, 0, &D::extensionCode, -3},
        Dimension_Case{"extension -1001.5 raises the flag", 1, -1001.5, 0, 0, &D::linearSideFlag,
                       1},
        Dimension_Case{"extension -2 clears the flag", 1, -2, 0, 0, &D::linearSideFlag, 0},
        Dimension_Case{"sign flag 1", 7, 1, 0, 0, &D::heightCode, -250},
        Dimension_Case{"sign flag 2", 7, 2, 0, 0, &D::heightCode, 250},
        Dimension_Case{"flag 1", 8, 1, 0, 0, &D::angularSideFlag, 1},
        Dimension_Case{"flag 3", 8, 3, 0, 0, &D::angularSideFlag, 0},
        Dimension_Case{"separator mode 2", 9, 2, 0, 0, &D::separator, 2},
        Dimension_Case{"separator mode 3 gives 0", 9, 3, 0, 0, &D::separator, 0},
        Dimension_Case{"offsets on", 6, 1, 2.5, -1.0, &D::textOffsetFlag, 1}));

// k = 4 gives kind 5, which is also the index of its size in the defaults. Both ends of the
// dimension line take the kind.
TEST(DimensionSetting, ArrowSizeGoesToTheDefaultsOfItsKind) {
  Kirn_Dimension_Setting(2, 4, 2.5, 0, "");
  EXPECT_DOUBLE_EQ(Dimension_Defaults.terminatorSizes[5], 2.5);
  EXPECT_EQ(Dimension_Settings.startTerminator, 5);
  EXPECT_EQ(Dimension_Settings.endTerminator, 5);
}

// A value below -1000 carries two things: -1001.5 + 1000 = -1.5 is the extension kept, and the
// offset itself raises the side flag. The second call has no offset, so 0.25 is kept as it is and
// the flag goes back to 0.
TEST(DimensionSetting, ExtensionValueIsKeptInTheDefaults) {
  Kirn_Dimension_Setting(1, -1001.5, 0, 0, "");
  EXPECT_DOUBLE_EQ(Dimension_Defaults.extensionValue, -1.5);
  Kirn_Dimension_Setting(1, 0.25, 0, 0, "");
  EXPECT_DOUBLE_EQ(Dimension_Defaults.extensionValue, 0.25);
  EXPECT_EQ(Dimension_Settings.linearSideFlag, 0);
}

// The factor is first set to 2.5, so the 1.0 afterwards must come from the negative value.
// Settings and defaults have to agree each time.
TEST(DimensionSetting, ScaleFactorBelowZeroGivesOne) {
  Kirn_Dimension_Setting(4, 2.5, 0, 0, "");
  EXPECT_DOUBLE_EQ(Dimension_Settings.measurementScale, 2.5);
  EXPECT_DOUBLE_EQ(Dimension_Defaults.measurementScale, 2.5);
  Kirn_Dimension_Setting(4, -3.0, 0, 0, "");
  EXPECT_DOUBLE_EQ(Dimension_Settings.measurementScale, 1.0);
  EXPECT_DOUBLE_EQ(Dimension_Defaults.measurementScale, 1.0);
}

// The second call passes the same offsets with the flag off: they must be stored as zeros, not
// merely ignored, so that the earlier 2.5 and -1.0 do not linger.
TEST(DimensionSetting, OffsetsAreZeroWhileTheFlagIsOff) {
  Kirn_Dimension_Setting(6, 1, 2.5, -1.0, "");
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[0], 2.5);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[1], -1.0);
  Kirn_Dimension_Setting(6, 0, 2.5, -1.0, "");
  EXPECT_EQ(Dimension_Settings.textOffsetFlag, 0);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[0], 0.0);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[1], 0.0);
}

// The flag sets the sign and does not flip it: if it flipped, the second call would bring back
// +250. The last check reads signedHeightCode, a field of its own beside heightCode.
TEST(DimensionSetting, TheSignOfSelectorSevenSurvivesANewHeight) {
  Kirn_Dimension_Setting(7, 1, 0, 0, "");
  Kirn_Dimension_Setting(7, 1, 0, 0, "");
  EXPECT_EQ(Dimension_Settings.heightCode, -250);
  Kirn_Dimension_Setting(7, 0, 0, 0, "");
  EXPECT_EQ(Dimension_Settings.signedHeightCode, 250);
}

// Selectors 0 and 10 lie just outside the 1 to 9 used above. The record is copied first because
// earlier tests leave their values in it, so fixed numbers could not be expected here.
TEST(DimensionSetting, AnUnknownSelectorChangesNothing) {
  const D before = Dimension_Settings;
  Kirn_Dimension_Setting(10, 5, 5, 5, "");
  Kirn_Dimension_Setting(0, 5, 5, 5, "");
  EXPECT_EQ(Dimension_Settings.kind, before.kind);
  EXPECT_EQ(Dimension_Settings.decimals, before.decimals);
  EXPECT_EQ(Dimension_Settings.heightCode, before.heightCode);
  EXPECT_EQ(Dimension_Settings.terminatorKind, before.terminatorKind);
}

// Hatch codes.
struct Hatch_Case {
  const char* what;
  int code, flag;
  double degrees;
  int hatchCode, fillKind;
};

class SetHatch : public ::testing::TestWithParam<Hatch_Case> {};

TEST_P(SetHatch, GivesTheCodeAndSymbolCodeOfNewPlanes) {
  const Hatch_Case& c = GetParam();
  // The reference point and the angle word start at values other than 0, so the zeros expected
  // below show that the call resets them.
  Hatch_State_Common.currentReferencePoint = 7;
  Hatch_State_Common.currentAngleWord = 300;
  int code = c.code, flag = c.flag;
  double radians = c.degrees * M_PI / 180.0;
  Kirn_Set_Hatch(code, flag, radians);
  EXPECT_EQ(Hatch_State_Common.currentHatchCode, c.hatchCode) << c.what;
  EXPECT_EQ(Hatch_State_Common.currentFillKind, c.fillKind) << c.what;
  EXPECT_EQ(Hatch_State_Common.fillKind, c.fillKind) << c.what;
  EXPECT_EQ(Hatch_State_Common.currentReferencePoint, 0) << c.what;
  EXPECT_EQ(Hatch_State_Common.currentAngleWord, 0) << c.what;
}

// With flag 1 the size of the angle, without its sign, picks what is added to the code: 40 up to
// 37.5 degrees, then 80, then 120 up to 75 and 160 up to 360. So 5 at -30 degrees gives 45, and 5
// at 45 degrees gives 85. Code 0 is told from a negative one by the fill kind, 1 against 0, as
// both store hatch code 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SetHatch,
    ::testing::Values(Hatch_Case{"code 5 crossing at 45 degrees", 5, 1, 45.0, 85, 0},
                      Hatch_Case{"crossing up to 37.5", 5, 1, -30.0, 45, 0},
                      Hatch_Case{"crossing up to 75", 5, 1, 60.0, 125, 0},
                      Hatch_Case{"crossing up to 360", 5, 1, 200.0, 165, 0},
                      Hatch_Case{"no crossing beyond 360", 5, 1, 400.0, 5, 0},
                      Hatch_Case{"flag 0 no crossing", 5, 0, 45.0, 5, 0},
                      Hatch_Case{"code 0 solid fill", 0, 1, 45.0, 0, 1},
                      Hatch_Case{"negative code no hatch", -3, 1, 45.0, 0, 0}));

// The code is 8 * (group - 1) plus the class of the angle, 1 to 8, plus 80 for a crossing at 45
// degrees when crossingFlag is 1.
struct Angle_Case {
  const char* what;
  int group;
  double degrees;
  int crossingFlag;
  double crossing;
  int hatchCode;
};

// Each call stores its reference point in the drawing, so these cases need a fresh one, unlike
// those of SetHatch.
class SetHatchByAngle : public FreshDrawing, public ::testing::WithParamInterface<Angle_Case> {};

TEST_P(SetHatchByAngle, GivesTheClassOfItsGroup) {
  const Angle_Case& c = GetParam();
  int group = c.group, flag = c.crossingFlag;
  double x = 1, y = 2, z = 0, angle = c.degrees, crossing = c.crossing;
  Kirn_Set_Hatch_By_Angle(group, x, y, z, angle, flag, crossing);
  EXPECT_EQ(Hatch_State_Common.currentHatchCode, c.hatchCode) << c.what;
  // The angle word holds tenths of a degree without the sign: -50 gives 500 and 135.5 gives 1355.
  EXPECT_EQ(Hatch_State_Common.currentAngleWord, std::lround(std::fabs(c.degrees) * 10)) << c.what;
  EXPECT_EQ(Hatch_State_Common.currentFillKind, 0) << c.what;
}

// Traced through: -50 counts as 50, class 3, and in group 2 gives 8 + 3 = 11. 90 is class 4, in
// group 3 16 + 4 = 20, and 180 is class 8, in group 5 32 + 8 = 40.
INSTANTIATE_TEST_SUITE_P(Table, SetHatchByAngle,
                         ::testing::Values(Angle_Case{"30 in group 1", 1, 30.0, 0, 0, 1},
                                           Angle_Case{"45 in group 1", 1, 45.0, 0, 0, 2},
                                           Angle_Case{"-50 in group 2", 2, -50.0, 0, 0, 11},
                                           Angle_Case{"90 in group 3", 3, 90.0, 0, 0, 20},
                                           Angle_Case{"120 in group 1", 1, 120.0, 0, 0, 5},
                                           Angle_Case{"135.5 in group 1", 1, 135.5, 0, 0, 7},
                                           Angle_Case{"180 in group 5", 5, 180.0, 0, 0, 40},
                                           Angle_Case{"45 crossing at 45", 1, 45.0, 1, 45.0, 82},
                                           Angle_Case{"crossing flag 2 adds nothing", 1, 45.0, 2,
                                                      45.0, 2}));

using HatchReference = FreshDrawing;
// The class outlives the call. 100 degrees leaves class 5 behind, 250 degrees finds no class of
// its own, and group 2 makes 8 + 5 = 13 of the old one. The angle word still follows the new
// angle.
TEST_F(HatchReference, AnAngleBeyond180KeepsTheClassOfThePreviousCall) {
  int group = 1, flag = 0;
  double x = 0, y = 0, z = 0, angle = 100.0, crossing = 0;
  Kirn_Set_Hatch_By_Angle(group, x, y, z, angle, flag, crossing);
  ASSERT_EQ(Hatch_State_Common.currentHatchCode, 5);
  group = 2;
  angle = 250.0;
  Kirn_Set_Hatch_By_Angle(group, x, y, z, angle, flag, crossing);
  EXPECT_EQ(Hatch_State_Common.currentHatchCode, 13);
  EXPECT_EQ(Hatch_State_Common.currentAngleWord, 2500);
}

TEST_F(HatchReference, IsStoredAsAPoint) {
  int group = 1, flag = 0;
  double x = 4, y = 5, z = 6, angle = 30.0, crossing = 0;
  Kirn_Set_Hatch_By_Angle(group, x, y, z, angle, flag, crossing);
  const int reference = Hatch_State_Common.currentReferencePoint;
  ASSERT_GT(reference, 0);
  double px = 0, py = 0, pz = 0;
  Get_Point_Xyz(reference, px, py, pz);
  EXPECT_DOUBLE_EQ(px, 4.0);
  EXPECT_DOUBLE_EQ(py, 5.0);
  EXPECT_DOUBLE_EQ(pz, 6.0);
  // The number of the new point goes into both the current state and the state in use, as the fill
  // kind does in the other hatch tests.
  EXPECT_EQ(Hatch_State_Common.referencePoint, reference);
}

using SymbolAsHatch = FreshDrawing;
TEST_F(SymbolAsHatch, TakesTheSymbolOnlyWhileTextsRunAlongX) {
  Set_Text_Scale(1.0, 0.0, 0);
  // done starts at -1, a value the call does not give here, so 1 and 0 are seen to be written by
  // it.
  int n = 3, done = -1;
  Kirn_Symbol_As_Hatch(n, done);
  EXPECT_EQ(done, 1);
  // The fill kind of a symbol is 1000 plus its number, here 1000 + 3.
  EXPECT_EQ(Hatch_State_Common.currentFillKind, 1003);
  EXPECT_EQ(Hatch_State_Common.fillKind, 1003);
  Set_Text_Scale(0.0, 1.0, 0);
  n = 4;
  Kirn_Symbol_As_Hatch(n, done);
  EXPECT_EQ(done, 0);
  // The refused symbol 4 leaves 1003 in place instead of 1004, so a caller has to look at done.
  EXPECT_EQ(Hatch_State_Common.currentFillKind, 1003);
}

TEST(CurrentPoint, TakesXAndY) {
  // z is set beforehand because the call takes only x and y and must leave the old z alone.
  Current.pointZ = 9.0;
  double x = 1.25, y = -3.5;
  Kirn_Set_Current_Point(x, y);
  EXPECT_DOUBLE_EQ(Current.pointX, 1.25);
  EXPECT_DOUBLE_EQ(Current.pointY, -3.5);
  EXPECT_DOUBLE_EQ(Current.pointZ, 9.0);
}

}  // namespace
