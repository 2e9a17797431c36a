// Packing the dimension settings into the record: the format word and its
// refusal, extension and terminator size codes, the text and terminator
// words of a new record, and the settings of a new drawing.
#include <gtest/gtest.h>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"

namespace {

namespace dim = yv::dimension;

TEST(DimensionFormat, RoundTripsEveryFieldAndRefusesWhatWouldWrap) {
  // The size of the word is p * 500 + 4 * |extension| + 2 * side flag + text flag, with p =
  // decimals + 10 * separator + 50 * text side, and a negative extension makes the whole word
  // negative. For decimals 5, separator 1 and text side 1, p is 65: with extension -3 the size is
  // 32514 and fits, with -100 it is 32902 and is refused. An extension of 125 would add 500 and
  // read as one more p.
  const struct {
    Dimension_Format f;
    int value;
    int status;
  } cases[] = {
      {{2, 0, 0, -3, 0, 1}, -(2 * 500 + 12 + 1), 0},
      {{0, 0, 0, 90, 1, 1}, 90 * 4 + 2 + 1, 0},
      {{9, 2, 0, 120, 1, 1}, 29 * 500 + 480 + 3, 0},
      {{5, 1, 1, -3, 1, 0}, -(65 * 500 + 12 + 2), 0},
      {{5, 1, 1, -100, 1, 0}, 0, 1},  // p = 65 with a long extension code
      {{6, 1, 1, -3, 0, 1}, 0, 1},    // p = 66 leaves the half
      {{0, 2, 1, 0, 0, 1}, 0, 1},     // separator 2 with the text side
      {{0, 0, 0, 125, 0, 1}, 0, 1},   // an extension code the word cannot hold
  };
  for (const auto& c : cases) {
    int value = 0, status = -1;
    Pack_Dimension_Format(c.f, value, status);
    EXPECT_EQ(status, c.status) << c.value;
    if (status != 0) {
      EXPECT_EQ(value, 0) << "a refused format writes nothing";
      continue;
    }
    EXPECT_EQ(value, c.value);
    // Unpacking has to give back each of the six fields, including the sign of the extension,
    // which the word carries as its own sign.
    Dimension_Format back;
    Unpack_Dimension_Format(value, back);
    EXPECT_EQ(back.decimals, c.f.decimals);
    EXPECT_EQ(back.separator, c.f.separator);
    EXPECT_EQ(back.textSide, c.f.textSide);
    EXPECT_EQ(back.extension, c.f.extension);
    EXPECT_EQ(back.sideFlag, c.f.sideFlag);
    EXPECT_EQ(back.textFlag, c.f.textFlag);
  }
}

TEST(DimensionFormat, ExtensionAndTerminatorSizeCodes) {
  // A positive value is a share and is kept in hundredths, 0.9 as 90. A negative one is a distance
  // and is kept in half units, -1.5 as -3.
  const struct {
    double v;
    int code;
  } extensions[] = {{0.9, 90}, {-1.5, -3}, {1.2, 120}, {-50.0, -100}, {0.0, 0}};
  for (const auto& e : extensions) EXPECT_EQ(Extension_Code_Of(e.v), e.code) << e.v;
  const struct {
    int kind;
    double factor;
    int code;
  } sizes[] = {{3, 3.0, 3}, {1, 2.0, 2}, {2, 0.5, 2}, {2, 1.25, 5}, {4, 2.5, 11}};
  for (const auto& s : sizes) {
    // The function is given the kind alone and reads the size from the defaults, so each case
    // writes its factor there first. Kind 2 counts in quarters: 0.5 gives 2 and 1.25 gives 5.
    Dimension_Defaults.terminatorSizes[s.kind] = s.factor;
    EXPECT_EQ(Terminator_Size_Code_Of_Kind(s.kind), s.code) << s.kind << " " << s.factor;
  }
}

TEST(DimensionSettings, NewDrawingTakesTheDefaults) {
  // The defaults have to be in place before the reset, which copies them into the settings. The
  // height changes its unit on the way, from 3.5 to 350 hundredths.
  Dimension_Defaults.textHeight = 3.5;
  Dimension_Defaults.measurementScale = 2.0;
  Dimension_Defaults.decimalCode = 2;
  Reset_Dimension_Settings();
  const Dimension_Settings_Record& s = Dimension_Settings;
  EXPECT_EQ(s.kind, 4);
  EXPECT_EQ(s.heightCode, 350);
  EXPECT_EQ(s.extensionCode, -150) << "recomputed from the extension value at the first placement";
  EXPECT_EQ(s.decimals, 2);
  EXPECT_DOUBLE_EQ(s.measurementScale, 2.0);
  EXPECT_EQ(s.terminatorKind, 3);
  EXPECT_EQ(s.terminatorSize, 3);
  // The reset fills the template for changes as well, so both start from the same height.
  EXPECT_EQ(Dimension_Change_Template.heightCode, 350);
}

class DimensionRecordFill : public ::testing::Test {
 protected:
  // The chain checks need points whose chains hold nothing from an earlier test.
  void SetUp() override { yv::test::clearDrawingState(); }
};

TEST_F(DimensionRecordFill, WordsFromTheSettingsAndChainsOfThePoints) {
  // The reset comes first, as it would overwrite the values set below.
  Reset_Dimension_Settings();
  Dimension_Settings_Record& s = Dimension_Settings;
  const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(50, 0),
            x = yv::test::makePoint(25, 20);
  s.kind = 4;
  s.positionPoint = x;
  s.pointCount = 2;
  s.direction = s.word13 = 3010000;
  // The minus sign is a flag for the diameter mark and not a negative height; the height is 2.50.
  s.heightCode = -250;
  s.extensionCode = -3;
  s.decimals = 1;
  // Two characters replace two, so the prefix field keeps its length, and the used part is given
  // separately in prefixLength.
  s.prefix.replace(0, 2, "L=");
  s.prefixLength = 2;
  int failed = 0, n = 0;
  // The order matters: a number is taken first, the record loaded under it, and the words and
  // chains then filled for that number.
  New_Dimension_Numbers(1, failed, n);
  Load_Dimension(n);
  const int pts[2] = {a, b};
  Fill_Dimension_Record(n, pts, 2);
  const Dimension_Record& r = Current.dimension.rec;
  EXPECT_EQ(r.w[dim::kFirstPoint], x);
  EXPECT_EQ(r.w[dim::kFurtherCount], 2);
  EXPECT_EQ(r.w[dim::kReference], 3010000);
  // Height and prefix length share one word, the length counted in steps of 10000000: 250 +
  // 20000000 = 20000250, stored as -20000250.
  EXPECT_EQ(r.w[dim::kTextLengths], -(250 + 2 * 10000000)) << "negated for the diameter mark";
  int shapes[2], sizes[2];
  Split_Code_Nibbles(r.w[dim::kWord5], shapes, sizes);
  EXPECT_EQ(shapes[0], 3);
  EXPECT_EQ(sizes[1], 3);
  // The kind and the packed format word are the two halves of one word, so the format is split off
  // before it is unpacked.
  int kind = 0, format = 0;
  Split_Halves(r.w[dim::kKind], kind, format);
  EXPECT_EQ(kind, 4);
  Dimension_Format f;
  Unpack_Dimension_Format(format, f);
  EXPECT_EQ(f.decimals, 1);
  EXPECT_EQ(f.extension, -3);
  EXPECT_NE(r.w[dim::kText1], 0);
  EXPECT_DOUBLE_EQ(r.dbl(dim::kFactors), 1.0);
  // A point's chain names its users by class base plus number. The position point must carry the
  // entry as well as the measured points, so that the dimension can be found from each of them.
  const int word = yv::kDimensionWordBase + n;
  EXPECT_TRUE(yv::test::chainHas(x, word));
  EXPECT_TRUE(yv::test::chainHas(a, word));
  EXPECT_TRUE(yv::test::chainHas(b, word));
}

TEST(DimensionSettings, ToleranceSavedAndRestored) {
  Dimension_Settings.toleranceMode = 2;
  Dimension_Settings.tolerance[0] = 0.1;
  Save_Restore_Tolerance(1);
  // The values are overwritten between saving, call 1, and restoring, call 2, so the check cannot
  // pass on settings that were never touched.
  Dimension_Settings.toleranceMode = 0;
  Dimension_Settings.tolerance[0] = 0.0;
  Save_Restore_Tolerance(2);
  EXPECT_EQ(Dimension_Settings.toleranceMode, 2);
  EXPECT_DOUBLE_EQ(Dimension_Settings.tolerance[0], 0.1);
}

}  // namespace
