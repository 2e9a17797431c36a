// A table on a desktop: a BOMTABLE.TXT in the program's work folder,
// Options > Table, Enter in the file prompt (the file offered) and in the
// table's options (OK: rows of 5 with texts of 3), and a click in the
// drawing area where the table's top left corner goes: the table appears
// there, to the right of and below the click, and nowhere else.
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using desktoptest::Changed_Box;
using desktoptest::changedBox;
using desktoptest::pictureChange;

// Three columns of 50, 25 and 25 characters: at the first zoom's scale the
// table is some 300 pixels long and 10 high.
constexpr const char* kTableFile =
    "3 50 25 25\n"
    "-1 0 1\n"
    "ITEM                                              QTY                      NO\n"
    "BOLT                                              4                        12\n";
constexpr int kCorner[2] = {200, 150};

class Table_File_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "BOMTABLE.TXT", kTableFile);
  }
};

TEST_F(Table_File_Road, TheTableAppearsWhereItsCornerIsClicked) {
  Desktop_Session& s = session();
  redrawWithPointerAway();
  const pl::Surface empty = drawing();
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("l", "Options > Table"));
  const Shown_Window prompt = nextWindow(before);
  ASSERT_NE(prompt.id, 0u) << "no file prompt came up; screenshot "
                           << s.saveScreenshot("no_prompt");
  before.push_back(prompt);
  ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, "", "the table file offered"));
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no table options came up; screenshot "
                            << s.saveScreenshot("no_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the table's options"));
  clickInDrawing(kCorner[0], kCorner[1]);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Options > Table"));
  const bool drawn = s.waitUntil(
      [&] {
        redrawWithPointerAway();
        return pictureChange(drawing(), empty) != "";
      },
      std::chrono::seconds(10));
  ASSERT_TRUE(drawn) << "no table came; screenshot " << s.saveScreenshot("no_table");
  const Changed_Box box = changedBox(drawing(), empty);
  // The grid's corner lies at the click (its point's mark a few pixels
  // round it); the table runs right and down from there.
  constexpr int kMark = 6;
  EXPECT_NEAR(box.left, kCorner[0], kMark) << s.saveScreenshot("table");
  EXPECT_NEAR(box.top, kCorner[1], kMark);
  EXPECT_GT(box.right - kCorner[0], 200) << "the table is some 300 pixels long";
  EXPECT_LT(box.right - kCorner[0], 400);
  EXPECT_GT(box.bottom - kCorner[1], 5) << "two rows of 5";
  EXPECT_LT(box.bottom - kCorner[1], 30);
  EXPECT_GT(box.count, 600) << "grid lines and texts";
}

}  // namespace
}  // namespace desktop
