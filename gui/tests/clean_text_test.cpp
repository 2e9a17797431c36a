// lnsCleanText: leading blanks and line ends go, a ";" outside quotes and
// brackets ends the text, blanks outside quotes go.
#include "gui/clean_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanText, Cases) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {"  DASH 2\r\n", "DASH2"},
      {"\t Dashed line", "Dashedline"},
      {"Dots ; a comment", "Dots"},
      {"\"a ; b\" c", "\"a ; b\"c"},
      {"[x;y] z;w", "[x;y]z"},
      {"[\"]\" ; y] z", "[\"]\";y]z"},
      {"; all comment", ""},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(lnsCleanText(text), static_cast<int>(std::string(c.out).size())) << c.in;
    EXPECT_EQ(text, c.out) << c.in;
  }
}

}  // namespace
