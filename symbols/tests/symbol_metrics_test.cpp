// The reference lengths of single symbols from the metrics and offset
// tables, and the symbol count of a new symbol file rounded up.
#include <gtest/gtest.h>

#include "gui/dialog_script.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_metrics.h"

namespace {

// The count is asked in a dialog window, answered as a user does.
class SymbolMetrics : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    Symbol_File_Image = Symbol_File_Image_Record{};
  }
  void TearDown() override {
    Symbol_File_Image = Symbol_File_Image_Record{};
    yv::test::stopDialogToolkit();
  }
};

TEST_F(SymbolMetrics, TheMetricsAndOffsetEntriesGiveTheReferenceLengths) {
  constexpr double kNone = yv::symbol_metrics::kNoReference;
  const struct {
    int metrics, offset;
    double rx, ry;
  } cases[] = {
      {-5, 0, 5, 0},
      {-10000, 0, 10000, 0},
      {-10500, 0, 0, 500},
      {-(65536 + 7), 0, 7, 0},  // the low half of the magnitude
      {-65536, 0, kNone, 0},    // a low half of 0
      {12, yv::packHalves(3, -2), 300, -200},
      {12, 0, kNone, 0},
      {0, yv::packHalves(3, -2), kNone, 0},
  };
  for (const auto& c : cases) {
    Symbol_File_Image.metrics[4] = c.metrics;
    Symbol_File_Image.offsets[4] = c.offset;
    double rx = 1, ry = 1;
    Char_Metrics_Pair(5, rx, ry);
    EXPECT_DOUBLE_EQ(rx, c.rx) << c.metrics << "/" << c.offset;
    if (c.rx != kNone) { EXPECT_DOUBLE_EQ(ry, c.ry) << c.metrics << "/" << c.offset; }
  }
  double rx = 0, ry = 0;
  for (int index : {0, 97}) {
    Char_Metrics_Pair(index, rx, ry);
    EXPECT_DOUBLE_EQ(rx, kNone) << index;
  }
}

TEST_F(SymbolMetrics, TheSymbolCountIsRoundedUpAndACancelKeepsIt) {
  const struct {
    int count, rounded;
  } cases[] = {{8, 8}, {9, 16}, {16, 16}, {20, 32}, {33, 64}, {65, 96}, {96, 96}, {200, 96}};
  for (const auto& c : cases) EXPECT_EQ(Rounded_Symbol_Count(c.count), c.rounded) << c.count;
  int count = 16;
  yv::test::answerInDialog("40");
  Ask_Symbol_Count(count);
  EXPECT_EQ(count, 64);
  yv::test::answerInDialog("!");
  Ask_Symbol_Count(count);
  EXPECT_EQ(count, 64);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
