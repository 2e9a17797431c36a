// Text files on a desktop: a TEXTIN.TXT in the program's work folder read
// with Options > Text File to Symbol Strings (the file name offered taken,
// the spacing typed, the first line's position clicked) shows its lines in
// the drawing area; Options > Symbol Strings to Text File with the window
// method and a box clicked around them writes TEXTOUT.TXT with the lines
// in order.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using desktoptest::pictureChange;

constexpr const char* kLines = "FIRST LINE\nSECOND\nTHIRD AND LAST\n";

class Text_Files_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override { writeFile(work, "TEXTIN.TXT", kLines); }
};

TEST_F(Text_Files_Road, TextInLinesAppearAndAreWrittenOutInOrder) {
  Desktop_Session& s = session();
  redrawWithPointerAway();
  const pl::Surface empty = drawing();

  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("t", "Text File to Symbol Strings"));
  // TEXTIN.TXT as offered, then the spacing.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", "15"}, "Text File to Symbol Strings"));
  clickInDrawing(400, 200);
  const bool shown =
      s.waitUntil([&] { return pictureChange(drawing(), empty) != ""; }, std::chrono::seconds(10));
  ASSERT_TRUE(shown) << "no texts appeared; screenshot " << s.saveScreenshot("no_texts");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Text File to Symbol Strings"));

  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("s", "Symbol Strings to Text File"));
  // TEXTOUT.TXT as offered (and made, when the program asks), then the
  // selection methods' list.
  Shown_Window methods;
  for (int i = 0; i < 3 && methods.id == 0; ++i) {
    const Shown_Window next = nextWindow(before);
    ASSERT_NE(next.id, 0u) << "no window came up for Symbol Strings to Text File; screenshot "
                           << s.saveScreenshot("no_window");
    before.push_back(next);
    if (next.title == "Selection method")
      methods = next;
    else
      ASSERT_NO_FATAL_FAILURE(answerDialog(next, "", "the file TEXTOUT.TXT"));
  }
  ASSERT_NE(methods.id, 0u) << "no list of selection methods came up; screenshot "
                            << s.saveScreenshot("no_methods");
  // The list starts on its Cancel button: two tabs go round to the window,
  // the second method.
  s.keys("Tab Tab space");
  ASSERT_TRUE(windowGone(methods))
      << "the list of methods stayed; screenshot " << s.saveScreenshot("methods");
  s.settle();
  // A box around the three lines, whichever way texts are justified, and
  // a click inside it confirming it.
  before = s.windows();
  clickInDrawing(100, 120);
  clickInDrawing(700, 320);
  clickInDrawing(420, 210);
  // The selection options: Enter keeps the plain selection of the window.
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no selection options came up; screenshot "
                            << s.saveScreenshot("no_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the selection options"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol Strings to Text File"));
  const std::string out = programWorkFolder(s) + "/TEXTOUT.TXT";
  const bool written =
      s.waitUntil([&] { return fileText(out) == kLines; }, std::chrono::seconds(10));
  EXPECT_TRUE(written) << "TEXTOUT.TXT holds \"" << fileText(out) << "\"; screenshot "
                       << s.saveScreenshot("textout");
}

}  // namespace
}  // namespace desktop
