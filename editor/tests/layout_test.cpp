/*
 * Puts short texts into the shared document and reads the result back from doc().layout: line
 * ranges, widths, heights, caret places, hit tests and the fitting of box and text to each other.
 * The layout counts in its own units, kUnitsPerMm to a millimetre, while box sizes and spacing
 * offsets are given in millimetres. A test that writes a field such as word_wrap or font_scale
 * directly has to call layout_all() or set_text() before it reads lines again. measure_text() also
 * depends on the global g_width_factor, so it is set to 1.0 before widths are measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/metrics.h"
#include "editor_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using LayoutTest = ModelTest;

// Both ends of a line's range are inclusive, hence the + 1. An empty paragraph has the range 0 to
// -1, which gives length 0 and an empty string.
std::vector<std::string> line_texts(int p) {
  std::vector<std::string> out;
  for (const LayoutLine& l : doc().layout[p].lines)
    out.push_back(doc().paragraphs[p].substr(l.first, l.last - l.first + 1));
  return out;
}

TEST_F(LayoutTest, LinesBreakAfterTheBlanksAtAWrapPoint) {
  fresh_document(25, 100);
  set_text({"alpha beta   gamma delta epsilon"});
  const auto lines = line_texts(0);
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].back(), ' ') << "blanks stay at the end of the upper line: " << lines[i];
    EXPECT_NE(lines[i + 1].front(), ' ') << lines[i + 1];
  }
  EXPECT_EQ(lines[0], "alpha beta   ");
  EXPECT_FALSE(doc().layout[0].overflow);
  for (const LayoutLine& l : doc().layout[0].lines) {
    // Without the blanks each line fits the box.
    const std::string t = doc().paragraphs[0].substr(l.first, l.last - l.first + 1);
    // On a line of blanks alone find_last_not_of() returns npos, and npos + 1 wraps to 0, so word
    // would be empty.
    const std::string word = t.substr(0, t.find_last_not_of(' ') + 1);
    g_width_factor = 1.0;
    EXPECT_LE(measure_text(font_for_format(doc().default_format), word), doc().box_w) << t;
  }
}

TEST_F(LayoutTest, AWordLongerThanTheLineBreaksInsideAndOverflows) {
  fresh_document(10, 100);
  set_text({"Pneumonoultramicroscopic"});
  EXPECT_TRUE(doc().layout[0].overflow);
  EXPECT_GE(doc().layout[0].lines.size(), 2u);
  EXPECT_TRUE(text_exceeds_box() || doc().layout[0].overflow);
  // Without word wrap one line holds it all.
  doc().word_wrap = false;
  layout_all();
  EXPECT_EQ(doc().layout[0].lines.size(), 1u);
  EXPECT_TRUE(text_exceeds_box()) << "wider than the box";
}

// A box of 1 mm is too narrow for the text, yet each line takes one character: a line that took
// none would never get to the end of the paragraph.
TEST_F(LayoutTest, AtLeastOneCharacterGoesOnALine) {
  fresh_document(1, 100);
  set_text({"WW"});
  EXPECT_EQ(doc().layout[0].lines.size(), 2u);
}

TEST_F(LayoutTest, SpacingFactorsAndTopSpace) {
  fresh_document(200, 100);
  set_text({"one", "two", "three"});
  const double h = doc().layout[0].height;
  Spacing s;
  s.internal = 2.0;
  s.external = 3.0;
  s.top = 4.0;
  s.fit = 1.0;
  set_spacing(s);
  // top and fit both add space above the first line: 4 mm + 1 mm = 5 mm. Each paragraph is a
  // single line, so the internal factor does not show in the heights. The whole text is (3h + top)
  // + 3h + h = 7h + top.
  const double top = 5.0 * kUnitsPerMm;
  EXPECT_NEAR(doc().layout[0].height, 3.0 * h + top, 1e-6) << "external, and the top space";
  // base counts from the top of its own paragraph, so without the top space the first two
  // paragraphs agree.
  EXPECT_NEAR(doc().layout[0].lines[0].base - top, doc().layout[1].lines[0].base, 1e-6);
  EXPECT_NEAR(doc().layout[1].height, 3.0 * h, 1e-6);
  EXPECT_NEAR(doc().layout[2].height, h, 1e-6) << "the text's last line keeps 1.0";
  EXPECT_NEAR(text_height(), 7.0 * h + top, 1e-6);
}

TEST_F(LayoutTest, AnEmptyParagraphTakesTheHeightOfABlank) {
  set_text({"", "x"});
  EXPECT_EQ(doc().layout[0].lines[0].first, 0);
  EXPECT_EQ(doc().layout[0].lines[0].last, -1);
  EXPECT_NEAR(doc().layout[0].height, doc().layout[1].height, 1e-6);
  EXPECT_GT(doc().layout[0].lines[0].width, 0);
}

TEST_F(LayoutTest, SuperscriptKeepsTheLineHeightOfNormalText) {
  set_text({"x2"});
  const double normal = doc().layout[0].height;
  Format sup;
  sup.position = SUPERSCRIPT;
  // The end of a range is exclusive: {0, 1} to {0, 2} covers the 2 alone, and the x beside it
  // still sets the line's height.
  doc().formats.apply_setting(one_attribute(A_POSITION, sup), {0, 1}, {0, 2}, false);
  layout_all();
  EXPECT_NEAR(doc().layout[0].height, normal, 1e-6);
  set_text({"2"});
  doc().formats.apply_setting(one_attribute(A_POSITION, sup), {0, 0}, {0, 1}, false);
  layout_all();
  EXPECT_NEAR(doc().layout[0].height, normal * 0.58, normal * 0.02) << "the small font alone";
}

TEST_F(LayoutTest, CaretPlacesAndHitTestsAgree) {
  fresh_document(30, 100);
  set_text({"first line of text here", "", "end"});
  // Each place is turned into a point at half the caret's height and back. {0, 23} is the end of
  // the first paragraph, whose 23 characters wrap in the 30 mm box, and {1, 0} is the only place
  // in the empty one.
  for (TextPos p : {TextPos{0, 0}, TextPos{0, 3}, TextPos{0, 11}, TextPos{0, 23}, TextPos{1, 0},
                    TextPos{2, 1}, TextPos{2, 3}}) {
    const CaretPlace c = caret_geometry(p);
    EXPECT_EQ(position_at(c.x, c.y + c.height / 2), p) << p.p << "," << p.c;
  }
  // Beyond a line's end: its last character, or the paragraph's end on its last line.
  const LayoutLine& first = doc().layout[0].lines[0];
  // The place after a wrapped line's last character is already the start of the next line, so the
  // hit stays one before it.
  EXPECT_EQ(position_at(1e9, 1), (TextPos{0, first.last}));
  EXPECT_EQ(position_at(1e9, 1e9), (TextPos{2, 3}));
  EXPECT_EQ(position_at(-5, -1e9), (TextPos{0, 0}));
}

TEST_F(LayoutTest, TheNearerBoundaryWinsAndATieGoesRight) {
  set_text({"WW"});
  g_width_factor = 1.0;
  const double w = measure_text(font_for_format(doc().default_format), "W");
  const double y = 1;
  EXPECT_EQ(position_at(w * 0.4, y).c, 0);
  EXPECT_EQ(position_at(w * 0.5, y).c, 1);
  EXPECT_EQ(position_at(w * 0.6, y).c, 1);
}

TEST_F(LayoutTest, ResizeBoxToTextRoundsUpToWholeMillimetres) {
  fresh_document(200, 100);
  doc().word_wrap = false;
  set_text({"a short line", "and another"});
  const double widest = widest_line();
  {
    UndoStep step(doc().undo);
    resize_box_to_text();
  }
  // Adding 0.999999 before floor() rounds up but forgives a tiny excess: 31.2 gives 32, while
  // 31.0000005 still gives 31.
  EXPECT_EQ(doc().box_w_mm, static_cast<int>(std::floor(widest / kUnitsPerMm + 0.999999)));
  EXPECT_EQ(doc().box_h_mm, static_cast<int>(std::floor(text_height() / kUnitsPerMm + 0.999999)));
  EXPECT_FALSE(text_exceeds_box());
  ASSERT_TRUE(undo());
  EXPECT_EQ(doc().box_w_mm, 200);
  EXPECT_EQ(doc().box_h_mm, 100);
}

// The cases fill this by position, so the order of the fields matters. Offsets are in millimetres:
// in a box 20 high, 10 + 10 leaves 0 and 15 + 10 leaves -5, both refused, while 2 + 2 leaves 16.
struct FitCase {
  const char* name;
  int box_w, box_h;
  double top, bottom, left, right;
  bool fits;
};

TEST_F(LayoutTest, FitToBoxRefusesWhenTheOffsetsLeaveNoRoom) {
  const FitCase cases[] = {
      {"offsets fill the height", 50, 20, 10, 10, 0, 0, false},
      {"offsets exceed the height", 50, 20, 15, 10, 0, 0, false},
      {"no width left", 50, 20, 0, 0, 30, 20, false},
      {"room enough", 50, 20, 2, 2, 2, 2, true},
  };
  for (const FitCase& c : cases) {
    fresh_document(c.box_w, c.box_h);
    set_text({"some text to fit"});
    Spacing s;
    s.top = c.top;
    s.bottom = c.bottom;
    s.left = c.left;
    s.right = c.right;
    set_spacing(s);
    // Taken after set_spacing(), so the comparison shows what fit_to_box() alone did: a refusal
    // must leave the scale as it was.
    const double scale = doc().font_scale;
    EXPECT_EQ(fit_to_box(), c.fits) << c.name;
    if (!c.fits) { EXPECT_DOUBLE_EQ(doc().font_scale, scale) << c.name; }
  }
}

TEST_F(LayoutTest, FitToBoxShrinksUntilTheLongWordFits) {
  fresh_document(10, 50);
  set_text({"Pneumonoultramicroscopic"});
  {
    UndoStep step(doc().undo);
    ASSERT_TRUE(fit_to_box());
  }
  EXPECT_LT(doc().font_scale, 1.0);
  EXPECT_FALSE(doc().layout[0].overflow);
  EXPECT_FALSE(text_exceeds_box());
  ASSERT_TRUE(undo());
  EXPECT_DOUBLE_EQ(doc().font_scale, 1.0) << "one step undoes it";
  // No layout_all() comes before this, so undo() itself has to lay the text out again at the old
  // scale.
  EXPECT_TRUE(doc().layout[0].overflow);
}

TEST_F(LayoutTest, FitToBoxGrowsToTheLargestScaleAndCentresTheText) {
  fresh_document(100, 40);
  set_text({"Fit"});
  ASSERT_TRUE(fit_to_box());
  const double found = doc().font_scale;
  EXPECT_GT(found, 1.0);
  EXPECT_FALSE(text_exceeds_box());
  EXPECT_DOUBLE_EQ(std::round(found * 1000) / 1000, found) << "three decimals";
  // One thousandth more no longer fits.
  doc().font_scale = found + 0.001;
  // The centring space belongs to the scale that was found. It is taken out for this probe, so
  // that only the larger text can exceed the box.
  doc().fit = 0;
  layout_all();
  const bool over = text_exceeds_box() || doc().layout[0].overflow;
  EXPECT_TRUE(over);
  doc().font_scale = found;
  doc().fit = doc().spacing.fit * kUnitsPerMm;
  layout_all();
  EXPECT_GE(doc().spacing.fit, 0);
  // text_height() already contains the fit space above the text. Adding it once more asks for the
  // same space below, which is what centres the text.
  EXPECT_LE(text_height() + doc().spacing.fit * kUnitsPerMm, doc().box_h + 1e-6);
}

// The fonts the layout keeps per format follow the scales and a metrics
// cache emptied: each layout equals the sum of its characters' widths.
TEST_F(LayoutTest, LineWidthsFollowTheFontScaleAndAnEmptiedMetricsCache) {
  fresh_document(200, 100);
  set_text({"wide words and narrow ones"});
  auto sum_of_widths = [] {
    g_width_factor = 1.0;
    return measure_text(font_for_format(doc().default_format), doc().paragraphs[0]);
  };
  const double at_one = doc().layout[0].lines[0].width;
  EXPECT_DOUBLE_EQ(at_one, sum_of_widths());
  doc().font_scale = 2;
  layout_all();
  EXPECT_DOUBLE_EQ(doc().layout[0].lines[0].width, sum_of_widths());
  EXPECT_NEAR(doc().layout[0].lines[0].width, 2 * at_one, at_one * 0.01);
  doc().font_scale = 1;
  // The layout must give the first width again even though the metrics it used before are gone.
  metrics_cache().clear();
  layout_all();
  EXPECT_DOUBLE_EQ(doc().layout[0].lines[0].width, at_one);
}

}  // namespace
}  // namespace yve
