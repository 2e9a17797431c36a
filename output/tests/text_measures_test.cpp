// The markup of TrueType texts and the measures taken from the metrics cache.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/font_matching.h"
#include "output/truetype_markup.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"

namespace {

using yv::ttf::Markup_Part;

// The markup tests run Markup_Reader to its end through chunksOf and compare the chunks, along
// with plainText and alignmentShift, against tables. A code may be written with an escape
// character, which esc builds, or with "[[". The TextMeasures tests work on an installed font:
// SetUp loads the fonts, finds one by name and keeps its table entry and description. Both the
// font name and the text to be measured travel through text slot 1, so the slot has to be filled
// right before the call that reads it.
std::string esc(const char* code) { return std::string(1, '\x1b') + code; }

struct Expected_Chunk {
  Markup_Part part;
  std::string text;
  bool opaque = false;
};

std::vector<Expected_Chunk> chunksOf(const std::string& text, std::vector<int>* modes = nullptr,
                                     std::vector<bool>* bars = nullptr) {
  // The modes and bars are collected beside the chunks, one item per chunk, and just for a caller
  // that passes a vector.
  std::vector<Expected_Chunk> out;
  yv::ttf::Markup_Reader reader(text);
  yv::ttf::Markup_Chunk c;
  while (reader.next(c)) {
    out.push_back({c.part, c.text, c.opaque});
    if (modes) modes->push_back(c.stackMode);
    if (bars) bars->push_back(c.bar);
  }
  return out;
}

bool operator==(const Expected_Chunk& a, const Expected_Chunk& b) {
  // The stack mode and the bar are not part of a chunk's equality; the test below checks them
  // through the two extra vectors.
  return a.part == b.part && a.text == b.text && a.opaque == b.opaque;
}

TEST(TrueTypeMarkup, TextsReadIntoChunks) {
  using P = Markup_Part;
  struct Case {
    std::string text;
    std::vector<Expected_Chunk> chunks;
    std::string plain;
  };
  // For "1[[\S1:1/22;m" the "1:" gives the stack mode, "/" parts "1" from "22" and ";" ends the
  // stack. The plain text keeps the longer part, hence "122m"; with equal lengths, as in "3/4", it
  // keeps the upper one.
  const Case cases[] = {
      {"plain", {{P::Plain, "plain"}}, "plain"},
      {"H" + esc("D") + "2" + esc("") + "O",
       {{P::Plain, "H"}, {P::Subscript, "2"}, {P::Plain, "O"}},
       "H2O"},
      {"H[[D2[[O", {{P::Plain, "H"}, {P::Subscript, "2"}, {P::Plain, "O"}}, "H2O"},
      {"x[[U2", {{P::Plain, "x"}, {P::Superscript, "2"}}, "x2"},
      {"a[[!b", {{P::Plain, "a"}, {P::Plain, "b", true}}, "ab"},
      {"1[[\\S1:1/22;m",
       {{P::Plain, "1"}, {P::StackUpper, "1"}, {P::StackLower, "22"}, {P::Plain, "m"}},
       "122m"},
      {"[[\\Sab^ c;", {{P::StackUpper, "ab"}, {P::StackLower, "c"}}, "ab"},
      {"[[\\S3/4", {{P::StackUpper, "3"}, {P::StackLower, "4"}}, "3"},  // no ";"
      {"[[\\S", {{P::StackUpper, ""}, {P::StackLower, ""}}, ""},
      {"a[[b", {{P::Plain, "a[[b"}}, "a[[b"},  // an unknown code keeps "[["
      {"a\x1bz", {{P::Plain, "az"}}, "az"},    // a lone escape character is dropped
      {"[[", {{P::Plain, "[["}}, "[["},
      {"end[[D", {{P::Plain, "end"}}, "end"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chunksOf(c.text), c.chunks) << c.text;
    EXPECT_EQ(yv::ttf::plainText(c.text), c.plain) << c.text;
  }
  std::vector<int> modes;
  std::vector<bool> bars;
  // Each stack yields two chunks, so each mode and bar appears twice. "/" draws a bar and "^" does
  // not; without a number the mode is 0.
  chunksOf("[[\\S2:a/b;[[\\Sc^d;", &modes, &bars);
  EXPECT_EQ(modes, (std::vector<int>{2, 2, 0, 0}));
  EXPECT_EQ(bars, (std::vector<bool>{true, true, false, false}));
}

TEST(TrueTypeMarkup, AlignmentCodesMoveTheStartBack) {
  struct Case {
    int code;
    double along, across;
  };
  // From 0 to 8 the remainder by 3 picks the shift along (0, 1, 0.5) and the quotient the shift
  // across (0, 0.5, 1): code 5 has remainder 2 and quotient 1, so 0.5 and 0.5. Codes outside that
  // range shift nothing.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0.5, 0}, {3, 0, 0.5}, {4, 1, 0.5}, {5, 0.5, 0.5},
                        {6, 0, 1}, {7, 1, 1}, {8, 0.5, 1}, {9, 0, 0},   {-1, 0, 0},  {1000, 0, 0}};
  for (const Case& c : cases) {
    const auto s = yv::ttf::alignmentShift(c.code);
    EXPECT_EQ(s.along, c.along) << c.code;
    EXPECT_EQ(s.across, c.across) << c.code;
  }
}

class TextMeasures : public ::testing::Test {
 protected:
  void SetUp() override {
    ttfInitFonts();
    // The 11 is the length of the name. measure() overwrites the slot later, so the entry found
    // here is kept.
    Set_Text_Slot(1, "DejaVu Sans", 11);
    int status = 1;
    ttfFindFont(entry_, status);
    // The entry is used as an index next, so a font that was not found must stop the test here.
    ASSERT_EQ(status, 0);
    description_ = Font_Match_Table.entry[entry_].description;
  }
  double measure(const std::string& text, double height = 10, double widthFactor = 1,
                 int bold = 0) {
    Set_Text_Slot(1, text, static_cast<int>(text.size()));
    double w = 0, h = 0;
    ttfMeasureText(w, h, 0, height, widthFactor, bold, entry_);
    return w;
  }
  int entry_ = -1;
  yv::ttf::Font_Description description_;
};

TEST_F(TextMeasures, WidthsAddUpAndScale) {
  // The width of one "H" serves as the yardstick, which keeps the font's own numbers out of the
  // test.
  const double h = measure("H");
  EXPECT_GT(h, 5);
  EXPECT_NEAR(measure("HHH"), 3 * h, 1e-9);
  EXPECT_NEAR(measure("H", 20), 2 * h, 1e-9);
  EXPECT_NEAR(measure("H", 10, 1.5), 1.5 * h, 1e-9);
  EXPECT_GT(measure("H", 10, 1, 1), h) << "bold is wider";
  EXPECT_NEAR(measure("H[[D2[[O"), measure("H2O"), 1e-9) << "the markup is not measured";
  EXPECT_NEAR(measure("[[\\S1:1/22;"), measure("22"), 1e-9) << "the longer part of a stack";
  EXPECT_DOUBLE_EQ(yv::ttf::Text_Output.widthFactor, 1.0)
      << "the measure leaves the factor as it was";
  // Starting at 1 shows that the 0 was really stored.
  double w = 1, height = 1;
  ttfMeasureText(w, height, 0, 10, 1, 0, 77);
  EXPECT_EQ(w, 0) << "no such entry";
}

TEST_F(TextMeasures, TheMeasuringFamilyAgreesWithItself) {
  const std::string text = "Measure me, 123!";
  double width = 0, line = 0;
  // A count of -1 measures the whole text; the 7 further down measures just "Measure".
  ttfTextExtent(description_, 40, text, -1, width, line);
  std::vector<int> advances;
  ttfTextAdvances(description_, 40, text, advances);
  ASSERT_EQ(advances.size(), text.size());
  int sum = 0;
  for (int a : advances) sum += a;
  // Running widths of 2.4, 4.8 and 7.2 round to 2, 5 and 7, so the advances are 2, 3 and 2 and add
  // up to 7. Rounding each 2.4 by itself would give 6.
  EXPECT_EQ(sum, std::lround(width)) << "advances are differences of rounded running widths";
  double head = 0;
  ttfTextExtent(description_, 40, text, 7, head, line);
  int fit = 0;
  std::vector<double> running;
  double total = 0;
  // The room offered is exactly the width of the first seven characters, so the limit is
  // inclusive. running[6] is the width up to and including the seventh.
  ttfTextFit(description_, 40, text, head, fit, running, total, line);
  EXPECT_EQ(fit, 7);
  EXPECT_NEAR(running[6], head, 1e-9);
  EXPECT_NEAR(total, width, 1e-9);
  yv::ttf::Font_Metrics m;
  ttfTextMetrics(description_, 40, m);
  EXPECT_NEAR(m.height, line, 1.0);
  EXPECT_GT(m.ascent, m.descent);
  const double ratio = ttfFontRatio(description_, yv::ttf::kRatioDesignOverAscent);
  EXPECT_NEAR(ttfFontRatio(description_, yv::ttf::kRatioAscentOverDesign) * ratio, 1.0, 1e-12);
  EXPECT_EQ(ttfFontRatio(description_, yv::ttf::kRatioOne), 1.0);
  EXPECT_DOUBLE_EQ(ttfScaleByFont(description_, 1, 2.0), 2 * ratio);
  EXPECT_DOUBLE_EQ(Font_Match_Table.entry[entry_].ascent_ratio, ratio);
  yv::ttf::Font_Description wide = description_;
  ttfAdjustWidth(wide, 40, 1.0);
  EXPECT_EQ(wide.width, 0) << "nothing for the factor 1";
  ttfAdjustWidth(wide, 40, 2.0);
  EXPECT_NEAR(wide.width, 2 * m.aveCharWidth, 2);
}

TEST_F(TextMeasures, OneCacheEntryPerFace) {
  const int before = yv::ttf::cachedFaces();
  measure("abc");
  // A face is cached regardless of height: 99 adds no entry, bold does.
  measure("abc", 99);
  EXPECT_EQ(yv::ttf::cachedFaces(), before) << "the table's face is cached already";
  measure("abc", 10, 1, 1);
  EXPECT_EQ(yv::ttf::cachedFaces(), before + 1) << "the bold face";
  EXPECT_EQ(ttfSetWidthFactor(2.5), 1.0);
  // The call returns the factor it replaces, and it puts 1.0 back for later tests.
  EXPECT_EQ(ttfSetWidthFactor(1.0), 2.5);
}

TEST_F(TextMeasures, HostileTextsAreMeasured) {
  std::string all;
  // The bytes include 0 and the escape character; measure() passes the length, so the 0 does not
  // end the text.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_GT(measure(all), 0);
  EXPECT_GT(measure(std::string(600, 'W')), 0);
  EXPECT_EQ(measure(""), 0);
  EXPECT_GE(measure("[[\\S[[D[[U[[!"), 0);
}

}  // namespace
