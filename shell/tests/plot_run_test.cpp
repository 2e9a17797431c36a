// File > Multi Page Print/Plotter Setup > Plot in the running program,
// headless, with a plotter record and papers of the test's own: the fixture
// drawing (lines, arcs, a filled plane, a text) is plotted through the
// windows the user sees (the device list, the destination, the file's name,
// the paper, the pens and their widths, the options' OK) into PLOTFL.PLT,
// which is compared with its golden file byte for byte and drawn by hp2xx
// against a reference picture; the same plot to the port and the file on a
// pseudo-terminal brings the file's characters to the terminal; a port
// that cannot be opened is said and leaves the file closed. Each run ends
// the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/text_window.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "output/plotter_state.h"
#include "platform/tests/pty_pair.h"
#include "shell/tests/command_output.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/plot_files.h"
#include "shell/tests/plot_fixture_drawing.h"
#include "shell/tests/plot_start_files.h"
#include "shell/tests/program_run.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kPlot = 182, kExitCommand = 185, kDrawAll = 663;
// "Cannot open serial port:" and "Status:"; "Port write error; status:",
// "Input/output error:".
constexpr int kSerialOpenFailed = 2550, kStatusMessage = 1352;
constexpr int kPortWriteError = 673, kFileWriteError = 107;
constexpr int kPlotFinished = 487;  // "Plot finished"

// The entries of the device list: the two-letter language and its level 2
// (dialects 1 to 7 are entries 3 to 9), and level 2 in black alone.
constexpr int kFirstDialectEntry = 2, kMonochromeEntry = 10;
constexpr int kLevel2 = 7, kFileOnlyDialect = 4;
// The destinations as the list offers them.
enum Destination { kToPort = 1, kToFile = 2, kToPortAndFile = 3 };

struct Plot_Answers {
  int entry = kFirstDialectEntry + kLevel2;
  // The answer to the question whether to go on when the port stalls: 0
  // none comes.
  int goOn = 0;
  int destination = kToFile;
  int paper = 1;
  const char* pens = "4";
  // Pen 2's width, typed into the pen-width table.
  const char* penTwoWidth = "0.5";
};

std::string& plotFile() {
  static std::string name;
  return name;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Whatever the dialog shows, into the report under the key (for a run that
// goes another way than the test expects).
void noteDialog(const std::string& key) {
  yv::test::lookAtDialog([key](int row) {
    std::string shown;
    for (const std::string& t : yv::test::textsShown(row)) shown += t + "|";
    report("dialog." + key, shown);
  });
}

int dialectOf(int entry) {
  return entry == kMonochromeEntry ? kLevel2 : entry - kFirstDialectEntry;
}

// Files may grow to the limit (a full file system for the plot file); 0
// lifts it.
void limitFileSizes(rlim_t limit) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit now{};
  ::getrlimit(RLIMIT_FSIZE, &now);
  now.rlim_cur = limit > 0 ? limit : now.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &now);
}

// The port's other side, read by a thread of the run while the plot goes
// out (a terminal holds only a few kilobytes unread), into a file.
class Port_Listener {
 public:
  // stallAfter > 0: once that many bytes came, the other side says XOFF,
  // as a plotter whose buffer is full, and reads no more.
  void start(int master, const std::string& file, std::size_t stallAfter) {
    stop_ = false;
    thread_ = std::thread([this, master, file, stallAfter] {
      std::ofstream out(file, std::ios::binary);
      char buffer[4096];
      std::size_t got = 0;
      while (!stop_) {
        if (stallAfter > 0 && got >= stallAfter) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0 || (p.revents & POLLIN) == 0) {
          if ((p.revents & POLLHUP) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) continue;
        out.write(buffer, n);
        got += static_cast<std::size_t>(n);
        if (stallAfter > 0 && got >= stallAfter) {
          const char xoff = 0x13;
          if (::write(master, &xoff, 1) != 1) continue;
        }
      }
    });
  }
  void finish() {
    if (!thread_.joinable()) return;
    // What is still on its way comes within a short pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Run_Setting {
  Plot_Answers answers;
  int portMaster = -1;         // the terminal's other side, read while plotting
  std::size_t stallAfter = 0;  // the terminal stops reading after these bytes
  rlim_t fileSizeLimit = 0;    // files may grow to this while plotting (0: no limit)
  std::string received;
};
Run_Setting& setting() {
  static Run_Setting s;
  return s;
}
Port_Listener& listener() {
  static Port_Listener l;
  return l;
}

// The answers as the user gives them, in the order the questions come.
void answerPlotQuestions(const Plot_Answers& a) {
  namespace t = yv::test;
  noteDialog("device");
  t::chooseInDialog(a.entry);
  const int dialect = dialectOf(a.entry);
  if (dialect != kFileOnlyDialect) {
    noteDialog("destination");
    t::chooseInDialog(a.destination);
  }
  if (dialect == kFileOnlyDialect || a.destination != kToPort) {
    noteDialog("file");
    t::pressKeyInDialog(t::DialogKey::Enter);  // PLOTFL.PLT, as offered
    noteDialog("newFile");
    t::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
  }
  noteDialog("paper");
  t::chooseInDialog(a.paper);
  noteDialog("pens");
  t::answerInDialog(a.pens);
  const bool file = dialect == kFileOnlyDialect || a.destination != kToPort;
  if (file) {
    noteDialog("penNames");
    t::pressKeyInDialog(t::DialogKey::Enter);  // the names as they are
  }
  noteDialog("penWidths");
  t::chooseInDialog(4);  // row 2 + 2: pen 2
  noteDialog("penTwoWidth");
  t::answerInDialog(a.penTwoWidth);
  noteDialog("penWidthsAgain");
  t::pressKeyInDialog(t::DialogKey::Enter);  // the table done
  noteDialog("options");
  // The plot's files may grow only so far from here on (what the run
  // reports is written before and after).
  t::lookAtDialog([](int) { limitFileSizes(setting().fileSizeLimit); });
  t::clickInDialog(kDlgOkId);
  if (dialect != kFileOnlyDialect && a.destination != kToFile) {
    noteDialog("port");
    t::clickInDialog(yv::prompt_form::kOk);  // yes, send it
  }
  if (a.goOn != 0) {
    noteDialog("goOn");
    t::clickInDialog(a.goOn);
  }
}

void reportPlot() {
  limitFileSizes(0);
  listener().finish();
  report("answersLeft", yv::test::dialogStepsLeft());
  report("fileOpen", yv::unitOpen(yv::plot::kPlotUnit) ? 1 : 0);
  report("running", Plotter_State.running);
  std::string lines;
  for (const std::string& line : yv::textWindowLines()) lines += line + "|";
  report("messages", lines);
  std::string shown;
  for (const std::string& line : yv::shownMessageLines()) shown += line + "|";
  report("shownLines", shown);
  report("serialOpenFailed", yv::messageUsed(kSerialOpenFailed));
  report("portWriteError", yv::messageUsed(kPortWriteError));
  report("fileWriteError", yv::messageUsed(kFileWriteError));
  report("plotFinished", yv::messageUsed(kPlotFinished));
  report("statusText", yv::messageUsed(kStatusMessage));
}

// The fixture drawn, the plot chosen from the File menu and answered.
void plotRun() {
  yv::test::runWhenIdle([] {
    frametest::buildPlotFixture();
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      yv::clearTextWindowLines();
      if (setting().portMaster >= 0)
        listener().start(setting().portMaster, setting().received, setting().stallAfter);
      answerPlotQuestions(setting().answers);
      yv::test::postMenuCommand(kPlot);
      yv::test::runWhenIdle([] {
        reportPlot();
        leave();
      });
    });
  });
}

// The line of the "|"-joined lines that holds the text; empty when none.
std::string lineWith(const std::string& lines, const std::string& text) {
  const std::size_t at = lines.find(text);
  if (at == std::string::npos || text.empty()) return "";
  const std::size_t from = lines.rfind('|', at), to = lines.find('|', at);
  return lines.substr(from == std::string::npos ? 0 : from + 1,
                      to - (from == std::string::npos ? 0 : from + 1));
}

class PlotRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    writePlotterRecord();
    std::ofstream(installFile("PAPER.YVA"), std::ios::binary) << frametest::kPlotPapers;
    plotFile() = work() + "/PLOTFL.PLT";
    setting() = Run_Setting{};
    setting().received = root() + "/received.bin";
  }
  // The shipped CONTROL.DEF with its plotter record replaced by the test's.
  void writePlotterRecord() {
    const std::string control = frametest::withTestPlotter(read(installFile("CONTROL.DEF")));
    std::ofstream(installFile("CONTROL.DEF"), std::ios::binary) << control;
  }
  // The main INI file's [ports] with COM1 on the device.
  void portOn(const std::string& device) {
    std::string ini = read(installFile("YORVANE.INI"));
    const std::string section = "[ports]\n";
    ini.insert(ini.find(section) + section.size(), "COM1=" + device + "\nWriteTimeout=2000\n");
    std::ofstream(installFile("YORVANE.INI"), std::ios::binary) << ini;
  }
  // One plot by the answers; what the run reported. A run before it in the
  // same test leaves neither its report nor its plot file.
  std::map<std::string, std::string> plotted(const Plot_Answers& answers) {
    std::filesystem::remove(frametest::reportFile());
    std::filesystem::remove(plotFile());
    setting().answers = answers;
    EXPECT_EXIT(run({"yorvane"}, plotRun), ExitedWithCode(0), "");
    auto r = reported();
    if (r.count("answersLeft") == 0) {
      std::string seen;
      for (const auto& [key, value] : r)
        if (key.rfind("dialog.", 0) == 0) seen += key + " = " + value + "\n";
      ADD_FAILURE() << "the run did not come back from the plot; it saw\n" << seen;
      r["answersLeft"] = "none";
    }
    return r;
  }
  // The plot went through every question and ended, its file closed.
  static void expectPlotted(const std::map<std::string, std::string>& r) {
    EXPECT_EQ(r.at("answersLeft"), "0");
    EXPECT_EQ(r.at("fileOpen"), "0");
    EXPECT_EQ(r.at("running"), "0");
  }
  // The plotter's part of the plot file (the header of four pens left out)
  // drawn by hp2xx, against the reference picture.
  void expectPicture(const char* reference) {
    const std::string png = root() + "/" + reference;
    ASSERT_TRUE(frametest::hp2xxPicture(plotFile(), frametest::kPlotHeaderLines, png));
    frametest::Page_Comparison seen;
    EXPECT_TRUE(frametest::pictureMatchesReference(png, reference, seen));
    EXPECT_GT(seen.inked, 500) << "the drawing is in the picture";
  }
};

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

// Port and file on a pseudo-terminal: what arrives at the terminal is what
// the plot file holds after its header, without the file's line ends.
TEST_F(PlotRun, ThePortGetsTheCharactersOfThePlotFile) {
  pltest::PtyPair port;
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
TEST_F(PlotRun, APortThatCannotBeOpenedIsSaidAndTheFileIsClosed) {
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

// A terminal that stops reading (XOFF, then nothing): the port's write
// gives up after its time-out, the status is said and the user asked
// whether to go on; No ends the plot, with the port and the file closed.
TEST_F(PlotRun, APortThatStopsReadingIsSaidAndNoEndsThePlot) {
  pltest::PtyPair port;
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
TEST_F(PlotRun, APlotFileThatCannotBeWrittenEndsThePlot) {
  setting().fileSizeLimit = 300;
  const auto r = plotted(Plot_Answers{});
  expectPlotted(r);
  EXPECT_NE(r.at("messages").find(r.at("fileWriteError")), std::string::npos) << r.at("messages");
  EXPECT_EQ(r.at("messages").find(r.at("plotFinished")), std::string::npos)
      << "a plot that failed is not said to be finished: " << r.at("messages");
}

}  // namespace
