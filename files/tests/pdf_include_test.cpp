// Including a PDF in a multi-page PDF sequence after pages were captured,
// with a stand-in converter: the pages so far are made into the PDF first,
// the included file joined after them, and the sequence goes on into the
// same PDF.
#include <gtest/gtest.h>

#include <string>

#include "files/multi_page_command.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"

namespace pdftest {
namespace {

// A multi-page sequence into out.pdf with one page captured, and a file
// fixture.pdf to include.
class PdfIncludeInSequence : public PdfPrint {
 protected:
  std::string startWithOnePage() {
    addConverter();
    write(file("fixture.pdf"), "F");
    const std::string pdf = file("out.pdf");
    startPdf(pdf);
    multi_page_program_start(1);
    captured({"page 1"});
    return pdf;
  }
};

TEST_F(PdfIncludeInSequence, CapturedPagesGoFirstAndTheSequenceGoesOn) {
  const std::string pdf = startWithOnePage();
  int status = -1;
  include_pdf_file(file("fixture.pdf"), status);
  ASSERT_EQ(status, 0);
  const Print_Job_State_Record& s = Print_Job_State;
  EXPECT_EQ(readAll(pdf), "pdf(page 1)F");
  EXPECT_EQ(s.multiPage, 1) << "the sequence is started again";
  EXPECT_EQ(s.printToPdf, 1);
  EXPECT_EQ(s.savePdfFile, pdf);
  EXPECT_EQ(s.psCount, 0) << "the next page opens a new first work file";
  EXPECT_EQ(s.pdfHasPages, 1);
  EXPECT_EQ(s.including, 0);
  captured({"page 2"});
  multi_page_program_end();
  EXPECT_EQ(readAll(pdf), "pdf(page 1)Fpdf(page 2)");
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  EXPECT_TRUE(boxes().empty());
}

TEST_F(PdfIncludeInSequence, AFailedJoinPutsThePagesSoFarBack) {
  const std::string pdf = startWithOnePage();
  failConverterRun(2);  // the join after the conversion of the captured page
  int status = -1;
  include_pdf_file(file("fixture.pdf"), status);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(readAll(pdf), "pdf(page 1)");
  EXPECT_EQ(Print_Job_State.multiPage, 1);
  multi_page_program_end();
}

}  // namespace
}  // namespace pdftest
