// File > Print and Print (Same Setup) in the running program, headless: a
// small drawing on the screen is printed through the dialogs the user sees
// (the print dialog, the print library's options dialog, the file-name
// dialog) into a PDF file, which pdfinfo and pdftoppm read back; Print
// (Same Setup) prints again to a queue without a dialog; Print Preview
// brings the options back, Cancel prints nothing. Each run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/point_operations.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/typed_dialog_answer.h"
#include "output/print_job_state.h"
#include "printlib/print_options_lists.h"
#include "shell/tests/command_output.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::leaveProgram;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kPrint = 177, kPrintSameSetup = 178;
constexpr int kPrinterList = 951, kDialogOk = 1;
constexpr int kOptionsPrint = yvdll::print_options::kPrintButton;
constexpr int kOptionsPreview = yvdll::print_options::kPreviewButton;
constexpr int kOptionsCancel = 2;
constexpr char kPreviewFrame[] = "Yorvane PrintPreview Window";

struct Run_Files {
  std::string pdf, lpLog;
  std::vector<unsigned> before;
};
Run_Files& files() {
  static Run_Files f;
  return f;
}

std::vector<unsigned> drawingPixels() {
  int width = 0, height = 0;
  return yv::test::drawingWindowPixels(width, height);
}

void rememberScreen() { files().before = drawingPixels(); }

void reportAfter() {
  const std::vector<unsigned> after = drawingPixels();
  int changed = after.size() == files().before.size() ? 0 : -1;
  for (std::size_t i = 0; changed >= 0 && i < after.size(); ++i)
    changed += after[i] != files().before[i] ? 1 : 0;
  report("screenChanged", changed);
  report("pagesPrinted", Print_Job_State.pagesPrinted);
  report("printing", Print_Job_State.dcAcquired);
}

// The print dialog answered with the printer's name typed into its list.
void choosePrinter(const char* printer) {
  yv::test::answerNextDialogTyping(kPrinterList, printer, kDialogOk);
}

using xserver::have;
using xserver::output;

void writeProgram(const std::string& path, const std::string& script) {
  std::ofstream(path) << "#!/bin/sh\n" << script;
  ::chmod(path.c_str(), 0755);
}

// A print service of the test's own: a queue "Office" with an A4
// description, a stand-in lpstat that lists it and an lp that records its
// arguments, first on PATH.
class PrintRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    const std::string service = root() + "/cups", bin = root() + "/bin";
    std::filesystem::create_directories(service + "/ppd");
    std::filesystem::create_directories(bin);
    std::ofstream(service + "/ppd/Office.ppd")
        << "*PPD-Adobe: \"4.3\"\n*DefaultResolution: 300dpi\n*DefaultPageSize: A4\n"
           "*ImageableArea A4/A4: \"0 0 595 842\"\n*PaperDimension A4/A4: \"595 842\"\n";
    files().lpLog = root() + "/lp.log";
    writeProgram(bin + "/lpstat",
                 "case \"$1\" in -e) echo Office ;; -d) echo 'system default destination: "
                 "Office' ;; *) exit 1 ;; esac\n");
    writeProgram(bin + "/lp", "echo \"$@\" >> '" + files().lpLog + "'\n");
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + oldPath_).c_str(), 1);
    ::setenv("CUPS_SERVERROOT", service.c_str(), 1);
    files().pdf = root() + "/page.pdf";
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    ::unsetenv("CUPS_SERVERROOT");
    ProgramRunBase::TearDown();
  }
  std::string lpCalls() const {
    std::ifstream in(files().lpLog);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string oldPath_;
};

// Draws the drawing, then runs the step once the screen shows it.
void onDrawing(void (*step)()) {
  static void (*s_step)() = nullptr;
  s_step = step;
  frametest::onThreePenDrawing([] {
    rememberScreen();
    s_step();
  });
}

TEST_F(PrintRun, PrintToAPdfFileGivesOnePageOfThePaperThatRendersLikeTheReference) {
  if (!have("gs") || !have("pdfinfo") || !have("pdftoppm"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onDrawing([] {
                      frametest::answerPrintIntoPdfFile(files().pdf);
                      yv::test::postMenuCommand(kPrint);
                      yv::test::runWhenIdle([] {
                        reportAfter();
                        leaveProgram();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the run did not come back from the print";
  EXPECT_EQ(r.at("pagesPrinted"), "1");
  EXPECT_EQ(r.at("printing"), "0") << "the printer context is let go";
  EXPECT_EQ(r.at("screenChanged"), "0") << "the drawing area is as it was";
  ASSERT_TRUE(std::filesystem::exists(files().pdf));
  const std::string info = output("pdfinfo '" + files().pdf + "'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::size_t title = info.find("Title:");
  ASSERT_NE(title, std::string::npos) << info;
  EXPECT_NE(info.substr(title, info.find('\n', title) - title).find("Yorvane"), std::string::npos)
      << "the document is named for the program: " << info;

  // The page at 20 dots per inch against the reference picture.
  frametest::Page_Comparison c;
  EXPECT_TRUE(frametest::pdfPageMatches(files().pdf, 1, root() + "/page", "print_page.png", c))
      << "within the renderers' rounding";
  EXPECT_GT(c.inked, 20) << "the drawing is on the page";
}

TEST_F(PrintRun, PrintSameSetupPrintsAgainToTheQueueWithoutADialog) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onDrawing([] {
                      choosePrinter("Office");
                      yv::test::answerNextDialogClicking(kOptionsPrint);
                      yv::test::postMenuCommand(kPrint);
                      yv::test::runWhenIdle([] {
                        report("afterPrint", Print_Job_State.pagesPrinted);
                        // No answer is queued: a dialog shown now ends the run.
                        yv::test::postMenuCommand(kPrintSameSetup);
                        yv::test::runWhenIdle([] {
                          reportAfter();
                          leaveProgram();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the run did not come back from the prints";
  EXPECT_EQ(r.at("afterPrint"), "1");
  EXPECT_EQ(r.at("pagesPrinted"), "2");
  EXPECT_EQ(r.at("screenChanged"), "0");
  const std::string calls = lpCalls();
  std::istringstream lines(calls);
  int jobs = 0;
  for (std::string line; std::getline(lines, line);) {
    ++jobs;
    EXPECT_EQ(line.rfind("-d Office -t Yorvane ", 0), 0u) << line;
  }
  EXPECT_EQ(jobs, 2) << calls;
}

// File > Print with the options answered as the step says, after the
// printer is chosen; the run reports and leaves once the command is done.
void printAnswered(void (*answerOptions)()) {
  static void (*s_answer)() = nullptr;
  s_answer = answerOptions;
  onDrawing([] {
    choosePrinter("Office");
    s_answer();
    yv::test::postMenuCommand(kPrint);
    yv::test::runWhenIdle([] {
      reportAfter();
      leaveProgram();
    });
  });
}

TEST_F(PrintRun, PrintPreviewReturnsToTheOptionsAndPrintsNothing) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    printAnswered([] {
                      yv::test::answerNextDialogClicking(kOptionsPreview);
                      yv::test::closeFrameWhenShown(kPreviewFrame);
                      yv::test::answerNextDialogClicking(kOptionsCancel);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the options came back after the preview";
  EXPECT_EQ(r.at("pagesPrinted"), "0");
  EXPECT_EQ(r.at("printing"), "0");
  EXPECT_EQ(r.at("screenChanged"), "0");
  EXPECT_EQ(lpCalls(), "") << "a preview sends nothing to the queue";
}

TEST_F(PrintRun, PrintSameSetupBeforeAnyPrinterWasChosenAsksForOneFirst) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onDrawing([] {
                      choosePrinter("Office");
                      yv::test::postMenuCommand(kPrintSameSetup);
                      yv::test::runWhenIdle([] {
                        reportAfter();
                        leaveProgram();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u);
  EXPECT_EQ(r.at("pagesPrinted"), "1");
  EXPECT_EQ(lpCalls().rfind("-d Office ", 0), 0u) << lpCalls();
}

TEST_F(PrintRun, AnEmptyDrawingIsNotPrinted) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      // Only the print dialog is answered: an options
                      // dialog shown now would end the run.
                      choosePrinter("Office");
                      yv::test::postMenuCommand(kPrint);
                      yv::test::runWhenIdle([] {
                        report("pagesPrinted", Print_Job_State.pagesPrinted);
                        leaveProgram();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u);
  EXPECT_EQ(r.at("pagesPrinted"), "0");
  EXPECT_EQ(lpCalls(), "");
}

TEST_F(PrintRun, CancelInTheOptionsPrintsNothing) {
  EXPECT_EXIT(
      run({"yorvane"},
          [] { printAnswered([] { yv::test::answerNextDialogClicking(kOptionsCancel); }); }),
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u);
  EXPECT_EQ(r.at("pagesPrinted"), "0");
  EXPECT_EQ(r.at("screenChanged"), "0");
  EXPECT_EQ(lpCalls(), "") << "nothing went to the queue";
}

}  // namespace
