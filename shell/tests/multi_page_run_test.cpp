// File > Start and End Multi Page Print in the running program, headless:
// the first page goes to the "PDF file" printer through the dialogs the user
// sees (the print dialog, the options dialog's Print, the file name typed),
// the view is zoomed, Print (Same Setup) adds a second page without a
// dialog, and the end leaves one PDF of two pages, each read back by
// pdfinfo and pdftoppm against its reference picture. Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/typed_dialog_answer.h"
#include "output/print_job_state.h"
#include "shell/tests/command_output.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::leaveProgram;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kPrintSameSetup = 178;
constexpr int kStartMultiPage = 179, kEndMultiPage = 180, kZoomInFactor = 530;
constexpr int kPrinterList = 951, kDialogOk = 1, kFileEntry = 1005, kOptionsPrint = 1;
constexpr int kRangeScreen = 1013;
constexpr char kPagePrinted[] = "Multi page printing is on. This page has been printed.";

std::string& pdfFile() {
  static std::string name;
  return name;
}

int boxesSaying(const std::string& text) {
  int n = 0;
  for (const yv::test::ShownBox& b : yv::test::shownBoxes()) n += b.text == text ? 1 : 0;
  return n;
}

// The running words of the sequence after a step.
void reportState(const std::string& step) {
  const Print_Job_State_Record& s = Print_Job_State;
  report(step + ".multiPage", s.multiPage);
  report(step + ".pages", s.pagesPrinted);
  report(step + ".open", s.printerDc != 0 ? 1 : 0);
  report(step + ".announced", boxesSaying(kPagePrinted));
  report(step + ".pdf", std::filesystem::exists(pdfFile()) ? 1 : 0);
  report(step + ".range", Print_Session.printRange);
  report(step + ".view", std::to_string(View_Window_State.worldXMax - View_Window_State.worldXMin));
}

// Zoom In (Factor) clicked at the middle of the drawing window, ended with
// Escape: the second page shows another view.
void zoomIn() {
  int x = 0, y = 0, w = 0, h = 0;
  get_viewport_rect(1, x, y, w, h);
  yv::test::postMenuCommand(kZoomInFactor);
  static int s_x = 0, s_y = 0;
  s_x = x + w / 3;
  s_y = y + h / 3;
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(s_x, s_y);
    yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
  });
}

void twoPagesRun() {
  frametest::onThreePenDrawing([] {
    yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
    // The options: the screen's view is printed (Space on its choice).
    yv::test::answerNextDialogTyping(kRangeScreen, " ", kOptionsPrint);
    yv::test::answerNextDialogTyping(kFileEntry, pdfFile(), kDialogOk);
    yv::test::postMenuCommand(kStartMultiPage);
    yv::test::runWhenIdle([] {
      reportState("first");
      zoomIn();
      yv::test::runWhenIdle([] {
        // No answer is queued: a dialog shown now ends the run.
        yv::test::postMenuCommand(kPrintSameSetup);
        yv::test::runWhenIdle([] {
          reportState("second");
          yv::test::postMenuCommand(kEndMultiPage);
          yv::test::runWhenIdle([] {
            reportState("end");
            leaveProgram();
          });
        });
      });
    });
  });
}

class MultiPageRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    pdfFile() = root() + "/pages.pdf";
  }
};

TEST_F(MultiPageRun, StartPrintSameSetupAndEndGiveOnePdfOfTwoPagesLikeTheReferences) {
  if (!xserver::have("gs") || !xserver::have("pdfinfo") || !xserver::have("pdftoppm"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  EXPECT_EXIT(run({"yorvane"}, twoPagesRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("end.pages"), 1u) << "the run did not come back from the end";
  EXPECT_EQ(r.at("first.multiPage"), "1");
  EXPECT_EQ(r.at("first.pages"), "1");
  EXPECT_EQ(r.at("first.open"), "1") << "the document stays open for the next page";
  EXPECT_EQ(r.at("first.announced"), "1");
  EXPECT_EQ(r.at("first.pdf"), "0") << "nothing is delivered before the end";
  EXPECT_EQ(r.at("second.pages"), "2");
  EXPECT_EQ(r.at("second.announced"), "2");
  EXPECT_EQ(r.at("second.pdf"), "0");
  EXPECT_EQ(r.at("end.multiPage"), "0");
  EXPECT_EQ(r.at("end.open"), "0");
  EXPECT_EQ(r.at("end.pdf"), "1");

  const std::string info = xserver::output("pdfinfo '" + pdfFile() + "'");
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  frametest::Page_Comparison first, second;
  EXPECT_TRUE(
      frametest::pdfPageMatches(pdfFile(), 1, root() + "/page1", "multi_page_first.png", first));
  EXPECT_TRUE(
      frametest::pdfPageMatches(pdfFile(), 2, root() + "/page2", "multi_page_second.png", second));
  EXPECT_GT(first.inked, 20) << "the drawing is on the first page";
  EXPECT_GT(second.inked, 20) << "and on the second";
  EXPECT_NE(first.inked, second.inked) << "the second page shows the zoomed view";
}

}  // namespace
