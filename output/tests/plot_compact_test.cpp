// The compact encoding of moves: the prefix of signs and digit counts, the
// base-95 digits, long moves in chunks, and the line prefixes and ends of
// dialects 5 and 6.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

class PlotCompact : public plottest::PlotChannel {
 protected:
  void SetUp() override {
    PlotChannel::SetUp();
    plottest::useDialect(5);
  }
};

// A value with 0 to 3 base-95 digits, and its digit characters.
struct Sized {
  int value;
  std::string digits;
};
const Sized kSizes[4] = {{0, ""}, {5, "%"}, {2 * 95 + 1, "\"!"}, {95 * 95 + 3, "! #"}};

TEST_F(PlotCompact, ThePrefixGivesSignAndDigitCountOfBoth) {
  // Rows ny = 3 down to -3, columns nx = -3 to 3.
  const char* const rows[7] = {"1IM<LH0", "Q5Y@X4P", "U]9D8\\T", "=AE FB>",
                               "W_;G:^V", "S7[CZ6R", "3KO?NJ2"};
  int cells = 0;
  for (int ny = -3; ny <= 3; ++ny) {
    for (int nx = -3; nx <= 3; ++nx) {
      if (nx == 0 && ny == 0) continue;
      const Sized& x = kSizes[nx < 0 ? -nx : nx];
      const Sized& y = kSizes[ny < 0 ? -ny : ny];
      sent().clear();
      Plotter_State.line_count = 10;  // inside a line: no prefix
      Plot_Compact_Move(nx < 0 ? -x.value : x.value, ny < 0 ? -y.value : y.value);
      const std::string expected = rows[3 - ny][nx + 3] + x.digits + y.digits;
      EXPECT_EQ(sent(), expected) << nx << "," << ny;
      ++cells;
    }
  }
  EXPECT_EQ(cells, 48);
}

TEST_F(PlotCompact, DigitsAndChunks) {
  Plotter_State.line_count = 10;
  sent().clear();
  Plot_Compact_Move(0, 0);
  EXPECT_EQ(sent(), "");
  Plot_Compact_Move(100, -5);  // 100 = 1 x 95 + 5
  EXPECT_EQ(sent(), std::string("^") + char(33) + char(37) + char(37));
  sent().clear();
  // 70000 in three chunks of 23333, 23333, 23334 = 2 x 95^2 + 55 x 95 + 58 (59).
  Plot_Compact_Move(70000, 0);
  EXPECT_EQ(sent(), ">\"WZ>\"WZ>\"W[");
  sent().clear();
  Plot_Compact_Move(-70000, 35000);  // y: 11666, 11666, 11668 = 1 x 95^2 + 27 x 95 + 76 (78)
  EXPECT_EQ(sent(), "1\"WZ!;l1\"WZ!;l1\"W[!;n");
  // The lowest int is a move like any other: its chunks add up to it.
  sent().clear();
  Plot_Compact_Move(std::numeric_limits<int>::min(), 0);
  long long total = 0;
  const std::string& out = sent();
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '=') {  // three x digits, x negative, no y digits
      ASSERT_TRUE(out[i] == '\x02' || out[i] == ' ' || out[i] == '\x03') << i;
      continue;
    }
    ASSERT_LE(i + 3, out.size() - 1);
    total += 9025LL * (out[i + 1] - 32) + 95 * (out[i + 2] - 32) + (out[i + 3] - 32);
    i += 3;
  }
  EXPECT_EQ(total, 2147483648LL);
}

TEST_F(PlotCompact, LinesOpenWithTheirPrefixAndCloseWithTheirEnd) {
  struct Case {
    int dialect;
    const char* prefix;
    char end;
  };
  for (const Case& c : {Case{5, "\x02 ", '\x03'}, Case{6, "\x16\x16 ", '\r'}}) {
    Plotter_State.line_count = 0;
    plottest::useDialect(c.dialect);
    sent().clear();
    Plot_Init_Compact();
    EXPECT_EQ(sent(), c.prefix + std::string("!  !'~$!") + c.end) << c.dialect;
    // Moves of 7 characters: a line ends once it holds more than 70.
    for (int i = 0; i < 30; ++i) Plot_Compact_Move(9028, -9028);
  }
  const auto lines = fileLines();
  ASSERT_GE(lines.size(), 6u);
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 80u);
    const bool dialect5 = line[0] == '\x02';
    EXPECT_EQ(line.substr(0, dialect5 ? 2 : 3), dialect5 ? "\x02 " : "\x16\x16 ") << line;
    EXPECT_EQ(line.back(), dialect5 ? '\x03' : '\r') << line;
  }
  EXPECT_EQ(lines[0], "\x02 !  !'~$!\x03");
}

}  // namespace
