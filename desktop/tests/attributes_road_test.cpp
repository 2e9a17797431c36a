// Attributes on a desktop, driven by X input: a line drawn by clicks;
// Options > Non Graphics Attributes > Specify Control File with the control
// file's path typed; Attach with TAG taken from the list of its names, Line
// from the kinds, a click on the line and its value typed; the drawing
// saved with File > Save As, File > New and
// File > Open; Draw > Non Graphics Attributes writes the value back beside
// the clicked line as a text (a reference picture).
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "attached";
constexpr const char* kValue = "PUMP-7";
// The line's ends and a point on it, from the drawing area's top left.
constexpr int kLineY = 300, kLineLeft = 200, kLineRight = 520, kOnLine = 360;
constexpr int kRightButton = 3;

class Attributes_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "NGACONT.YVA",
              "ENT-NAME\nEntity name        1\n"
              "DESCRPTN\nWhat it is         1\n"
              "TAG\nPump tag           1\n");
  }
  // The next window beside those before, given the keys (a list's entry
  // chosen and Return); fails, naming the step, when none comes or it stays.
  void keysInNext(const std::vector<Shown_Window>& before, const std::string& keys,
                  const std::string& step) {
    Desktop_Session& s = session();
    const Shown_Window w = nextWindow(before);
    ASSERT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                        << s.saveScreenshot("no_window");
    if (!w.overrideRedirect) s.activate(w.id);
    s.keys(keys);
    ASSERT_TRUE(windowGone(w)) << step << " stayed; screenshot " << s.saveScreenshot("stayed");
    s.settle();
  }
  // The store the road saved is in the work folders, whatever its case.
  bool storeSaved() {
    for (const char* folder : {"/home", "/cwd"}) {
      std::error_code ec;
      for (const auto& e : fs::recursive_directory_iterator(session().workFolder() + folder, ec)) {
        std::string name = e.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == std::string(kStoreName) + ".dta") return true;
      }
    }
    return false;
  }
  // Where the drawing area shows the line: the middle of the row with the
  // most pixels unlike the background (an opened drawing fills the view,
  // so the line is no longer where it was drawn).
  pl::Point whereTheLineIs() {
    redrawWithPointerAway();
    const pl::Surface d = drawing();
    const pl::Pixel background = d.pixel(d.width() - 1, d.height() - 1);
    int bestY = -1, bestCount = 0, bestSum = 0;
    for (int y = 0; y < d.height(); ++y) {
      int count = 0, sum = 0;
      for (int x = 0; x < d.width(); ++x)
        if (d.pixel(x, y) != background) {
          ++count;
          sum += x;
        }
      if (count > bestCount) {
        bestCount = count;
        bestSum = sum;
        bestY = y;
      }
    }
    return bestY < 0 ? pl::Point{kOnLine, kLineY} : pl::Point{bestSum / bestCount, bestY};
  }
  // The line picked for the attribute kind Line (the second kind).
  void pickTheLine(const std::vector<Shown_Window>& before, pl::Point at, const std::string& step) {
    ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab space", "the kinds, for " + step));
    clickInDrawing(at.x, at.y);
  }
  // The picks ended by the right button, the kind list closed with Escape,
  // and with names the list of names after it too. (Each next window is
  // the one added beside those before the click: the one before it has
  // gone.)
  void endPicks(const std::string& step, bool names) {
    const auto before = session().windows();
    clickInDrawing(10, 10, kRightButton);
    ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the kinds again, after " + step));
    if (names) { ASSERT_NO_FATAL_FAILURE(keysInNext(before, "Escape", "the names again")); }
  }
};

TEST_F(Attributes_Road, AValueAttachedToALineIsSavedAndShownAfterTheDrawingOpensAgain) {
  Desktop_Session& s = session();
  choose("Line > Add");
  clickInDrawing(kLineLeft, kLineY);
  clickInDrawing(kLineRight, kLineY);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto before = s.windows();
  // The Options menu opened from the menu bar, Non Graphics Attributes by
  // its key, the item by its key.
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("n s", "Specify Control File"));
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {programWorkFolder(s) + "/NGACONT.YVA"}, "the control file named"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Specify Control File"));

  // TAG is the third name of the list; its first is chosen when it opens.
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("n a", "Attach"));
  ASSERT_NO_FATAL_FAILURE(keysInNext(before, "Down Down Return", "TAG from the names"));
  ASSERT_NO_FATAL_FAILURE(pickTheLine(before, {kOnLine, kLineY}, "Attach"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kValue}, "the value typed"));
  ASSERT_NO_FATAL_FAILURE(endPicks("Attach", true));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Attach"));

  // File > Save As > Sub-Drawing: the store's name; yes, make it; its first
  // entry; the entry's name as offered.
  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  ASSERT_TRUE(storeSaved()) << "no store named " << kStoreName << " in " << s.workFolder();

  choose("File > New");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));
  before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, ""}, "Open"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));

  // Draw > Non Graphics Attributes: yes, as texts, six high; the line.
  const pl::Point line = whereTheLineIs();
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("n", "Draw > Non Graphics Attributes"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", "6"}, "texts of the values, their height"));
  ASSERT_NO_FATAL_FAILURE(pickTheLine(before, line, "the display"));
  ASSERT_NO_FATAL_FAILURE(endPicks("the display", false));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Non Graphics Attributes"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "attributes_road.png"), "");
}

}  // namespace
}  // namespace desktop
