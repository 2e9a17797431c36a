// The plot road on a desktop: the plot runs' drawing (PLOT.DTA: lines, arcs,
// a filled plane, a text) opened, File > Multi Page Print/Plotter Setup >
// Plot chosen from the keyboard, level 2 taken in the device list, the plot
// file as destination, PLOTFL.PLT as the file dialog offers it, the first
// paper, four pens, the names as they are, pen 2's width typed into the
// pen-width table, the options' OK; the plot file written is compared with
// its golden file byte for byte, its header and set-up with the plot runs'
// golden file, and its hp2xx picture with the plot runs' reference. The
// plotter record and the papers are the plot runs' own, in the work folder.
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "shell/tests/command_output.h"
#include "shell/tests/plot_files.h"
#include "shell/tests/plot_start_files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The first n lines of the file.
std::string firstLines(const std::string& path, int n) {
  std::istringstream in(fileText(path));
  std::string lines;
  for (std::string line; n-- > 0 && std::getline(in, line);) lines += line + "\n";
  return lines;
}

class Plot_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    const std::string shipped = fileText(std::string(YV_INSTALL_DIR) + "/CONTROL.DEF");
    ASSERT_NE(shipped.find("*PLO"), std::string::npos) << "no plotter record in CONTROL.DEF";
    writeFile(work, "CONTROL.DEF", frametest::withTestPlotter(shipped));
    writeFile(work, "PAPER.YVA", frametest::kPlotPapers);
  }
  // The next window, given the keyboard as a click on its frame would,
  // the keys pressed in it; fails, naming the step, when none came or it
  // stays.
  void keysIn(std::vector<Shown_Window>& before, const std::string& keys, const std::string& step) {
    Desktop_Session& s = session();
    const Shown_Window w = nextWindow(before);
    ASSERT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                        << s.saveScreenshot("no_window");
    if (!w.overrideRedirect) s.activate(w.id);
    s.settle();
    s.keys(keys);
    ASSERT_TRUE(windowGone(w)) << "the window of " << step << " stayed; screenshot "
                               << s.saveScreenshot("window_stayed");
    s.settle();
  }
};

TEST_F(Plot_Road, Level2IntoThePlotFileGivesThePlotRunsGoldenFile) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("PLOT.DTA"));
  redrawWithPointerAway();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > All"));

  auto before = s.windows();
  // File > Multi Page Print/Plotter Setup > Plot by the items' access keys:
  // the drawing opened stands first among the File menu's recent drawings,
  // so the menu's places have moved.
  s.activate(s.mainWindow().id);
  s.keys("alt+f l p");
  s.settle();
  // The lists of buttons come up with the keyboard on Cancel, the last of
  // their focus order: Tab goes round to the first entry.
  // The device list: its ninth method, the two-letter language's level 2.
  ASSERT_NO_FATAL_FAILURE(
      keysIn(before, "Tab Tab Tab Tab Tab Tab Tab Tab Tab space", "the device list"));
  // Where the plot goes: the plot file, the second destination.
  ASSERT_NO_FATAL_FAILURE(keysIn(before, "Tab Tab space", "the destination list"));
  // PLOTFL.PLT as the file dialog offers it, and yes, a new file.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "the plot file's name"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "the new plot file"));
  // The first paper, A4.
  ASSERT_NO_FATAL_FAILURE(keysIn(before, "Tab space", "the paper list"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"4"}, "the pen count"));
  // The pen names as they are: the table has the keyboard on its first
  // pen; OK, after the four pens, ends it.
  ASSERT_NO_FATAL_FAILURE(keysIn(before, "Tab Tab Tab Tab space", "the pen names"));
  // The pen widths, from the automatic-pens switch: pen 2, the third
  // button, gets its width typed; then OK, after the four pens, ends it.
  ASSERT_NO_FATAL_FAILURE(keysIn(before, "Tab Tab space", "the pen-width table"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"0.5"}, "pen 2's width"));
  ASSERT_NO_FATAL_FAILURE(keysIn(before, "Tab Tab Tab Tab Tab space", "the pen-width table again"));
  // The options as they stand: OK has the keyboard.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "the plot options"));

  const std::string plot = programWorkFolder(s) + "/PLOTFL.PLT";
  EXPECT_TRUE(s.waitUntil([&] { return fs::exists(plot) && fs::file_size(plot) > 0; }, 30s))
      << "no " << plot << " after the plot; screenshot " << s.saveScreenshot("no_plot_file");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Multi Page Print/Plotter Setup > Plot"));
  // The road's own golden file, byte for byte: the plot is the drawing as
  // the screen's view holds it, at the drawing's scale, so its positions
  // are those of this desktop's drawing area, not the headless one's.
  EXPECT_TRUE(frametest::plotFileMatchesGolden(plot, "plot_road_level2.plt"));
  // What does not hang on the view is the plot runs' own: the header and
  // the plotter's set-up, line for line.
  const std::string runs = std::string(YV_SOURCE_DIR) + "/shell/tests/data/plot_level2.plt";
  EXPECT_EQ(firstLines(plot, frametest::kPlotHeaderLines + 1),
            firstLines(runs, frametest::kPlotHeaderLines + 1));
  // And the drawing is theirs: hp2xx fits the plotter's part into its
  // picture, which is then the plot runs' reference.
  if (!xserver::have("hp2xx")) GTEST_SKIP() << "hp2xx is needed for the picture";
  const std::string png = s.outputFolder() + "/plot_road_level2.png";
  ASSERT_TRUE(frametest::hp2xxPicture(plot, frametest::kPlotHeaderLines, png));
  EXPECT_TRUE(frametest::picturesAlike(
      png, std::string(YV_SOURCE_DIR) + "/shell/tests/data/plot_level2.png"));
}

}  // namespace
}  // namespace desktop
