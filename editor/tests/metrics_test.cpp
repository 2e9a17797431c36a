/*
 * Checks how text is measured from cached font metrics: what makes a new cache entry, how a width
 * limit counts characters, and how widths turn into whole device steps. The cache and
 * g_width_factor are global, so each test sets up those it relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/layout.h"
#include "editor/metrics.h"
#include "editor_fixture.h"

namespace yve {
namespace {

using namespace testing_support;

// The height is stored negative, which in a LogFont means character height; a positive one means
// cell height.
pl::LogFont arial(int logical_height, bool underline = false, int weight = 400) {
  pl::LogFont lf;
  lf.faceName = "Arial";
  lf.height = -logical_height;
  lf.weight = weight;
  lf.underline = underline;
  return lf;
}

TEST(Metrics, TenAndTwentyPointsShareOneEntryAndMeasureTwiceAsWide) {
  metrics_cache().clear();
  g_width_factor = 1.0;
  const double ten = measure_text(arial(35278), "Hello world");
  const double twenty = measure_text(arial(70556), "Hello world");
  // One entry serves both sizes, so widths are scaled from it by the height asked for.
  EXPECT_EQ(metrics_cache().size(), 1u);
  EXPECT_NEAR(twenty, 2 * ten, 1e-6 * ten);
  measure_text(arial(35278, true), "x");
  EXPECT_EQ(metrics_cache().size(), 1u) << "underline is not part of the key";
  measure_text(arial(35278, false, 700), "x");
  EXPECT_EQ(metrics_cache().size(), 2u) << "the weight is";
  // Same face and weight as the first font, with a positive height, so only the sign can cause the
  // third entry.
  measure_text(pl::LogFont{35278, 0, 0, 0, 400, false, false, false, 0, {}, "Arial"}, "x");
  EXPECT_EQ(metrics_cache().size(), 3u) << "so is the sign of the height";
}

TEST(Metrics, ALimitCountsTheCharactersThatFit) {
  g_width_factor = 1.0;
  const pl::LogFont lf = arial(40000);
  const double one = measure_text(lf, "a");
  // Starts at -1 so that a call that leaves fit unwritten shows up.
  int fit = -1;
  const double w = measure_text(lf, "aaaa", one * 2, &fit);
  EXPECT_EQ(fit, 2) << "a character that reaches the limit exactly still fits";
  // With a limit the result is the width of the characters that fit, here two of four.
  EXPECT_DOUBLE_EQ(w, 2 * one);
  measure_text(lf, "aaaa", one * 2 - 1, &fit);
  EXPECT_EQ(fit, 1);
  measure_text(lf, "aaaa", 0, &fit);
  EXPECT_EQ(fit, 0);
}

TEST(Metrics, ControlCharactersAreAsWideAsABlankAndHighBytesAreTheirOwn) {
  g_width_factor = 1.0;
  const pl::LogFont lf = arial(40000);
  const double blank = measure_text(lf, " ");
  for (char ch : {'\t', '\x01', '\x1f', '\0'})
    EXPECT_DOUBLE_EQ(measure_text(lf, std::string(1, ch)), blank) << int(ch);
  // Where char is signed, \xE9 is -23 and \xFF is -1, so neither can serve as a table index
  // without a cast to unsigned char.
  const double e_acute = measure_text(lf, "\xE9");
  const double y_diaeresis = measure_text(lf, "\xFF");
  EXPECT_GT(e_acute, 0);
  EXPECT_GT(y_diaeresis, 0);
  EXPECT_DOUBLE_EQ(e_acute, measure_text(lf, "e")) << "é has the advance of e";
}

TEST(Metrics, TheWidthFactorScalesWidthsNotHeights) {
  const pl::LogFont lf = arial(40000);
  g_width_factor = 1.0;
  const double normal = measure_text(lf, "abc");
  const ScaledMetrics m1 = text_metrics(lf);
  g_width_factor = 1.5;
  EXPECT_NEAR(measure_text(lf, "abc"), normal * 1.5, 1e-6);
  EXPECT_DOUBLE_EQ(text_metrics(lf).height, m1.height);
  g_width_factor = 1.0;
  EXPECT_GT(m1.ascent, 0);
  EXPECT_LE(m1.ascent, m1.height);
}

// Steps must come from rounded running positions, not rounded widths. At 2.4 each, five characters
// end at 2, 5, 7, 10 and 12; rounding each width alone would reach only 10.
TEST(Metrics, AdvanceStepsDoNotDrift) {
  g_width_factor = 1.0;
  const pl::LogFont lf = arial(12345);
  const std::string text(500, 'i');
  const double scale = 0.00377;
  const std::vector<int> steps = advance_widths(lf, text, scale, 0);
  long sum = 0;
  for (int s : steps) sum += s;
  EXPECT_EQ(sum, std::lround(measure_text(lf, text) * scale));
  long partial = 0;
  for (int i = 0; i < 100; ++i) partial += steps[i];
  EXPECT_EQ(partial, std::lround(measure_text(lf, text.substr(0, 100)) * scale));
}

}  // namespace
}  // namespace yve
