// File > Multi Page Print/Plotter Setup > Plot in the running program,
// headless (plot_run.h): the fixture drawing plotted in level 2 into
// PLOTFL.PLT, compared with its golden file byte for byte and drawn by hp2xx
// against a reference picture; every dialect of the device list and level
// 2 in black against their golden files, the two-letter ones drawn too; and
// the desktop road's drawing saved by the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/tests/command_output.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "shell/tests/plot_run.h"

namespace {

namespace fs = std::filesystem;
using namespace frametest::plotrun;
using frametest::report;

class PlotRun : public Plot_Run_Base {};

TEST_F(PlotRun, Level2IntoThePlotFileGivesTheGoldenFileAndItsPicture) {
  const auto r = plotted(Plot_Answers{});
  expectPlotted(r);
  EXPECT_TRUE(frametest::plotFileMatchesGolden(plotFile(), "plot_level2.plt"));
  if (!xserver::have("hp2xx")) GTEST_SKIP() << "hp2xx is needed for the picture";
  expectPicture("plot_level2.png");
}

// Every dialect of the device list, and level 2 in black, into the plot
// file: each file as its golden one; the two-letter ones drawn by hp2xx.
TEST_F(PlotRun, EachDialectWritesItsGoldenPlotFile) {
  const struct {
    int entry;
    const char* golden;
    const char* picture;  // nullptr: hp2xx does not read the dialect
  } cases[] = {
      {kFirstDialectEntry + 1, "plot_dialect1.plt", "plot_dialect1.png"},
      {kFirstDialectEntry + 2, "plot_dialect2.plt", nullptr},
      {kFirstDialectEntry + 3, "plot_dialect3.plt", "plot_dialect3.png"},
      {kFirstDialectEntry + 4, "plot_dialect4.plt", "plot_dialect4.png"},
      {kFirstDialectEntry + 5, "plot_dialect5.plt", nullptr},
      {kFirstDialectEntry + 6, "plot_dialect6.plt", nullptr},
      {kMonochromeEntry, "plot_monochrome.plt", nullptr},
  };
  const bool drawn = xserver::have("hp2xx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    Plot_Answers answers;
    answers.entry = c.entry;
    const auto r = plotted(answers);
    expectPlotted(r);
    EXPECT_TRUE(frametest::plotFileMatchesGolden(plotFile(), c.golden));
    if (drawn && c.picture != nullptr) expectPicture(c.picture);
  }
}

// The desktop road's drawing: the fixture saved by Save As > Sub-Drawing as
// PLOT of PLOT.DTA; YV_UPDATE_REFERENCES=1 copies the store into the
// desktop tests' data, where the road opens it.
void savePlotDrawing() {
  yv::test::runWhenIdle([] {
    frametest::buildPlotFixture();
    const std::string store = fs::path(plotFile()).parent_path().string() + "/PLOT.DTA";
    report("saved", frametest::saveAsSubDrawingOfNewStore(store, "PLOT"));
    report("store", store);
    leave();
  });
}

TEST_F(PlotRun, TheDesktopRoadDrawingIsSavedByTheProgram) {
  EXPECT_EXIT(run({"yorvane"}, savePlotDrawing), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("saved")) << "the run did not come back from the save";
  EXPECT_EQ(r.at("saved"), "0");
  ASSERT_TRUE(fs::exists(r.at("store")));
  if (devicetest::updating())
    fs::copy_file(r.at("store"), std::string(YV_SOURCE_DIR) + "/desktop/tests/data/PLOT.DTA",
                  fs::copy_options::overwrite_existing);
}

}  // namespace
