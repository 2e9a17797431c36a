/*
 * Checks where a text may be cut so that at most limit bytes remain and no code is split. One test
 * compares fixed cut points; the other tries each limit over a text of mixed codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/text_codes.h"

namespace {

struct CutCase {
  const char* name;
  std::string text;
  std::size_t limit, cut;
};

// The fraction fills places 1 to 7, from the escape character to the ";". A limit of 4 therefore
// falls back to 1, while 8 keeps it whole.
const std::string kStacked = std::string("a") + char(27) + "\\S1/2;b";

TEST(TextCutPoint, CutsBetweenWholeCharactersAndCodes) {
  const CutCase cases[] = {
      {"short text whole", "abcdef", 10, 6},
      {"plain text at the limit", "abcdef", 3, 3},
      {"limit zero", "abc", 0, 0},
      {"before a percent code", "ab%%dx", 3, 2},
      {"after a percent code", "ab%%dx", 5, 5},
      {"inside a character number", "ab%%123x", 5, 2},
      {"after a character number", "ab%%123x", 7, 7},
      {"inside an argument code", "a\\H2.5x;b", 4, 1},
      {"after an argument code", "a\\H2.5x;b", 8, 8},
      {"argument stopped by a brace", "x\\H2{y", 3, 1},
      {"inside a Unicode escape", "a\\U+00B0b", 5, 1},
      {"after a Unicode escape", "a\\U+00B0b", 8, 8},
      {"inside a stacked fraction", kStacked, 4, 1},
      {"after a stacked fraction", kStacked, 8, 8},
      {"inside a two-character code", "a\\Pb", 2, 1},
      {"after a two-character code", "a\\Pb", 3, 3},
      {"unterminated code runs to the end", "ab\\fArial|b1", 6, 2},
      {"lone backslash at the end", "abc\\", 3, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(yv::textCutPoint(c.text, c.limit), c.cut) << c.name;
}

// Every limit over a text of every code gives a start that ends on a
// boundary: cutting there and cutting the start again changes nothing.
TEST(TextCutPoint, EveryLimitGivesAStableCut) {
  const std::string text = "x%%d\\H2x;{\\L y}\\U+00B0" + kStacked + "%%%\\fA|b1;z\\";
  for (std::size_t limit = 0; limit <= text.size() + 1; ++limit) {
    // The start is cut again with its own length as the limit. Getting the same length back shows
    // that it ends on a boundary.
    const std::size_t cut = yv::textCutPoint(text, limit);
    EXPECT_LE(cut, limit);
    EXPECT_EQ(yv::textCutPoint(text.substr(0, cut), cut), cut) << limit;
  }
}

}  // namespace
