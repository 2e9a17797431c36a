#pragma once
// The plot runs of the running program, headless, with a plotter record and
// papers of the tests' own (plot_start_files.h): the fixture drawing
// (plot_fixture_drawing.h) drawn, File > Multi Page Print/Plotter Setup >
// Plot chosen and its questions answered through the windows the user sees
// (the device list, the destination, the file's name, the paper, the pens
// and their widths, the options' OK, the port's question); the port may be
// a pseudo-terminal whose other side a thread reads, and the run's files
// may be kept from growing. Each run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/text_window.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "output/plotter_state.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/plot_files.h"
#include "shell/tests/plot_fixture_drawing.h"
#include "shell/tests/plot_start_files.h"
#include "shell/tests/port_listener.h"
#include "shell/tests/program_run.h"

namespace frametest::plotrun {

using ::testing::ExitedWithCode;

inline constexpr int kPlot = 182, kExitCommand = 185, kDrawAll = 663;
// "Cannot open serial port:" and "Status:"; "Port write error; status:",
// "Input/output error:".
inline constexpr int kSerialOpenFailed = 2550, kStatusMessage = 1352;
inline constexpr int kPortWriteError = 673, kFileWriteError = 107;
inline constexpr int kPlotFinished = 487;  // "Plot finished"

// The entries of the device list: the two-letter language and its level 2
// (dialects 1 to 7 are entries 3 to 9), and level 2 in black alone.
inline constexpr int kFirstDialectEntry = 2, kMonochromeEntry = 10;
inline constexpr int kLevel2 = 7, kFileOnlyDialect = 4;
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

inline std::string& plotFile() {
  static std::string name;
  return name;
}

inline void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Whatever the dialog shows, into the report under the key (for a run that
// goes another way than the test expects).
inline void noteDialog(const std::string& key) {
  yv::test::lookAtDialog([key](int row) {
    std::string shown;
    for (const std::string& t : yv::test::textsShown(row)) shown += t + "|";
    report("dialog." + key, shown);
  });
}

inline int dialectOf(int entry) {
  return entry == kMonochromeEntry ? kLevel2 : entry - kFirstDialectEntry;
}

// Files may grow to the limit (a full file system for the plot file); 0
// lifts it.
inline void limitFileSizes(rlim_t limit) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit now{};
  ::getrlimit(RLIMIT_FSIZE, &now);
  now.rlim_cur = limit > 0 ? limit : now.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &now);
}

struct Run_Setting {
  Plot_Answers answers;
  int portMaster = -1;         // the terminal's other side, read while plotting
  std::size_t stallAfter = 0;  // the terminal stops reading after these bytes
  rlim_t fileSizeLimit = 0;    // files may grow to this while plotting (0: no limit)
  std::string received;
};
inline Run_Setting& setting() {
  static Run_Setting s;
  return s;
}
inline Port_Listener& listener() {
  static Port_Listener l;
  return l;
}

// The answers as the user gives them, in the order the questions come.
inline void answerPlotQuestions(const Plot_Answers& a) {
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

inline void reportPlot() {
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
inline void plotRun() {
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
inline std::string lineWith(const std::string& lines, const std::string& text) {
  const std::size_t at = lines.find(text);
  if (at == std::string::npos || text.empty()) return "";
  const std::size_t from = lines.rfind('|', at), to = lines.find('|', at);
  return lines.substr(from == std::string::npos ? 0 : from + 1,
                      to - (from == std::string::npos ? 0 : from + 1));
}

class Plot_Run_Base : public frametest::ProgramRunBase {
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
    ini.insert(ini.find(section) + section.size(), "COM1=" + device + "\n");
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

}  // namespace frametest::plotrun
