// The user's definition text, SYMDEF.TXT: the file agreed and named, the
// option dialog and its answers kept for the next use, the box from the
// stored window or picked, a fixed width, pen changes, entities picked one
// by one with a level-of-detail gate, and a cancel that leaves the old file.
#include <cstdio>

#include "console/prompt_form.h"
#include "display/zoom_pan.h"
#include "symbols/tests/definition_text_fixture.h"

using namespace yv::test;

namespace {

constexpr int kPickEach = 1, kPenChanges = 2, kFixedWidth = 3, kStoredWindow = 4, kRows = 5;
constexpr int kRight = Headless_Drawing::kRight;

std::string line(char letter, int x, int y) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%6d%6d", letter, x, y);
  return text;
}

class DefinitionUserExport : public DefinitionTextTest {
 protected:
  void TearDown() override {
    Zoom_Limits_Box = Zoom_Limits_Box_Record{};
    DefinitionTextTest::TearDown();
  }
  // Yes to the file, its name as offered, yes to making (or replacing) it.
  static void agreeToTheFile() {
    for (int answer = 0; answer < 3; ++answer) clickInDialog(yv::prompt_form::kOk);
  }
  // The option dialog answered with the boxes clicked.
  static void options(std::vector<int> clicked) {
    for (int item : clicked) clickInDialog(item);
    clickInDialog(kDlgOkId);
  }
  static std::deque<Pick_Step> boxClicks(double x2, double y2) {
    std::deque<Pick_Step> clicks = windowClicks();
    clicks.push_back(clickStep(0, 0));
    clicks.push_back(clickStep(x2, y2));
    return clicks;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
};

TEST_F(DefinitionUserExport, AtFirstTheBoxIsTheStoredWindow) {
  makeLine(makePoint(2, 3), makePoint(8, 3));
  Zoom_Limits_Box.box[0] = 10, Zoom_Limits_Box.box[1] = 0;  // x, either order
  Zoom_Limits_Box.box[2] = 0, Zoom_Limits_Box.box[3] = 40;
  Zoom_Limits_Box.state = 1;
  agreeToTheFile();
  options({});  // as offered: only the stored window
  selectWindow();
  clickInDialog(kDlgOkId);
  drawing_.clicks(windowClicks());
  ASSERT_EQ(exportAs(1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::vector<std::string> text = lines("SYMDEF.TXT");
  EXPECT_TRUE(has(text, line('M', 300, 400)));
  EXPECT_TRUE(has(text, line('D', 900, 400)));
  EXPECT_TRUE(has(text, line('X', 100, 100)));
  EXPECT_TRUE(has(text, line('W', 1100, 4100)));
}

TEST_F(DefinitionUserExport, TheAnswersAreTheNextDefaults) {
  makeLine(makePoint(2, 3), makePoint(8, 3));
  // Pen changes on, the stored window off, 21 rows: the box (0, 0) to
  // (10, 20) gives 100 a unit.
  agreeToTheFile();
  clickInDialog(kPenChanges);
  clickInDialog(kStoredWindow);
  typeInDialog(kRows, "21");
  clickInDialog(kDlgOkId);
  selectWindow();
  clickInDialog(kDlgOkId);
  drawing_.clicks(boxClicks(10, 20));
  ASSERT_EQ(exportAs(1), 0);
  EXPECT_TRUE(Definition_Options.penChanges);
  EXPECT_FALSE(Definition_Options.storedWindow);
  EXPECT_EQ(Definition_Options.gridRows, 21);
  // Again with the dialog as it is offered: the same answers hold.
  yv::resetSelectionState();
  Selection_State.owner = 0;
  agreeToTheFile();  // the SYMDEF.TXT of the first run replaced
  options({});
  selectWindow();
  clickInDialog(kDlgOkId);
  drawing_.clicks(boxClicks(10, 20));
  ASSERT_EQ(exportAs(1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::vector<std::string> text = lines("SYMDEF.TXT");
  EXPECT_EQ(
      std::count_if(text.begin(), text.end(), [](const std::string& l) { return l[0] == 'L'; }), 1);
  EXPECT_TRUE(has(text, line('D', 900, 400)));
  EXPECT_TRUE(has(text, "H        2000"));
}

struct Width_Case {
  const char* what;
  bool fixed;
  double x2, y2;    // the opposite corner
  std::string end;  // the "D" line of the end (8, 3)
  bool narrowed;    // message 837 shown
};

class DefinitionWidth : public DefinitionUserExport,
                        public ::testing::WithParamInterface<Width_Case> {};

TEST_P(DefinitionWidth, TheWidthFollowsTheCellsOrTheWidestGrid) {
  const Width_Case& c = GetParam();
  makeLine(makePoint(2, 3), makePoint(8, 3));
  agreeToTheFile();
  options(c.fixed ? std::vector<int>{kStoredWindow, kFixedWidth} : std::vector<int>{kStoredWindow});
  selectWindow();
  if (c.fixed) answerInDialog("21");
  clickInDialog(kDlgOkId);
  drawing_.clicks(boxClicks(c.x2, c.y2));
  ASSERT_EQ(exportAs(1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_TRUE(has(lines("SYMDEF.TXT"), c.end)) << c.what;
  EXPECT_EQ(shown(yv::messageUsed(837)), c.narrowed) << c.what;
}

const Width_Case kWidths[] = {
    {"the y scale", false, 10, 40, line('D', 900, 400), false},
    {"fixed by 21 cells", true, 10, 40, line('D', 1700, 400), false},
    {"narrowed to the widest grid", false, 70, 4, line('D', 797, 3100), true},
};
INSTANTIATE_TEST_SUITE_P(Boxes, DefinitionWidth, ::testing::ValuesIn(kWidths));

TEST_F(DefinitionUserExport, PickedOneByOneWithALevelOfDetailGate) {
  makeLine(makePoint(2, 3), makePoint(8, 3));
  makeLine(makePoint(2, 7), makePoint(8, 7));
  makeLine(makePoint(2, 9), makePoint(8, 9));  // never picked
  agreeToTheFile();
  options({kPickEach, kStoredWindow});
  clickInDialog(yv::prompt_form::kOk);  // a gate: yes
  answerInDialog("2.5");
  clickInDialog(yv::prompt_form::kNo);  // no further gate
  clickInDialog(kDlgOkId);
  drawing_.clicks({clickStep(0, 0), clickStep(10, 40), clickStep(5, 3), clickStep(5, 3, kRight),
                   clickStep(5, 7), clickStep(5, 7, kRight)});
  ASSERT_EQ(exportAs(1), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  std::vector<std::string> strokes;
  for (const std::string& l : lines("SYMDEF.TXT"))
    if (l[0] == 'M' || l[0] == 'D' || l[0] == 'E') strokes.push_back(l);
  const std::vector<std::string> expected = {line('M', 300, 400), line('D', 900, 400),
                                             line('E', 32050, -29975), line('M', 300, 800),
                                             line('D', 900, 800)};
  EXPECT_EQ(strokes, expected);
  const std::vector<int> words = wordsRead(0);
  EXPECT_NE(std::find(words.begin(), words.end(), yv::packHalves(32050, -29975)), words.end());
}

TEST_F(DefinitionUserExport, ACancelledDialogLeavesTheOldFile) {
  {
    std::ofstream old(folder_.path("SYMDEF.TXT"));
    old << "D   100   100\n";
  }
  agreeToTheFile();  // to be replaced
  clickInDialog(kDlgCancelId);
  EXPECT_EQ(exportAs(1), 1);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(lines("SYMDEF.TXT"), std::vector<std::string>{"D   100   100"});
}

TEST_F(DefinitionUserExport, NoFileWantedWritesNothing) {
  clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(exportAs(1), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.path("SYMDEF.TXT")));
}

}  // namespace
