// The factor a view was set up with, over the base factor of the defaults,
// as the scale display and the plotter keep it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/output_areas.h"
#include "console/view_factor.h"
#include "shell/start_records.h"

namespace {

struct Factor_Case {
  const char* name;
  double base, factor;
  double relative, plotterScale;
};

const Factor_Case kCases[] = {
    {"OverTheBase", 2.0, 5.0, 2.5, 0.4},
    {"BaseOne", 1.0, 0.5, 0.5, 2.0},
    // A base of 0 in the defaults counts as 1 instead of dividing by 0.
    {"BaseZeroCountsAsOne", 0.0, 4.0, 4.0, 0.25},
    {"NegativeBaseCountsAsOne", -3.0, 4.0, 4.0, 0.25},
    // A factor that is no positive number leaves the record as it was.
    {"ZeroFactorIgnored", 1.0, 0.0, 1.0, 1.0},
    {"NotANumberIgnored", 1.0, std::numeric_limits<double>::quiet_NaN(), 1.0, 1.0},
};

class ViewFactor : public ::testing::TestWithParam<Factor_Case> {};

TEST_P(ViewFactor, KeepsTheFactorOverTheBase) {
  const Factor_Case& c = GetParam();
  Start_Defaults.scaleBase = c.base;
  Record_View_Factor(c.factor);
  EXPECT_DOUBLE_EQ(View_Factor.relative, c.relative);
  EXPECT_DOUBLE_EQ(View_Factor.plotterScale, c.plotterScale);
}

INSTANTIATE_TEST_SUITE_P(Factors, ViewFactor, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
