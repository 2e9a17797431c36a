// A text tied to two points is drawn fitted between them: its width ratio
// grows or shrinks so that its width is their distance, and drawing it
// again keeps that ratio.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "database/entities.h"
#include "output/font_matching.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/symbol_unpack.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class TextFitting : public TextGapTest {
 protected:
  static double ratioOf(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(symbol::kWidthRatio);
  }
  static double widthOf(int n) {
    const Text_Settings_Record kept = Text_Settings;
    double w = 0, h = 0, x = 0, y = 0, z = 0;
    Symbol_Text_Extent(n, 0, w, h, x, y, z);
    Text_Settings = kept;
    return w;
  }
};

TEST_F(TextFitting, TheWidthBecomesTheDistanceOfTheTwoPoints) {
  const struct {
    double x1, y1, x2, y2;
    double ratio, cosine, sine;  // the text's own before it is fitted
  } cases[] = {{10, 20, 30, 20, 1, 1, 0},       {10, 20, 10, 25, 1, 1, 0},
               {0, 0, 3, 4, 1, 1, 0},           {50, 50, 20, 10, 1, 1, 0},
               {10, 20, 10, 25, 4, 1, 0},       {10, 20, 30, 20, 1, 0, 1},
               {10, 20, 30, 20, 0.5, 0.6, 0.8}, {10, 20, 10, 60, 3, 0.6, -0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    // Drawing makes a text's settings current: each case starts afresh.
    Set_Text_Params(Text_Settings.wanted.font, 0, 0, 0, c.cosine, c.sine, 3.5, c.ratio, 0.0, 0.0);
    const int n = addText("AB", c.x1, c.y1);
    const double natural = widthOf(n);
    ASSERT_GT(natural, 0.0);
    const int p1 = makePoint(c.x1, c.y1), p2 = makePoint(c.x2, c.y2);
    Load_Symbol(n);
    Current.symbol.rec.w[symbol::kTie1] = p1;
    Current.symbol.rec.w[symbol::kTie2] = p2;
    Put_Symbol(n);
    const double distance = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    for (int pass = 0; pass < 2; ++pass) {
      Draw_Symbol_Entity(n, 0);
      EXPECT_NEAR(ratioOf(n), c.ratio * distance / natural, 1e-6) << "pass " << pass;
      EXPECT_NEAR(widthOf(n), distance, 1e-6) << "pass " << pass;
    }
  }
}

// What is drawn lies between the two points: unpacked, every stroke of the
// fitted text stands between them along their line.
TEST_F(TextFitting, TheStrokesStandBetweenThePoints) {
  const struct {
    double x1, y1, x2, y2;
  } cases[] = {{10, 20, 30, 20}, {100, 180, 300, 140}, {0, 0, 0, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    Set_Text_Params(Text_Settings.wanted.font, 0, 0, 0, 1.0, 0.0, 3.5, 1.0, 0.0, 0.0);
    const int n = addText("1", 500, 500);
    Load_Symbol(n);
    Current.symbol.rec.w[symbol::kTie1] = makePoint(c.x1, c.y1);
    Current.symbol.rec.w[symbol::kTie2] = makePoint(c.x2, c.y2);
    Put_Symbol(n);
    Draw_Symbol_Entity(n, 0);
    const int linesBefore = Drawing_Counts.highest(kLineClass);
    int mode = symbol_unpack::kLines;
    Unpack_Symbol(n, mode);
    ASSERT_GT(Drawing_Counts.highest(kLineClass), linesBefore);
    const double L = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    const double ux = (c.x2 - c.x1) / L, uy = (c.y2 - c.y1) / L;
    for (int k = linesBefore + 1; k <= Drawing_Counts.highest(kLineClass); ++k) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(k, p1, p2);
      for (const int p : {std::abs(p1), p2}) {
        double x, y, z;
        Get_Point_Xyz(p, x, y, z);
        const double along = (x - c.x1) * ux + (y - c.y1) * uy;
        EXPECT_GE(along, -0.01) << x << "," << y;
        EXPECT_LE(along, L + 0.01) << x << "," << y;
      }
    }
  }
}

// In a TrueType face the same: drawing the fitted text again and again
// leaves its ratio where the first drawing put it.
TEST_F(TextFitting, ATrueTypeTextKeepsItsFittedRatio) {
  Set_TrueType_Map_File(std::string(YV_INSTALL_DIR) + "/INIFILES/TTF.INI");
  ttfInitFonts();
  Symbol_File_Table.names[2] = fixedField("HELVET", names::kNameChars);
  Symbol_File_Table.count = 2;
  Session_Flags.trueTypeDisplay = 1;
  const int n = addText("AB", 10, 20);
  Load_Symbol(n);
  Current.symbol.rec.w[symbol::kCode] = 2 << 16;
  Current.symbol.rec.w[symbol::kTie1] = makePoint(10, 20);
  Current.symbol.rec.w[symbol::kTie2] = makePoint(30, 20);
  Put_Symbol(n);
  Draw_Symbol_Entity(n, 0);
  const double first = ratioOf(n);
  for (int pass = 0; pass < 4; ++pass) Draw_Symbol_Entity(n, 0);
  EXPECT_NEAR(ratioOf(n), first, 1e-6);
  EXPECT_NEAR(widthOf(n), 20.0, 1e-6);
  Session_Flags.trueTypeDisplay = 0;
}

}  // namespace
