// The plot's channel in the running program, headless (plot_run.h): port
// and file on a pseudo-terminal bring the file's characters to the
// terminal; a port that cannot be opened is said and closes the file; a
// terminal that stops reading brings the port's error and the question
// whether to go on, whose No ends the plot; a plot file that cannot grow
// ends the plot with the input/output error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/tests/golden_images.h"
#include "shell/tests/plot_run.h"

namespace {

namespace fs = std::filesystem;
using namespace frametest::plotrun;

class PlotChannelRun : public Plot_Run_Base {};

// Port and file on a pseudo-terminal: what arrives at the terminal is what
// the plot file holds after its header, without the file's line ends.
TEST_F(PlotChannelRun, ThePortGetsTheCharactersOfThePlotFile) {
  frametest::Pty_Port port;
  ASSERT_TRUE(port.ok());
  portOn(port.device());
  setting().portMaster = port.master();
  Plot_Answers answers;
  answers.destination = kToPortAndFile;
  const auto r = plotted(answers);
  expectPlotted(r);
  EXPECT_NE(r.at("messages").find("COM1"), std::string::npos) << r.at("messages");
  const std::string file = frametest::plotCharacters(plotFile(), frametest::kPlotHeaderLines);
  const std::string arrived = frametest::fileBytes(setting().received);
  EXPECT_GT(file.size(), 500u);
  EXPECT_EQ(arrived, file) << frametest::firstDifference(arrived, file);
}

// A port that cannot be opened: the messages say which and why, and the plot
// file, opened before the port, is closed with what it holds.
TEST_F(PlotChannelRun, APortThatCannotBeOpenedIsSaidAndTheFileIsClosed) {
  portOn(root() + "/no-such-terminal");
  Plot_Answers answers;
  answers.destination = kToPortAndFile;
  const auto r = plotted(answers);
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("fileOpen"), "0");
  EXPECT_EQ(r.at("running"), "0");
  const std::string& messages = r.at("messages");
  const std::string failed = lineWith(messages, r.at("serialOpenFailed"));
  EXPECT_NE(failed.find("COM1"), std::string::npos) << messages;
  const std::string status = lineWith(messages, r.at("statusText"));
  EXPECT_NE(status.find_first_of("0123456789"), std::string::npos) << messages;
  ASSERT_TRUE(fs::exists(plotFile()));
  EXPECT_EQ(frametest::fileBytes(plotFile()).rfind("TESTPLOT\n", 0), 0u)
      << "the file keeps its header";
}

// A terminal that stops reading (XOFF, then nothing): the port's write
// gives up after its time-out, the status is said and the user asked
// whether to go on; No ends the plot, with the port and the file closed.
TEST_F(PlotChannelRun, APortThatStopsReadingIsSaidAndNoEndsThePlot) {
  frametest::Pty_Port port;
  ASSERT_TRUE(port.ok());
  portOn(port.device());
  setting().portMaster = port.master();
  setting().stallAfter = 200;
  Plot_Answers answers;
  answers.destination = kToPortAndFile;
  answers.goOn = yv::prompt_form::kNo;
  const auto r = plotted(answers);
  expectPlotted(r);
  EXPECT_NE(r.at("messages").find(r.at("portWriteError")), std::string::npos) << r.at("messages");
  EXPECT_EQ(r.count("dialog.goOn"), 1u) << "no question whether to go on";
  EXPECT_EQ(r.at("messages").find(r.at("plotFinished")), std::string::npos) << r.at("messages");
  const std::size_t arrived = frametest::fileBytes(setting().received).size();
  EXPECT_GE(arrived, 200u);
  EXPECT_LT(arrived, frametest::fileBytes(devicetest::dataFile("plot_level2.plt")).size())
      << "the plot ended early";
}

// A plot file that cannot grow (a full file system): the plot ends with the
// input/output error, the file closed, and the program goes on.
TEST_F(PlotChannelRun, APlotFileThatCannotBeWrittenEndsThePlot) {
  setting().fileSizeLimit = 300;
  const auto r = plotted(Plot_Answers{});
  expectPlotted(r);
  EXPECT_NE(r.at("messages").find(r.at("fileWriteError")), std::string::npos) << r.at("messages");
  EXPECT_EQ(r.at("messages").find(r.at("plotFinished")), std::string::npos)
      << "a plot that failed is not said to be finished: " << r.at("messages");
}

}  // namespace
