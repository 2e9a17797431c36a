// Formatted writes into a text: the field keeps its width, the rest is
// blank, a value too wide for its descriptor gives asterisks, and a field
// too short for the format keeps what fits (nothing is written past it).
#include <gtest/gtest.h>

#include <string>

#include "base/units.h"

namespace {

TEST(TextWriteFormatted, TheFieldHoldsTheEditedValuesBlankPadded) {
  struct Case {
    std::size_t width;
    const char* format;
    double real;
    int integer;
    const char* field;
  } cases[] = {
      {20, "(i8,f8.3)", 0.5, 42, "      42    .500    "},
      {12, "(i4,g8.2)", 1e9, 123456, "**** .10E+10"},
      {6, "(i8)", 0.0, 12345678, "123456"},
  };
  for (const Case& c : cases) {
    std::string field(c.width, '#');
    int status = -9;
    if (c.real == 0.0)
      Text_Write_Formatted(field, c.format, {c.integer}, status);
    else
      Text_Write_Formatted(field, c.format, {c.integer, c.real}, status);
    EXPECT_EQ(status, 0) << c.format;
    EXPECT_EQ(field, c.field) << c.format;
  }
}

}  // namespace
