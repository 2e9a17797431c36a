// The small rules of imported dimensions: the override text split around
// "<>", the terminator kinds of arrow blocks, and the direction words.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "exchange/dimension_reader.h"
#include "exchange/dxf_dimensions.h"

namespace {

namespace dr = yv::dimension_read;

// One row of the split table. The same text can split differently by dimension type: a bar right
// after "<>" is dropped for the two angular types, while a rotated dimension keeps "|" as its
// suffix.
struct Text_Case {
  const char* text;
  int given;  // the dimension has an override text
  int type;
  const char *prefix, *suffix;
  int replace;
};

// The first "<>" is the place of the split, so "<><>" gives an empty prefix and "<>" as the
// suffix. A text without "<>" comes back whole as the prefix with replace 1.
TEST(DimensionText, TheOverrideTextIsSplitAroundTheMeasurement) {
  const Text_Case cases[] = {
      {"about <> mm", 1, dr::kRotated, "about ", " mm", 0},
      {"text", 1, dr::kRotated, "text", "", 1},
      {"", 0, dr::kRotated, "", "", 0},
      {"<><>", 1, dr::kRotated, "", "<>", 0},
      {"<>|", 1, dr::kAngular, "", "", 0},
      {"<>|", 1, dr::kAngular3Point, "", "", 0},
      {"<>|", 1, dr::kRotated, "", "|", 0},
  };
  for (const Text_Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The dimension is a global, so it is emptied for each row to keep the fields of the row
    // before out of this one.
    Rdwg_Current_Dimension = {};
    Rdwg_Current_Dimension.overrideText = c.text;
    Rdwg_Current_Dimension.hasOverrideText = c.given;
    Rdwg_Current_Dimension.type = c.type;
    std::string prefix, suffix;
    // No row expects -1, so an output the call leaves unset fails its check.
    int prefixLength = -1, suffixLength = -1, replace = -1;
    Get_Dwg_Dim_Text(prefix, prefixLength, suffix, suffixLength, replace);
    EXPECT_EQ(prefix, c.prefix);
    EXPECT_EQ(suffix, c.suffix);
    EXPECT_EQ(prefixLength, static_cast<int>(prefix.size()));
    EXPECT_EQ(suffixLength, static_cast<int>(suffix.size()));
    EXPECT_EQ(replace, c.replace);
  }
  Rdwg_Current_Dimension = {};
}

TEST(DimensionText, PartsAreCutAt127Characters) {
  Rdwg_Current_Dimension = {};
  // Both sides are longer than the limit. Each part is cut by itself: the suffix still has 127
  // characters although it begins past position 200.
  Rdwg_Current_Dimension.overrideText = std::string(200, 'a') + "<>" + std::string(200, 'b');
  Rdwg_Current_Dimension.hasOverrideText = 1;
  std::string prefix, suffix;
  int prefixLength = 0, suffixLength = 0, replace = 0;
  rdwg_dim_text_parts(prefix, prefixLength, suffix, suffixLength, replace);
  EXPECT_EQ(prefixLength, 127);
  EXPECT_EQ(suffixLength, 127);
  EXPECT_EQ(replace, 0);
  Rdwg_Current_Dimension = {};
}

TEST(DimensionTerminators, ArrowBlocksGiveTheirKindsInAnyCase) {
  const struct {
    const char* block;
    int kind;
  } cases[] = {{"_ClosedBlank", 11}, {"_CLOSED", 11},
               {"_dot", 8},          {"_ArchTick", 9},
               {"_Oblique", 9},      {"_Open", 12},
               {"_Origin", 5},       {"_Origin2", 5},
               {"_OPEN90", 13},      {"_Open30", 12},
               {"_DotSmall", 8},     {"_DotBlank", 5},
               {"_Small", 5},        {"_BoxBlank", 11},
               {"_BoxFilled", 3},    {"_DatumBlank", 10},
               {"_DatumFilled", 10}, {"_Integral", 9},
               {"_None", 2},         {"_ClosedFilled", 3},
               {"MyArrow", 3},       {"", 3}};
  for (const auto& c : cases) EXPECT_EQ(rdwg_arrow_terminator_kind(c.block), c.kind) << c.block;
}

// The word is 3010000 plus the angle in hundredths of a degree, taken within a half turn: 200
// becomes 20, giving 3012000, and -90 becomes 90, giving 3019000. 359.999 comes to 179.999, which
// rounds to the full half turn and so wraps to 3010000. An aligned dimension gives 3001200 at 45
// degrees.
TEST(DimensionDirections, RotationsComeWithinAHalfTurn) {
  const struct {
    int aligned;
    double rotation;
    int word;
  } cases[] = {{0, 0.0, 3010000},     {0, 200.0, 3012000}, {0, 90.0, 3019000}, {0, -90.0, 3019000},
               {0, 359.999, 3010000}, {0, 180.0, 3010000}, {1, 45.0, 3001200}};
  for (const auto& c : cases)
    EXPECT_EQ(Dxf_Direction_Word(c.aligned, c.rotation), c.word) << c.rotation;
}

// Rotation and oblique angle are summed for a rotated dimension: 10 + 30 gives 4000 above the
// base. Unlike the first word, this one may pass the half turn: an oblique angle of -30 gives
// 21000 above it.
TEST(DimensionDirections, TheSecondWordAddsTheObliqueAngle) {
  const struct {
    int type;
    double rotation, oblique;
    int word;
  } cases[] = {{dr::kRotated, 0.0, 0.0, 3010000},   {dr::kRotated, 10.0, 30.0, 3014000},
               {dr::kRotated, 0.0, 200.0, 3012000}, {dr::kRotated, 0.0, -30.0, 3031000},
               {dr::kAligned, 10.0, 30.0, 3001200}, {dr::kAngular, 0.0, 0.0, 3001200}};
  for (const auto& c : cases)
    EXPECT_EQ(Dxf_Second_Direction_Word(c.type, c.rotation, c.oblique), c.word) << c.oblique;
}

// Angles a file may hold but no drawing means: huge ones (which stepping
// by half turns would take forever over) and ones that are no number.
TEST(DimensionDirections, HostileAnglesGiveWordsWithinTheirRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double angle : {1e300, -1e300, inf, -inf, nan, 1e18}) {
    SCOPED_TRACE(angle);
    for (int type : {dr::kRotated, dr::kAligned}) {
      const int first = Dxf_Direction_Word(type == dr::kAligned, angle);
      EXPECT_GE(first, 3001200);
      EXPECT_LT(first, 3010000 + 18000);
      const int second = Dxf_Second_Direction_Word(type, angle, angle);
      EXPECT_GE(second, 3001200);
      // This bound is wider than the first word's: a half turn for the rotation and a whole turn
      // for the oblique angle, in hundredths of a degree.
      EXPECT_LE(second, 3010000 + 18000 + 36000);
    }
  }
}

// The gap counts four, b adds 2, c adds 1, and code 2 adds 1000: gap 6 with both flags gives 24 +
// 2 + 1 = 27. Under a negative gap the flag goes the same way as the gap, so -10 with c set gives
// -41 and not -39.
TEST(DimensionCodes, TheKindCodePacksDecimalsGapAndTextFlag) {
  const struct {
    int code, b, c, gap, out;
  } cases[] = {{0, 0, 1, -10, -41}, {0, 0, 0, -62, -248}, {2, 0, 1, 0, 1001}, {0, 1, 1, 6, 27}};
  for (const auto& c : cases) {
    int out = 0;
    Pack_Dimension_Code(out, c.code, c.b, c.c, c.gap);
    EXPECT_EQ(out, c.out) << c.gap;
  }
  // Kind 8 takes half the scale, and kind 13 keeps it whole.
  EXPECT_DOUBLE_EQ(Dxf_Terminator_Scale(8, 0.7), 0.35);
  EXPECT_DOUBLE_EQ(Dxf_Terminator_Scale(13, 0.7), 0.7);
}

}  // namespace
