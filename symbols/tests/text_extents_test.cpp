// Widths and heights of texts and the metrics of characters, on a small
// font set up in the image.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/pen_settings.h"
#include "console/messages.h"
#include "geometry/drawing_scale.h"
#include "symbols/symbol_files.h"
#include "symbols/text_extents.h"

using namespace yv;

namespace {

// Measures characters and whole texts on a tiny font written straight into Symbol_File_Image, so
// that every expected width can be worked out by hand. SetUp fixes scale, ratio, height and
// spacing as well, since the measuring functions read them from globals. Text_Extent also leaves
// its line widths, heights and line count in Text_Line_Widths, and Parse_Stack its placement,
// which the tests read straight after the call. A stroke unit is 4.0 / (40 * 100) = 0.001, so 1000
// units measure 1.0 before spacing.
constexpr double kHeight = 4.0;  // with 41 grid rows: 0.001 a stroke unit
// The spacing is a share of each character's own width: 'A' of width 1.0 takes 1.5.
constexpr double kSpacing = 0.5;

// Character indices start at 1 for the blank, so 'A' (65) is 34 and DEL (127) is 96. The tables
// start at 0, hence the further - 1 wherever they are filled.
int indexOf(char c) { return c - 31; }

class TextExtents : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::clearSymbolFileImage();
    Drawing_Scale_Common.baseScale = 1.0;
    Set_Text_Width_Ratio(1.0);
    Set_Text_Height(kHeight);
    setTextSpacingSlant(kSpacing, 0.0);
    yv::clearTextWindowLines();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    auto& im = Symbol_File_Image;
    // The low half is the width in hundreds of units plus two: (12 - 2) * 100 = 1000. The high
    // half holds the origin digits as x * 128 + y.
    im.metrics[indexOf('A') - 1] = packHalves(128 + 1, 12);  // 1000 units, origin (1, 1)
    // The negative sign marks the fine form, whose low half is in single units, 200 above the
    // width: 1700 - 200 = 1500. Its origin comes from the offsets table instead.
    im.metrics[indexOf('B') - 1] = -packHalves(0, 1700);     // 1500 units, fine form
    im.offsets[indexOf('B') - 1] = packHalves(30, 40);
    im.metrics[indexOf('C') - 1] = packHalves(0, 0);         // the grid's default width
    im.metrics[indexOf('D') - 1] = packHalves(2 * 128, 10);  // 800 units, origin x digit 2
    im.metrics[indexOf('_') - 1] = packHalves(0, 8);         // 600 units
  }
  void TearDown() override {
    // The text settings are globals that outlive the fixture, so the spacing must not stay at 0.5
    // for later tests.
    setTextSpacingSlant(1.0, 0.0);
    yv::resetMessageCatalogue();
  }
};

TEST_F(TextExtents, CharacterMetricsInBothForms) {
  struct Case {
    char c;
    int units, ox, oy;
    double ax, ay;
  };
  // The advance is 100 units plus the origin offset, times 0.001. For 'B' that is (100 - 30) *
  // 0.001 = 0.07 across and (100 - 40) * 0.001 = 0.06 up.
  for (const Case k : {Case{'A', 1000, -100, -100, 0.0, 0.0}, Case{'B', 1500, -30, -40, 0.07, 0.06},
                       Case{'C', 4000, 0, 0, 0.1, 0.1}, Case{'D', 800, -200, 0, -0.1, 0.1}}) {
    EXPECT_EQ(Char_Width_Units(indexOf(k.c)), k.units) << k.c;
    int ox = 1, oy = 1;
    Char_Origin_Offsets(indexOf(k.c), ox, oy);
    EXPECT_EQ(ox, k.ox) << k.c;
    EXPECT_EQ(oy, k.oy) << k.c;
    double ax = 0.0, ay = 0.0;
    Char_Advance(k.c, ax, ay);
    EXPECT_NEAR(ax, k.ax, 1e-9) << k.c;
    EXPECT_NEAR(ay, k.ay, 1e-9) << k.c;
  }
  int ox = 1, oy = 1;
  // Index 97 is one past DEL, the last character. The offsets start at 1 to show that zeros are
  // really written.
  Char_Origin_Offsets(97, ox, oy);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 0);
}

TEST_F(TextExtents, CharacterWidthsCarryTheSpacing) {
  struct Case {
    int c;
    double w, w2;
  };
  // Codes 5 and 127 have no metrics here and take the default 4000 units: 4.0 * 1.5 = 6.0. 'D',
  // with origin x digit 2, has a second width of 0.
  for (const Case k : {Case{'A', 1.5, 1.5}, Case{'B', 2.25, 2.25}, Case{'D', 1.2, 0.0},
                       Case{5, 6.0, 6.0}, Case{127, 6.0, 6.0}}) {
    double w = 0.0, w2 = -1.0;
    Char_Width(k.c, w, w2);
    EXPECT_NEAR(w, k.w, 1e-9) << k.c;
    EXPECT_NEAR(w2, k.w2, 1e-9) << k.c;
  }
}

TEST_F(TextExtents, JustificationGivesItsAlignmentAndVerticalOffset) {
  struct Case {
    int j, result;
    double offset;
  };
  // The alignment is the remainder of the justification by 3, and the offset is half the height
  // for each full 3: 5 gives alignment 2 and offset 2.0.
  for (const Case c : {Case{0, 0, 0.0}, Case{1, 1, 0.0}, Case{2, 2, 0.0}, Case{3, 0, 2.0},
                       Case{5, 2, 2.0}, Case{6, 0, 4.0}, Case{8, 2, 4.0}}) {
    double offset = -1.0;
    EXPECT_EQ(Justify_Offset(c.j, offset), c.result) << c.j;
    EXPECT_NEAR(offset, c.offset, 1e-12) << c.j;
  }
}

TEST_F(TextExtents, OriginWordsSplitKeepingTheirSign) {
  struct Case {
    int L, k1, k2;
  };
  // The split truncates towards zero, so both parts of a negative word are negative: -2 * 128 - 44
  // = -300.
  for (const Case k :
       {Case{0, 0, 0}, Case{129, 1, 1}, Case{5 * 128 + 7, 5, 7}, Case{-300, -2, -44}}) {
    int k1 = 9, k2 = 9;
    Split_Origin_Word(k.L, k1, k2);
    EXPECT_EQ(k1, k.k1);
    EXPECT_EQ(k2, k.k2);
  }
}

TEST_F(TextExtents, StackedFractionsAreRead) {
  struct Case {
    const char* text;
    int state, answer;
    double num, den, width;
    char separator;
    int consumed, placement;
  };
  // The first two numbers are the indents that centre the narrower part: 'A' takes 1.5 and "BB"
  // 4.5, so 'A' moves in by (4.5 - 1.5) / 2 = 1.5. With "^" nothing is centred. A leading "2:"
  // gives placement 3 and raises the consumed count from 2 to 4.
  for (const Case k :
       {Case{"\\SA/BB;", 0, 1, 1.5, 0.0, 4.5, '/', 2, 1},
        Case{"\\SBB/A;", 0, 1, 0.0, 1.5, 4.5, '/', 2, 1},
        Case{"\\S2:AA^ B;", 0, 1, 0.0, 0.0, 3.0, '^', 4, 3},
        Case{"\\SAB", 0, 1, 0.0, 0.0, 3.75, ' ', 2, 1}, Case{"^A", 0, 0, 0.0, 0.0, 0.0, ' ', 0, -1},
        Case{"\\SA/B;", 1, 0, 0.0, 0.0, 0.0, ' ', 0, -1}}) {
    // The -1 has to survive when no stack is read, whereas the other outputs are set to zero or
    // blank even then.
    Text_Line_Widths.stackPlacement = -1;
    const std::string t = k.text;
    double num = -1, den = -1, width = -1;
    char separator = 'x';
    int consumed = -1;
    EXPECT_EQ(Parse_Stack(t, static_cast<int>(t.size()), 0, k.state, num, den, width, separator,
                          consumed),
              k.answer)
        << t;
    EXPECT_NEAR(num, k.num, 1e-9) << t;
    EXPECT_NEAR(den, k.den, 1e-9) << t;
    EXPECT_NEAR(width, k.width, 1e-9) << t;
    EXPECT_EQ(separator, k.separator) << t;
    EXPECT_EQ(consumed, k.consumed) << t;
    EXPECT_EQ(Text_Line_Widths.stackPlacement, k.placement) << t;
  }
}

struct Extent {
  const char* name;
  std::string text;
  double W, H;
  int lines;
  double first;  // the first line-width entry
};

// Deriving from the fixture gives the parameterised cases the same font and settings as the plain
// tests.
class TextExtentOf : public TextExtents, public ::testing::WithParamInterface<Extent> {};

TEST_P(TextExtentOf, FollowsTheLayoutRules) {
  const Extent& e = GetParam();
  double W = -1, H = -1;
  Text_Extent(e.text, static_cast<int>(e.text.size()), W, H);
  EXPECT_NEAR(W, e.W, 1e-9);
  EXPECT_NEAR(H, e.H, 1e-9);
  EXPECT_EQ(Text_Line_Widths.count, e.lines);
  EXPECT_NEAR(Text_Line_Widths.width[0], e.first, 1e-9);
  EXPECT_NEAR(Text_Line_Widths.lastWidth, W, 1e-12);
  EXPECT_NEAR(Text_Line_Widths.lastHeight, H, 1e-12);
}

const double h = kHeight;
// The spacing after a line's last character is dropped: "AB" is 1.5 + 2.25 - 0.75 = 3.0. A stack
// keeps it, so "BB" in a fraction counts 4.5. A second line adds 1.5 h. The literals are split
// after a hex escape because the escape would otherwise swallow the following A or B as hex
// digits. The text with a zero inside needs its explicit length, or the string would end there.
// The names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextExtentOf,
    ::testing::Values(
        // k characters of u units: (k (1 + s) - s) u ux.
        Extent{"OneLine", "AAA", 4.0, h, 1, 4.0}, Extent{"MixedForms", "AB", 3.0, h, 1, 3.0},
        Extent{"DefaultWidth", "C", 4.0, h, 1, 4.0},
        Extent{"TwoLines",
               "A\x7f"
               "BB",
               3.75, 2.5 * h, 2, 1.0},
        Extent{"BreakAlias",
               "A\xf3"
               "BB",
               3.75, 2.5 * h, 2, 1.0},
        Extent{"EmptyFirstLine",
               "\x7f"
               "AA",
               2.5, 2.5 * h, 2, 2.5},
        Extent{"AboveAsciiIsUnderscore", "\xc8", 0.6, h, 1, 0.6},
        Extent{"StackedFraction", "[[\\SA/BB;", 4.5, 2.333 * h, 1, 4.5},
        Extent{"FractionAfterText", "A[[\\SBB^ A;", 1.5 + 4.5, 2.333 * h, 1, 6.0},
        Extent{"Superscript", "A[[^B[[", 3.75, h, 1, 3.75},
        Extent{"ZeroEndsTheText", std::string("AA\0AAAA", 7), 2.5, h, 1, 2.5},
        Extent{"Empty", "", 0.0, h, 1, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextExtents, OnlyTheFirstNCharactersCount) {
  double W = 0, H = 0;
  Text_Extent("AAAAAA", 2, W, H);
  EXPECT_NEAR(W, 2.5, 1e-9);
  Text_Extent("AAAAAA", 9999, W, H);  // never beyond the text
  EXPECT_NEAR(W, 6 * 1.5 - 0.5, 1e-9);
}

TEST_F(TextExtents, AFixedSizeCharacterSetsTheHeightFromThere) {
  // A negative size marks a fixed height, scaled by the base scale: 2.0 * 0.5 = 1.0.
  Symbol_File_Image.sizes[indexOf('B') - 1] = -2.0F;
  Drawing_Scale_Common.baseScale = 0.5;
  double W = 0, H = 0;
  Text_Extent("AB", 2, W, H);
  // A at height 4 (1.5 with spacing), B at height 1: 1500 units of 0.00025.
  EXPECT_NEAR(W, 1.5 + 0.375, 1e-9);
  EXPECT_NEAR(H, 1.0, 1e-9);
  EXPECT_NEAR(Text_Line_Widths.height[0], 1.0, 1e-9);
}

TEST_F(TextExtents, AControlCharacterIsReportedAndSkipped) {
  double W = 0, H = 0;
  Text_Extent(
      "A\x05"
      "A",
      3, W, H);
  // The same width as "AA": the control character takes up no room.
  EXPECT_NEAR(W, 2.5, 1e-9);
  int shown = 0;
  // SetUp empties the text window, so the one message counted here comes from this call.
  for (const std::string& l : yv::textWindowLines())
    shown +=
        l.find(messageUsed(yv::text_extent::kUnknownCharacterMessage)) != std::string::npos ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

}  // namespace
