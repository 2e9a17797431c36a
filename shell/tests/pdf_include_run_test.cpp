// A compiled program's PDF in the running program, headless: the user
// first prints once to the "PDF file" printer through the dialogs; then a
// step of the command loop calls the entries as the compiled programs'
// built-ins call them: the PDF named, a quiet multi-page sequence started
// with its first page preset, a page printed, an existing PDF included, a
// second page printed, the sequence ended. The PDF holds the first page,
// the included file's pages unchanged and the second page. Each run ends
// the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bridge/message_box.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "shell/tests/command_output.h"
#include "shell/tests/included_pages.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::leaveProgram;
using frametest::report;
using ::testing::ExitedWithCode;
using xserver::have;
using xserver::output;

constexpr int kPrint = 177;
// Two A5 pages, "Fixture page one" and "Fixture page two".
const std::string kFixture = std::string(YV_SOURCE_DIR) + "/output/tests/data/fixture_pages.pdf";

struct Run_Files {
  std::string first, pdf;
};
Run_Files& files() {
  static Run_Files f;
  return f;
}

// A name as a compiled program holds it: blank-padded.
std::string padded(const std::string& name) { return name + std::string(40, ' '); }

// The entries in the order a compiled program calls them.
void compiledProgramSteps() {
  const std::string name = padded(files().pdf);
  int status = -1;
  set_save_pdf_file_f(name.c_str(), static_cast<int>(name.size()), status);
  report("request", status);
  multi_page_program_start(1);
  int sameSetup = 1;
  print_command(sameSetup);
  report("firstPage", Print_Job_State.pagesPrinted);
  include_pdf_file(kFixture, status);
  report("include", status);
  print_command(sameSetup);
  report("secondPage", Print_Job_State.pagesPrinted);
  multi_page_program_end();
  report("multiPage", Print_Job_State.multiPage);
  report("printToPdf", Print_Job_State.printToPdf);
  report("boxes", static_cast<int>(yv::test::shownBoxes().size()));
}

void includeRun() {
  frametest::onThreePenDrawing([] {
    // The user's File > Print: the PDF printer chosen and a PDF of its own.
    frametest::answerPrintIntoPdfFile(files().first);
    yv::test::postMenuCommand(kPrint);
    yv::test::runWhenIdle([] {
      yv::test::clearShownBoxes();
      compiledProgramSteps();
      leaveProgram();
    });
  });
}

class PdfIncludeRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    files().first = root() + "/first.pdf";
    files().pdf = root() + "/joined.pdf";
  }
  static std::string pageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    return output("pdftotext -f " + n + " -l " + n + " '" + pdf + "' -");
  }
};

TEST_F(PdfIncludeRun, ACompiledProgramsPdfHoldsItsPagesAndTheIncludedFileInOrder) {
  if (!have("gs") || !have("pdfinfo") || !have("pdftoppm") || !have("pdftotext") ||
      !have("pdfseparate"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  EXPECT_EXIT(run({"yorvane"}, includeRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("boxes"), 1u) << "the run did not come back from the program's steps";
  EXPECT_EQ(r.at("request"), "0");
  EXPECT_EQ(r.at("firstPage"), "1") << "counted from the sequence's start";
  EXPECT_EQ(r.at("include"), "0");
  EXPECT_EQ(r.at("secondPage"), "1") << "counted again from the sequence's new start";
  EXPECT_EQ(r.at("multiPage"), "0");
  EXPECT_EQ(r.at("printToPdf"), "0");
  EXPECT_EQ(r.at("boxes"), "0") << "nothing was asked or told";

  const std::string pdf = files().pdf;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string info = output("pdfinfo '" + pdf + "'");
  ASSERT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
  // The included pages as they were: their texts in the PDF, and taken
  // apart again, their texts, sizes and pictures.
  EXPECT_EQ(pageText(pdf, 2), pageText(kFixture, 1));
  EXPECT_EQ(pageText(pdf, 3), pageText(kFixture, 2));
  frametest::expectIncludedPagesUnchanged(pdf, 2, kFixture, 2, root());
  // The drawing's pages before and after them.
  frametest::Page_Comparison first, last;
  EXPECT_TRUE(
      frametest::pdfPageMatches(pdf, 1, root() + "/page1", "pdf_include_drawing.png", first));
  EXPECT_TRUE(
      frametest::pdfPageMatches(pdf, 4, root() + "/page4", "pdf_include_drawing.png", last));
  EXPECT_GT(first.inked, 20) << "the drawing is on the first page";
  EXPECT_GT(last.inked, 20) << "and on the last";
}

}  // namespace
