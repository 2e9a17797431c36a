#include "exchange/catalogue_format.h"

#include <gtest/gtest.h>

namespace {

using yv::CatalogueArg;
using yv::formatCatalogue;

struct Case {
  const char* format;
  std::vector<CatalogueArg> args;
  const char* expected;
};

TEST(CatalogueFormat, FillsOnlyTheConversionsItHasValuesFor) {
  const std::vector<Case> cases = {
      {"Error %d (%d): %s", {3139, -5, "bad group"}, "Error 3139 (-5): bad group"},
      {"File %s not found", {"adinit26.dat"}, "File adinit26.dat not found"},
      {"code %8d", {42}, "code       42"},
      {"code %-4d|", {7}, "code 7   |"},
      {"code %05d", {-42}, "code -0042"},
      {"%ld and %hd", {1, 2}, "1 and 2"},
      {"100%% done", {}, "100% done"},
      // Fewer values than conversions: the rest stand as written.
      {"%d of %d", {3}, "3 of %d"},
      {"%s %s %s", {}, "%s %s %s"},
      // More values than conversions: the rest are dropped.
      {"only %d", {1, 2, "x"}, "only 1"},
      // Stray and unknown percent signs are text.
      {"50% off", {9}, "50% off"},
      {"%n%x%p%f", {1, 2}, "%n%x%p%f"},
      {"ends with %", {1}, "ends with %"},
      {"%", {}, "%"},
      // A value of the other kind is written as text.
      {"kind %d", {"RAY"}, "kind RAY"},
      {"value %s", {12}, "value 12"},
      {"%s", {static_cast<const char*>(nullptr)}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(formatCatalogue(c.format, c.args), c.expected) << c.format;
}

TEST(CatalogueFormat, WidthIsBoundedSoAHugeWidthCannotBlowUp) {
  const std::string out = formatCatalogue("%999999999d", {5});
  EXPECT_LT(out.size(), 1200u);
}

}  // namespace
