// Texts in a style become TEXT lines: justification, the angle word in each
// quadrant, line breaks with the line feed (sheared by the slant), width
// ratio and slant, underline, the text filter and the live "$$" fields.
#include <gtest/gtest.h>

#include <cmath>

#include "display/text_fields.h"
#include "exchange/tests/export_texts_fixture.h"

namespace yv::test {
namespace {

class LinesTest : public ExportTextsTest {
 protected:
  void SetUp() override {
    ExportTextsTest::SetUp();
    mapRoman();
  }
  void mapRoman() { settings("[MapSymbolsOut]\nROMAN=ROMANS,romans.shx\n"); }
  // The TEXTs the texts became, after the file passed the referee.
  std::vector<Written> textsOf(std::initializer_list<Text_Spec> specs) {
    for (const Text_Spec& t : specs) text(t);
    exportTexts();
    std::vector<Written> texts = all("TEXT");
    savedAndRefereed();
    return texts;
  }
  static constexpr double kDegree = 3.141592653589793 / 180.0;
};

// "AB" is 1800 grid units wide: 0.9 at height 2.
TEST_F(LinesTest, JustificationCodesGiveBothAlignmentsAndPoints) {
  struct Case {
    int code, horizontal, vertical;
    double insertionX;
  };
  const Case cases[] = {{0, 0, 0, 100}, {1, 2, 0, 99.1}, {2, 1, 0, 99.55},
                        {3, 0, 2, 100}, {4, 2, 2, 99.1}, {5, 1, 2, 99.55},
                        {6, 0, 3, 100}, {7, 2, 3, 99.1}, {8, 1, 3, 99.55}};
  for (const Case& c : cases) {
    Text_Spec t{"AB", 100, 10.0 * c.code};
    t.justification = c.code;
    text(t);
  }
  exportTexts();
  const std::vector<Written> texts = all("TEXT");
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Case& c = cases[i];
    const Written& w = texts[i];
    EXPECT_EQ(w.record.flag[2], c.horizontal) << c.code;
    EXPECT_EQ(w.record.flag[3], c.vertical) << c.code;
    EXPECT_NEAR(w.point(0)[0], c.insertionX, 1e-9) << c.code;
    EXPECT_NEAR(w.point(0)[1], 10.0 * c.code, 1e-9) << c.code;
    if (c.horizontal != 0 || c.vertical != 0) {
      EXPECT_NEAR(w.point(1)[0], 100, 1e-9) << c.code;
      EXPECT_NEAR(w.point(1)[1], 10.0 * c.code, 1e-9) << c.code;
    }
  }
  savedAndRefereed();
}

TEST_F(LinesTest, TheAngleWordGivesTheRotationInEveryQuadrant) {
  struct Case {
    double cosine, sine, degrees;
  };
  const Case cases[] = {{1, 0, 0},
                        {0.7071, 0.7071, 45},
                        {0, 1, 90},
                        {-0.7071, 0.7071, 135},
                        {-1, 0, 180},
                        {-0.7071, -0.7071, -135},
                        {0.7071, -0.7071, -45}};
  for (const Case& c : cases) {
    Text_Spec t{"A", 0, 0};
    t.cosine = c.cosine;
    t.sine = c.sine;
    text(t);
  }
  exportTexts();
  const std::vector<Written> texts = all("TEXT");
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    double a = texts[i].record.angle[0];
    if (a > 180.0) a -= 360.0;
    if (a < -180.0) a += 360.0;
    EXPECT_NEAR(a, cases[i].degrees, 0.01) << cases[i].cosine << " " << cases[i].sine;
  }
  savedAndRefereed();
}

// The next line starts 1.5 heights down the text's frame; a slanted text's
// lines lean with it (x sheared by slant times the line's height in the
// frame), also when the text is turned.
TEST_F(LinesTest, LineBreaksStartLinesOneFeedDown) {
  struct Case {
    double cosine, sine, slant;
    double secondX, secondY;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 7},
      {0, 1, 0, 3, 10},
      {1, 0, 0.5, -1.5, 7},
      {0, 1, 0.5, 3, 8.5},
  };
  for (const Case& c : cases) {
    newDrawing();
    mapRoman();
    clearDrawingForFiles();
    setFont(1, "ROMAN");
    Text_Spec t{
        "A\x7f"
        "B\x7f"
        "A",
        0, 10};
    t.cosine = c.cosine;
    t.sine = c.sine;
    t.slant = c.slant;
    const std::vector<Written> texts = textsOf({t});
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[1].record.text[1], "B");
    EXPECT_NEAR(texts[1].point(0)[0], c.secondX, 1e-9) << c.sine << " " << c.slant;
    EXPECT_NEAR(texts[1].point(0)[1], c.secondY, 1e-9) << c.sine << " " << c.slant;
    EXPECT_NEAR(texts[2].point(0)[0], 2 * c.secondX, 1e-9) << c.sine << " " << c.slant;
    EXPECT_NEAR(texts[2].point(0)[1], 10 + 2 * (c.secondY - 10), 1e-9);
  }
}

TEST_F(LinesTest, WidthRatioAndSlantGoToWidthFactorAndOblique) {
  Text_Spec t{"AB", 0, 0};
  t.widthRatio = 0.8;
  t.slant = 0.5;
  t.spacing = 0.25;
  const std::vector<Written> texts = textsOf({t});
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_NEAR(texts[0].record.real[0], 2.0, 1e-12);
  EXPECT_NEAR(texts[0].record.real[1], 0.8, 1e-12);
  EXPECT_NEAR(texts[0].record.angle[1], std::atan(0.5) / kDegree, 1e-9);
}

TEST_F(LinesTest, UnderlineFilterAndFieldsShapeTheWrittenText) {
  Text_Field_Clock = {1, 5, 3, 26, 9, 5, 7};
  struct Case {
    const char* text;
    int flag2;
    const char* written;  // nullptr: not the text itself
  };
  const Case cases[] = {
      {"AB", 1, "%%uAB%%u"},     {"AB", 4, "AB"},  // only the low two bits underline
      {"x[[Uy[[z", 0, "xyz"},    {"a^b", 0, "a^ b"},
      {"$$TIME", 0, "09:05:07"}, {"$$TIME_S", 0, "09:05:07"},
      {"$$DATE", 0, nullptr},    {"$$E_HOME", 0, "$$E_HOME"},  // no environment field in a file
      {"$$OTHER", 0, "$$OTHER"},
  };
  for (const Case& c : cases) {
    Text_Spec t{c.text, 0, 0};
    t.flag2 = c.flag2;
    text(t);
  }
  exportTexts();
  Text_Field_Clock = {};
  const std::vector<Written> texts = all("TEXT");
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& w = texts[i].record.text[1];
    if (cases[i].written)
      EXPECT_EQ(w, cases[i].written) << cases[i].text;
    else
      EXPECT_TRUE(w.rfind("05", 0) == 0 && w.find('$') == std::string::npos) << w;
  }
  savedAndRefereed();
}

// A framed text's frame comes as four lines around the TEXT, on its layer.
TEST_F(LinesTest, AFramedTextGetsItsFrameAsLines) {
  Text_Spec t{"AB", 0, 0};
  t.flag1 = 1;
  t.layer = 3;
  text(t);
  exportTexts();
  EXPECT_EQ(count("TEXT"), 1);
  const std::vector<Written> sides = all("LINE");
  ASSERT_EQ(sides.size(), 4U);
  for (const Written& w : sides) {
    EXPECT_EQ(w.layer(), "LAYER3");
    EXPECT_EQ(w.slot, yv::dxf_slot::kModel);
  }
  savedAndRefereed();
}

}  // namespace
}  // namespace yv::test
