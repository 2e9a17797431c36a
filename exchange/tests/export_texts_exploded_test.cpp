// Fonts without a style are exploded: every character an INSERT of one
// block per font and character ("$YVS$" + the font's base name + "$" + the
// code), drawn once and shared by every text, placed along the text with its
// spacing and justification; frame and underline come as lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "database/entity_class.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "exchange/tests/export_texts_fixture.h"

namespace yv::test {
namespace {

class ExplodedTest : public ExportTextsTest {
 protected:
  static int kindCount(const std::vector<std::string>& kinds, const char* kind) {
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  }
  // Grid units of the test font at text height h.
  static double units(double n, double h = 2.0) { return n * h / 4000.0; }
};

TEST_F(ExplodedTest, TextsOfAFontShareOneBlockPerCharacter) {
  text({"AB", 10, 20});
  text({"BAB", 10, 30});
  const int drawingLines = Drawing_Counts.highest(yv::kLineClass);
  exportTexts();
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), drawingLines) << "the drawing gains no lines";
  const std::vector<Written> inserts = all("INSERT");
  ASSERT_EQ(inserts.size(), 5U);
  std::vector<std::string> names;
  for (const Written& w : inserts) names.push_back(w.record.text[2]);
  EXPECT_EQ(names, (std::vector<std::string>{"$YVS$ROMAN$65", "$YVS$ROMAN$66", "$YVS$ROMAN$66",
                                             "$YVS$ROMAN$65", "$YVS$ROMAN$66"}));
  // 'A' is two strokes, 'B' one; each block once in the drawing.
  const std::vector<std::string> a = blockKinds("$YVS$ROMAN$65"), b = blockKinds("$YVS$ROMAN$66");
  EXPECT_EQ(kindCount(a, "LINE"), 2);
  EXPECT_EQ(kindCount(b, "LINE"), 1);
  EXPECT_EQ(Block_Name_List.row.size(), 2U);
  // The characters follow each other by their advance, at the text's size.
  EXPECT_EQ(inserts[0].point(), (std::vector<double>{10, 20, 0}));
  EXPECT_NEAR(inserts[1].point()[0], 10 + units(1200), 1e-12);
  EXPECT_NEAR(inserts[1].record.real[1], 2.0, 1e-12);
  EXPECT_NEAR(inserts[1].record.real[2], 2.0, 1e-12);
  // The block's strokes take the INSERT's colour.
  const Verdict_Lines v = verdictLines(savedAndRefereed(), "$YVS$ROMAN$65");
  ASSERT_EQ(v.size(), 2U);
  for (const std::string& l : v) EXPECT_NE(l.find("\tLINE\t0\t0\t"), std::string::npos) << l;
}

TEST_F(ExplodedTest, BlockNamesFollowTheFontFilesBaseName) {
  struct Case {
    const char* font;  // as the drawing names it
    const char* file;  // in the work folder
    const char* prefix;
  };
  const Case cases[] = {
      {"ROMAN", "ROMAN.SYM", "$YVS$ROMAN$"},
      {"GOTHIC.SYM", "GOTHIC.SYM", "$YVS$GOTHIC$"},
      {"RO*MA*N", "RO*MA*N.SYM", "$YVS$ROMAN$"},
      {"ITAL IC", "ITAL IC.SYM", "$YVS$ITAL$"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.SYM",
       "$YVS$ABCDEFGHIJKLMNOPQRSTUVWXYZ012345$"},
  };
  int font = 1;
  for (const Case& c : cases) {
    writeFont(c.file);
    setFont(font, c.font);
    text({"B", 0, 2.0 * font, font});
    ++font;
  }
  exportTexts();
  const std::vector<Written> inserts = all("INSERT");
  ASSERT_EQ(inserts.size(), std::size(cases));
  for (std::size_t i = 0; i < inserts.size(); ++i)
    EXPECT_EQ(inserts[i].record.text[2], std::string(cases[i].prefix) + "66") << cases[i].font;
  savedAndRefereed();
}

// Right and centre justification move the start back by the line's length
// (or half of it) and the first character's bearing, twice for right (as the
// drawing does); the vertical part moves it down by half or the whole
// height, also for left-justified texts.
TEST_F(ExplodedTest, JustificationShiftsTheFirstCharacter) {
  struct Case {
    int code;
    double cosine, sine;
    double x, y;
  };
  const double length = units(1800), bearing = units(100);
  const Case cases[] = {
      {0, 1, 0, 100, 0},
      {1, 1, 0, 100 - length - 2 * bearing, 0},
      {2, 1, 0, 100 - length / 2 - bearing, 0},
      {3, 1, 0, 100, -1},
      {6, 1, 0, 100, -2},
      {7, 1, 0, 100 - length - 2 * bearing, -2},
      {4, 0, 1, 101, -(length + 2 * bearing)},
  };
  for (const Case& c : cases) {
    Text_Spec t{"AB", 100, 0};
    t.justification = c.code;
    t.cosine = c.cosine;
    t.sine = c.sine;
    text(t);
  }
  exportTexts();
  const std::vector<Written> inserts = all("INSERT");
  ASSERT_EQ(inserts.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(inserts[2 * i].point()[0], cases[i].x, 1e-9) << cases[i].code;
    EXPECT_NEAR(inserts[2 * i].point()[1], cases[i].y, 1e-9) << cases[i].code;
  }
  savedAndRefereed();
}

TEST_F(ExplodedTest, SpacingAndWidthRatioSetTheAdvanceAndScales) {
  struct Case {
    double widthRatio, spacing;
    double secondX, xScale;
  };
  const Case cases[] = {
      {1, 0, 10 + units(1200), 2},
      {1, 0.5, 10 + 1.5 * units(1200), 2},
      {0.5, 0, 10 + 0.5 * units(1200), 1},
  };
  for (const Case& c : cases) {
    Text_Spec t{"AB", 10, 0};
    t.widthRatio = c.widthRatio;
    t.spacing = c.spacing;
    text(t);
  }
  exportTexts();
  const std::vector<Written> inserts = all("INSERT");
  ASSERT_EQ(inserts.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(inserts[2 * i + 1].point()[0], cases[i].secondX, 1e-12) << i;
    EXPECT_NEAR(inserts[2 * i + 1].record.real[1], cases[i].xScale, 1e-12) << i;
    EXPECT_NEAR(inserts[2 * i + 1].record.real[2], 2.0, 1e-12) << i;
  }
  savedAndRefereed();
}

TEST_F(ExplodedTest, AFontArcIsOneCircleInItsBlock) {
  text({"O", 0, 0});
  exportTexts();
  const std::vector<std::string> kinds = blockKinds("$YVS$ROMAN$79");
  EXPECT_EQ(kindCount(kinds, "CIRCLE"), 1);
  EXPECT_EQ(kindCount(kinds, "LINE"), 0);
  const Verdict_Lines v = verdictLines(savedAndRefereed(), "$YVS$ROMAN$79");
  ASSERT_EQ(v.size(), 1U);
  // Radius 500 units at height 1, about (500, 500).
  EXPECT_NE(v[0].find("0.125000 0.125000 0.000000 0.125000"), std::string::npos) << v[0];
}

// Lines, a frame and an underline: the INSERTs carry the characters, the
// frame and the underline are lines on the text's layer.
TEST_F(ExplodedTest, FrameAndUnderlineAreLinesBesideTheInserts) {
  struct Case {
    const char* text;
    int flag1, flag2;
    int lines;
  };
  const Case cases[] = {{"AB", 0, 0, 0}, {"AB", 1, 0, 4}, {"AB", 0, 1, 1}, {"%%UAB", 0, 0, 1}};
  for (const Case& c : cases) {
    newDrawing();
    clearDrawingForFiles();
    setFont(1, "ROMAN");
    Text_Spec t{c.text, 0, 0};
    t.flag1 = c.flag1;
    t.flag2 = c.flag2;
    t.layer = 4;
    text(t);
    exportTexts();
    EXPECT_EQ(count("INSERT"), 2) << c.text << c.flag1 << c.flag2;
    const std::vector<Written> lines = all("LINE");
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.text << c.flag1 << c.flag2;
    for (const Written& w : lines) EXPECT_EQ(w.layer(), "LAYER4");
    savedAndRefereed();
  }
}

TEST_F(ExplodedTest, AttributesFollowTheLastCharacter) {
  const int n = text({"AB", 0, 0});
  const int head = NGA_Index.base[yv::kSymbolClass] + n - 1;
  Put_Nga_Record(head, yv::nga::kNumericCode + 5, 42, NGA_Index.nextFree);
  Put_Nga_Record(NGA_Index.nextFree, 0, 0, 0);
  // A text of no drawn character becomes no INSERT: its attributes have
  // nothing to follow.
  const int bare = text({"\x01\x02", 0, 5});
  const int bareHead = NGA_Index.base[yv::kSymbolClass] + bare - 1;
  Put_Nga_Record(bareHead, yv::nga::kNumericCode + 6, 7, NGA_Index.nextFree);
  Put_Nga_Record(NGA_Index.nextFree, 0, 0, 0);
  exportTexts();
  EXPECT_EQ(names(), (std::vector<std::string>{"INSERT", "INSERT", "ATTRIB", "SEQEND"}));
  const std::vector<std::string> ents = verdictLines(savedAndRefereed(), "*MODEL");
  ASSERT_FALSE(ents.empty());
  EXPECT_NE(ents.back().find("NGA5=42"), std::string::npos) << ents.back();
}

}  // namespace
}  // namespace yv::test
