// A save's progress on the message line: each step as one line, in the
// order the save reaches it, and nothing while an import runs or long work
// is asked to keep quiet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "files/drawing_entities.h"
#include "files/save_options.h"
#include "files/save_progress.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/pen_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

class SaveProgress : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clearTextWindowLines();
  }
  void TearDown() override {
    Prompt_Line_State.importRunning = 0;
    Pen_State.progressQuiet = 0;
    Save_Options = Save_Options_Record{};
    resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // The lines of the text window that hold one of the texts, in order.
  static std::vector<std::string> linesWith(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const std::string& line : textWindowLines())
      for (const std::string& t : texts)
        if (line.find(t) != std::string::npos) {
          found.push_back(line);
          break;
        }
    return found;
  }
};

TEST_F(SaveProgress, ShowsEachLineUnlessAnImportRunsOrLongWorkKeepsQuiet) {
  struct Case {
    const char* what;
    int importRunning, quiet;
    std::vector<std::string> expected;
  } cases[] = {
      {"plain", 0, 0, {"Points - please wait", "Number of LINES reduced from       3 to       2"}},
      {"an import runs", 1, 0, {}},
      {"quiet", 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    Prompt_Line_State.importRunning = c.importRunning;
    Pen_State.progressQuiet = c.quiet;
    Show_Save_Progress(drawing::kDonePoints);
    Show_Save_Line("Number of LINES reduced from       3 to       2");
    EXPECT_EQ(std::vector<std::string>(textWindowLines().begin(), textWindowLines().end()),
              c.expected);
  }
}

TEST_F(SaveProgress, AShortenedTextIsShownWithinItsLine) {
  Show_Save_Line(std::string(300, 'x'));
  ASSERT_EQ(textWindowLines().size(), 1u);
  EXPECT_EQ(textWindowLines()[0], std::string(256, 'x'));
}

// Every step of a whole-drawing save, full and compact, in order; the save
// still says what it wrote when its progress keeps quiet.
TEST_F(SaveProgress, ASaveShowsItsStepsInOrder) {
  buildDrawing();
  const std::vector<std::string> steps = {"Numbering the entities",
                                          "Points -",
                                          "Lines -",
                                          "Curves -",
                                          "Symbols -",
                                          "Circles -",
                                          "Surfaces -",
                                          "Dimensions -",
                                          "Drawing saved:"};
  struct Case {
    const char* entry;
    bool full;
    int quiet;
    std::size_t shown;  // how many of the steps show, from the last one back
  } cases[] = {{"FULL", true, 0, 9}, {"SMALL", false, 0, 9}, {"QUIET", true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    clearTextWindowLines();
    Pen_State.progressQuiet = c.quiet;
    save(c.entry, c.full);
    const std::vector<std::string> lines = linesWith(steps);
    ASSERT_EQ(lines.size(), c.shown) << ::testing::PrintToString(textWindowLines());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& step = steps[steps.size() - c.shown + i];
      EXPECT_NE(lines[i].find(step), std::string::npos) << lines[i] << " is not " << step;
      if (step != "Drawing saved:") {
        EXPECT_NE(lines[i].find("- please wait"), std::string::npos) << lines[i];
      }
    }
  }
}

// Dropping duplicates checks every line and shows every 100th; a drawing
// of more than 10000 lines every 500th.
TEST_F(SaveProgress, TheDuplicateSearchShowsTheLinesItReached) {
  struct Case {
    int lines;
    std::vector<int> shown;
  } cases[] = {{250, {100, 200}}, {10600, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    freshDrawing();
    int st = 0;
    int previous = drawing::newPointRecord(0, 0, 0, st);
    for (int i = 1; i <= c.lines; ++i) {
      const int p = drawing::newPointRecord(i, i % 7, 0, st);
      drawing::newLineRecord(previous, p, 1, 1, st);
      previous = p;
    }
    clearTextWindowLines();
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
    Save_Options.dropDuplicates = 1;
    clickInDialog(kDlgOkId);  // the save option dialog
    save(c.lines < 1000 ? "FEW" : "MANY", false, 22);
    EXPECT_EQ(dialogStepsLeft(), 0);
    std::vector<std::string> expected;
    if (c.lines < 1000) {
      for (int n : c.shown) expected.push_back("Checking line: " + std::to_string(n));
    } else {
      for (int n = 500; n <= c.lines; n += 500)
        expected.push_back("Checking line: " + std::to_string(n));
    }
    EXPECT_EQ(linesWith({"Checking line:"}), expected);
  }
}

}  // namespace
