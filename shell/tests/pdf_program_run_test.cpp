// A compiled program's PDF in the running program, headless: the user draws
// a drawing with TrueType texts and switches TrueType on; then the entries
// are called from a queued command as the program's print built-ins call
// them: the PDF named, a multi-page sequence started, a page printed through
// the dialogs the user sees (the print dialog, the options dialog's Print),
// a fixture PDF included, a second page printed with the same set-up, the
// sequence ended. The PDF holds the four pages in order, read back with
// poppler's tools: sizes, texts, pictures against their references, and the
// fixture's pages taken apart again unchanged. Each run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "bridge/message_box.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "graphics/tests/golden_images.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/typed_dialog_answer.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "shell/tests/command_output.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/included_pages.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"
#include "shell/tests/three_pen_lines.h"

namespace {

using frametest::leaveProgram;
using frametest::report;
using ::testing::ExitedWithCode;
using xserver::have;
using xserver::output;

constexpr int kDrawAll = 663, kTrueTypeOn = 645;
constexpr int kPrinterList = 951, kDialogOk = 1, kOptionsPrint = 1;
constexpr int kHelvetFont = 3;

struct Run_Files {
  std::string pdf, fixture;
};
Run_Files& files() {
  static Run_Files f;
  return f;
}

// A text of the drawing at the client point in the font that maps to a
// TrueType face (Liberation Sans).
void placeText(const std::string& text, int cx, int cy) {
  double x = 0, y = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(cx, cy, x, y);
  frametest::clientToModel(cx + 30, cy, x1, y1);
  const int n = yv::test::symbolAt(x, y);
  yv::test::giveSymbolText(n, text);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kCode] = kHelvetFont << 16;
  r.w[yv::symbol::kLayer] = 1;
  r.w[yv::symbol::kStyle] = 1;
  r.setDbl(yv::symbol::kHeight, std::abs(x1 - x));
  r.setDbl(yv::symbol::kWidthRatio, 1.0);
  Pack_Scale_Pair(r.w[yv::symbol::kDirection], 1.0, 0.0);
  r.w[yv::symbol::kSlantSpacing] = 0;
  r.resetExtents(yv::symbol::kExtents);
  Put_Symbol(n);
}

void buildDrawing() {
  frametest::buildThreePenLines();
  Symbol_File_Table.names[kHelvetFont] = yv::fixedField("HELVET", yv::names::kNameChars);
  Symbol_File_Table.count = std::max(Symbol_File_Table.count, kHelvetFont + 1);
  placeText("Compiled PDF", 60, 80);
}

void reportStep(const std::string& step, int status) {
  report(step, status);
  report(step + ".pdfOn", Print_Job_State.printToPdf);
}

// The compiled program's calls, as its print built-ins make them.
void programSequence() {
  int status = -1;
  set_save_pdf_file(files().pdf, status);
  reportStep("save", status);
  multi_page_program_start(0);
  // The first page asks the printer and the options: the user chooses.
  yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
  yv::test::answerNextDialogClicking(kOptionsPrint);
  int sameSetup = 0;
  print_command(sameSetup);
  report("firstPrinter", Print_Job_State.printerName);
  include_pdf_file(files().fixture, status);
  reportStep("include", status);
  sameSetup = 1;
  print_command(sameSetup);
  multi_page_program_end();
  report("end.pdfOn", Print_Job_State.printToPdf);
  std::string said;
  for (const yv::test::ShownBox& b : yv::test::shownBoxes()) said += b.text + "|";
  report("boxes", said);
  int left = 0;
  const std::string work = yv::hostFileName(yv::writableDir());
  for (const auto& e : std::filesystem::directory_iterator(work))
    left += e.path().filename().string().rfind("temp", 0) == 0 ? 1 : 0;
  report("workFilesLeft", left);
}

class PdfProgramRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    files().pdf = root() + "/program output.pdf";
    files().fixture = std::string(YV_SOURCE_DIR) + "/output/tests/data/fixture_pages.pdf";
  }
};

TEST_F(PdfProgramRun, ACompiledProgramsPdfHoldsItsPagesAndTheIncludedPdf) {
  if (!have("gs") || !have("pdfinfo") || !have("pdftoppm") || !have("pdftotext") ||
      !have("pdfseparate"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      yv::test::postMenuCommand(kTrueTypeOn);
                      yv::test::runWhenIdle([] {
                        yv::test::postMenuCommand(kDrawAll);
                        yv::test::runWhenIdle([] {
                          programSequence();
                          leaveProgram();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("save"), 1u) << "the run did not reach the program's calls";
  EXPECT_EQ(r.at("save"), "0");
  EXPECT_EQ(r.at("firstPrinter"), "PDF file");
  EXPECT_EQ(r.at("include"), "0");
  EXPECT_EQ(r.at("include.pdfOn"), "1") << "print to PDF goes on after the include";
  EXPECT_EQ(r.at("end.pdfOn"), "0");
  EXPECT_EQ(r.at("boxes"), "") << "no message: the program asked for quiet pages";
  EXPECT_EQ(r.at("workFilesLeft"), "0");

  const std::string& pdf = files().pdf;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string info = output("pdfinfo -f 1 -l 4 '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  842.04 x 594.96 pts (A4)"), std::string::npos)
      << "the drawing's page, turned to fit the drawing: " << info;
  EXPECT_NE(info.find("Page    2 size:  420 x 595 pts (A5)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  420 x 298 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    4 size:  842.04 x 594.96 pts (A4)"), std::string::npos) << info;
  for (int page : {1, 4})
    EXPECT_NE(output("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                     pdf + "' -")
                  .find("Compiled PDF"),
              std::string::npos)
        << "page " << page << " keeps the drawing's TrueType text as text";

  frametest::Page_Comparison c;
  EXPECT_TRUE(frametest::pdfPageMatches(pdf, 1, root() + "/first", "pdf_program_page.png", c));
  EXPECT_GT(c.inked, 0);
  EXPECT_TRUE(frametest::pdfPageMatches(pdf, 4, root() + "/last", "pdf_program_page.png", c));

  // The fixture's pages, taken apart again, are its own.
  frametest::expectIncludedPagesUnchanged(pdf, 2, files().fixture, 2, root());
}

}  // namespace
