// The plot stops cleanly when its channel fails: a plot file that cannot be
// written, a port that does not take its characters.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <string>

#include "base/tests/child_process.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/text_window_state.h"
#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

class PlotFaults : public plottest::PlotChannel {
 protected:
  void SetUp() override {
    PlotChannel::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    PlotChannel::TearDown();
  }
  static bool shown(const std::string& text) {
    for (const auto& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

// The file system takes 16 KB of the plot file and no more: the plot ends
// at the first flush of lines that cannot be written, says so, and sends nothing
// after it; the file keeps what was written.
TEST_F(PlotFaults, AFullFileSystemEndsThePlotWithMessage107) {
  const int code = yvtest::inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 4000 && Plotter_State.abandoned == 0; ++i) Plot_Send_Text("PA1000,2000;");
    if (Plotter_State.abandoned != 1) return 1;
    if (yv::unitOpen(yv::plot::kPlotUnit)) return 2;
    if (!shown("Input/output error")) return 3;
    const std::size_t count = sent().size();
    Plot_Send_Text("PU;");
    Plot_Flush_Line();
    if (sent().size() != count) return 4;
    // Nothing is sent beyond the records held back when the writing failed.
    if (count > 16384 + (yv::plot::kLinesPerFlush + 1) * yv::plot::kLineLength) return 5;
    return 0;
  });
  EXPECT_EQ(code, 0);
  const std::string held = read("plotfl.plt");
  EXPECT_GT(held.size(), 0u);
  EXPECT_LE(held.size(), 16384u);
  EXPECT_EQ(held.substr(0, 12), "PA1000,2000;");
}

}  // namespace
