// The text mode options of a definition export: the origin, connection
// point and width point the user picks instead of the box's, the refused
// connection points, a cancelled pick, and the attribute prompts of a
// picked entity.
#include <cstdio>

#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame_picks.h"
#include "symbols/tests/definition_text_fixture.h"

using namespace yv::test;

namespace {

constexpr int kOriginBox = 1, kConnectionBox = 2, kWidthBox = 3, kEntityBox = 4;
constexpr int kRight = Headless_Drawing::kRight;

std::string line(char letter, int x, int y) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%6d%6d", letter, x, y);
  return text;
}

class DefinitionFramePicks : public DefinitionTextTest {
 protected:
  // A line from (2, 3) to (8, 3) exported for the editor with the boxes
  // ticked and the clicks after the box (0, 0) to (10, 40); its lines.
  std::vector<std::string> exportWith(std::vector<int> ticked, std::deque<Pick_Step> picks) {
    makeLine(makePoint(2, 3), makePoint(8, 3));
    selectWindow();
    for (int box : ticked) clickInDialog(box);
    clickInDialog(kDlgOkId);
    std::deque<Pick_Step> clicks = windowClicks();
    clicks.push_back(clickStep(0, 0));
    clicks.push_back(clickStep(10, 40));
    clicks.insert(clicks.end(), picks.begin(), picks.end());
    drawing_.clicks(clicks);
    EXPECT_EQ(exportAs(-1), 0);
    EXPECT_EQ(dialogStepsLeft(), 0);
    return lines("YVSYMDEF.TXT");
  }
  static std::vector<std::string> framed(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const std::string& l : all)
      if (!l.empty() && (l[0] == 'X' || l[0] == 'Y' || l[0] == 'W' || l[0] == 'H'))
        out.push_back(l);
    return out;
  }
};

TEST_F(DefinitionFramePicks, NothingTickedFramesTheBox) {
  const std::vector<std::string> expected = {line('X', 100, 100), line('W', 1100, 4100),
                                             "H        4000"};
  EXPECT_EQ(framed(exportWith({}, {})), expected);
}

struct Connection_Case {
  const char* what;
  double x, y;  // the connection point clicked
  std::vector<std::string> frame;
  int refusal;  // the message shown, 0 none
};

class DefinitionConnection : public DefinitionFramePicks,
                             public ::testing::WithParamInterface<Connection_Case> {};

TEST_P(DefinitionConnection, PickedPointsReplaceTheBoxAndBadConnectionsAreRefused) {
  const Connection_Case& c = GetParam();
  const auto frame = framed(exportWith({kOriginBox, kConnectionBox, kWidthBox},
                                       {clickStep(1, 1), clickStep(c.x, c.y), clickStep(9, 1)}));
  EXPECT_EQ(frame, c.frame) << c.what;
  if (c.refusal != 0) { EXPECT_TRUE(shown(yv::messageUsed(c.refusal))) << c.what; }
}

const Connection_Case kConnections[] = {
    {"in the origin's row",
     5,
     1,
     {line('X', 200, 200), line('Y', 600, 200), line('W', 1000, 200), "H        4000"},
     0},
    {"in the origin's column",
     1,
     6,
     {line('X', 200, 200), line('Y', 200, 700), line('W', 1000, 200), "H        4000"},
     0},
    {"below the origin", 6, 0.5, {line('X', 200, 200), line('W', 1000, 200), "H        4000"}, 79},
    {"off the row and column",
     6,
     6,
     {line('X', 200, 200), line('W', 1000, 200), "H        4000"},
     188},
};
INSTANTIATE_TEST_SUITE_P(Points, DefinitionConnection, ::testing::ValuesIn(kConnections));

TEST_F(DefinitionFramePicks, ACancelledPickShowsTheOptionsAgain) {
  makeLine(makePoint(2, 3), makePoint(8, 3));
  selectWindow();
  clickInDialog(kOriginBox);
  clickInDialog(kDlgOkId);
  // Shown again with the origin still ticked: untick it and go on.
  clickInDialog(kOriginBox);
  clickInDialog(kDlgOkId);
  std::deque<Pick_Step> clicks = windowClicks();
  clicks.push_back(clickStep(0, 0));
  clicks.push_back(clickStep(10, 40));
  clicks.push_back(clickStep(1, 1, kRight));
  drawing_.clicks(clicks);
  ASSERT_EQ(exportAs(-1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(framed(lines("YVSYMDEF.TXT")).front(), line('X', 100, 100));
}

TEST_F(DefinitionFramePicks, ACancelledDialogKeepsTheBox) {
  makeLine(makePoint(2, 3), makePoint(8, 3));
  selectWindow();
  clickInDialog(kDlgCancelId);
  std::deque<Pick_Step> clicks = windowClicks();
  clicks.push_back(clickStep(0, 0));
  clicks.push_back(clickStep(10, 40));
  drawing_.clicks(clicks);
  ASSERT_EQ(exportAs(-1), 0);
  EXPECT_EQ(framed(lines("YVSYMDEF.TXT")).front(), line('X', 100, 100));
}

TEST_F(DefinitionFramePicks, ThePickedEntitysAttributeTextsBecomePrompts) {
  const int other = makeLine(makePoint(2, 7), makePoint(8, 7));
  const int tagged = makeLine(makePoint(2, 3), makePoint(8, 3));
  Put_NGA(yv::kLineClass, tagged, 5, "VALVE", 5);
  Put_NGA(yv::kLineClass, tagged, 7, "DN 50   ", 8);
  Put_NGA(yv::kLineClass, tagged, 121, "BEYOND", 6);  // past the prompts a symbol has
  Put_NGA(yv::kLineClass, other, 6, "OTHER", 5);
  selectWindow();
  clickInDialog(kEntityBox);
  clickInDialog(kDlgOkId);
  std::deque<Pick_Step> clicks = windowClicks();
  clicks.push_back(clickStep(0, 0));
  clicks.push_back(clickStep(10, 40));
  clicks.push_back(clickStep(5, 3));
  drawing_.clicks(clicks);
  ASSERT_EQ(exportAs(-1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::vector<std::string> all = lines("YVSYMDEF.TXT");
  ASSERT_GE(all.size(), 4u);
  const std::vector<std::string> prompts(all.end() - 4, all.end());
  const std::vector<std::string> expected = {line('N', 5, 5), "VALVE", line('N', 7, 5), "DN 50"};
  EXPECT_EQ(prompts, expected);
  int promptWords = 0;
  for (int w : wordsRead(1))
    if (yv::lowHalf(w) == 32500) ++promptWords;
  EXPECT_EQ(promptWords, 2);
}

}  // namespace

namespace {

TEST_F(DefinitionFramePicks, AFailedPromptWriteIsReportedOnceAndEndsThePrompts) {
  const int n = makeLine(makePoint(2, 3), makePoint(8, 3));
  Put_NGA(yv::kLineClass, n, 1, "ONE", 3);
  Put_NGA(yv::kLineClass, n, 2, "TWO", 3);
  Definition_Export = Definition_Export_Record{};
  Definition_Export.unit = 19;  // not open: every write fails
  Write_Definition_Attributes(yv::kLineClass, n);
  EXPECT_TRUE(Definition_Export.writeFailed);
  EXPECT_EQ(linesWithMessage(107), 1);
  EXPECT_TRUE(shown("(In YVUnpk)"));
  Definition_Export = Definition_Export_Record{};
}

}  // namespace
