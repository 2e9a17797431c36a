// The plot on the plotter port (a pseudo-terminal standing for the
// plotter): the port and the plot file get the same characters, and a port
// that stops taking them is reported and asked about instead of tried for
// ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/plotter_port.h"
#include "base/tests/port_fixture.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

constexpr char kXoff = 0x13, kXon = 0x11;

class PlotPort : public basetest::PortFolder {
 protected:
  void SetUp() override {
    PortFolder::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    file_ = plottest::startFilePlot();
    Plotter_State.destination = yv::plot::kDestBoth;
    plotSetProtocol(1);  // XON/XOFF: the plotter can hold the port
    int status = -1;
    plotPortOpen(9600, 1, status, 0, 1, 8);  // COM2
    ASSERT_EQ(status, 0);
    // One attempt of the port layer per byte keeps a stalled port short.
    Plotter_Port_State.retryCount = 0;
  }
  void TearDown() override {
    plottest::endPlot();
    plotPortClose();
    yv::test::stopDialogToolkit();
    PortFolder::TearDown();
  }
  static bool shown(const std::string& text) {
    for (const auto& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::string file_;
};

TEST_F(PlotPort, PortAndFileGetTheSameCharactersInLinesOfAtMost80) {
  plottest::useDialect(1);
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    Plot_Pen_Up_Down(1);
    Plot_Send_Int(100 * i);
    Plot_Send_Int(-3 * i);
    Plot_Pen_Up_Down(0);
    Plot_Send_Int(12345);
    Plot_Send_Int(i);
  }
  const std::string port = com_.received();
  EXPECT_EQ(port, sent());
  const auto lines = plottest::plotFileLines(file_);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 80u);
    joined += line;
  }
  EXPECT_GT(lines.size(), 3u);
  EXPECT_EQ(joined, port);
  EXPECT_EQ(Plotter_State.abandoned, 0);
}

// Without a plot file the port's output still falls into lines: the
// compact dialect opens each with its prefix and ends it past 70.
TEST_F(PlotPort, PortOnlyCompactOutputKeepsItsLinePrefixes) {
  Plotter_State.destination = yv::plot::kDestPort;
  plottest::useDialect(5);
  for (int i = 0; i < 30; ++i) Plot_Compact_Move(9028, -9028);  // 7 characters each
  Plot_Flush_Line();
  const std::string port = com_.received();
  EXPECT_EQ(port, sent());
  std::size_t lines = 0;
  for (std::size_t at = 0; at < port.size();) {
    const std::size_t end = port.find('\x03', at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(port.substr(at, 2), "\x02 ");
    EXPECT_LE(end - at + 1, 80u);
    at = end + 1;
    ++lines;
  }
  EXPECT_EQ(lines, 3u);  // 30 x 7 characters behind their prefixes
  EXPECT_TRUE(plottest::plotFileLines(file_).empty());
}

TEST_F(PlotPort, AStalledPortIsAskedAboutAndNoEndsThePlot) {
  std::vector<std::string> asked;
  const auto look = [&asked](int row) {
    for (const auto& t : yv::test::textsShown(row)) asked.push_back(t);
  };
  Plot_Send_Text("IN;");
  EXPECT_EQ(com_.received(), "IN;");
  com_.send(std::string(1, kXoff));  // the plotter's buffer is full
  com_.received(20);
  // Yes: the character is written again and fails again; No ends the plot.
  yv::test::lookAtDialog(look);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::lookAtDialog(look);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Plot_Send_Text("SP1;");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Plotter_State.abandoned, 1);
  EXPECT_FALSE(Plotter_Port_State.port.isOpen());
  EXPECT_FALSE(yv::unitOpen(yv::plot::kPlotUnit));
  EXPECT_TRUE(shown("Port write error; status:"));
  EXPECT_EQ(std::count(asked.begin(), asked.end(), " The plotter does not answer. Go on plotting?"),
            2);
  // Only the first refused character was tried; nothing goes out after the
  // No, and the plot file keeps the line that the port took.
  EXPECT_EQ(sent(), "IN;S");
  Plot_Send_Text("PU;");
  Plot_Flush_Line();
  EXPECT_EQ(sent(), "IN;S");
  EXPECT_EQ(plottest::plotFileLines(file_), std::vector<std::string>{"IN;"});
}

TEST_F(PlotPort, YesWritesTheCharacterAgainOnceThePlotterTakesIt) {
  com_.send(std::string(1, kXoff));
  com_.received(20);
  const pltest::PtyPair& plotter = com_;
  yv::test::lookAtDialog([&plotter](int) { plotter.send(std::string(1, kXon)); });
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Plot_Send_Text("IN;");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Plotter_State.abandoned, 0);
  EXPECT_EQ(com_.received(), "IN;");
  const auto lines = plottest::plotFileLines(file_);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "IN;");
}

}  // namespace
