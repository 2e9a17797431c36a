// Print to PDF with a stand-in converter that records its argument vectors:
// the requests, the work files of a sequence, their conversions and the
// order of the joins, a converter that fails at each step, and the work
// files deleted at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/pdf_converter.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"

namespace pdftest {
namespace {

using Args = std::vector<std::string>;

Args convertArgs(const std::string& out, const std::string& in) {
  return {"-dAutoRotatePages=/All", "-dBATCH", "-dNOPAUSE", "-sDEVICE#pdfwrite",
          "-sOutputFile=" + out,    in};
}
Args joinArgs(const std::string& out, const std::string& a, const std::string& b) {
  return {"-dAutoRotatePages=/None",
          "-dBATCH",
          "-dNOPAUSE",
          "-sDEVICE#pdfwrite",
          "-sOutputFile=" + out,
          a,
          b};
}

using PdfRequest = PdfPrint;

// addConverter is not called, so the converter lookup fails. The old text must survive, which
// means that the lookup comes before the file is opened for writing.
TEST_F(PdfRequest, ARequestRefusedForTheConverterLeavesTheFileAlone) {
  write(file("kept.pdf"), "old pages");
  int status = -1;
  set_save_pdf_file(file("kept.pdf"), status);
  EXPECT_EQ(status, 3) << "no converter on PATH";
  EXPECT_EQ(readAll(file("kept.pdf")), "old pages");
  EXPECT_EQ(Print_Job_State.printToPdf, 0);
}

// The accepted cases must clear what an earlier job left behind, so the counters start with
// leftovers here.
TEST_F(PdfRequest, StatusesAndTheStateOfAnAcceptedRequest) {
  addConverter();
  struct Case {
    const char* what;
    std::string path;
    int status, printToPdf;
  };
  const Case cases[] = {
      {"a file that cannot be made", file("no/such/folder/out.pdf"), 1, 0},
      {"a new file", file("new.pdf"), 0, 1},
      {"no name: nothing is captured", "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record for each case keeps the printToPdf of one accepted request from showing in
    // the next case. The 5 and the 1 set after it can only become 0 through the request itself.
    Print_Job_State = Print_Job_State_Record{};
    Print_Job_State.psCount = 5;
    Print_Job_State.printViaPdf = 1;
    int status = -1;
    set_save_pdf_file(c.path, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Print_Job_State.printToPdf, c.printToPdf);
    // A refused request is held to its status and printToPdf only; the fields below are checked
    // for accepted ones.
    if (c.status != 0) continue;
    EXPECT_EQ(Print_Job_State.savePdfFile, c.path);
    EXPECT_EQ(Print_Job_State.psCount, 0);
    EXPECT_EQ(Print_Job_State.printViaPdf, 0);
  }
}

TEST_F(PdfRequest, AnAcceptedRequestEmptiesTheFileAndThePaddedFormCutsTheName) {
  addConverter();
  write(file("old.pdf"), "old pages");
  std::string padded = file("old.pdf");
  // The _f form gets a buffer of fixed length with no end mark: the name, then blanks up to 300
  // characters. The trailing blanks must go, or the name kept would not equal the path.
  padded.resize(300, ' ');
  int status = -1;
  set_save_pdf_file_f(padded.c_str(), static_cast<int>(padded.size()), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.savePdfFile, file("old.pdf"));
  EXPECT_EQ(readAll(file("old.pdf")), "");
}

// The converter is present, so only multiPage can stop the two requests. The file's text shows
// that the first one returns before it empties the file.
TEST_F(PdfRequest, NothingChangesWhileMultiPagePrintingIsOn) {
  addConverter();
  Print_Job_State.multiPage = 1;
  write(file("kept.pdf"), "pages");
  int status = 7;
  set_save_pdf_file(file("kept.pdf"), status);
  set_print_via_pdf(status);
  EXPECT_EQ(Print_Job_State.printToPdf, 0);
  EXPECT_EQ(Print_Job_State.printViaPdf, 0);
  EXPECT_EQ(readAll(file("kept.pdf")), "pages");
}

// The work folder's own PDF has number 0, while the joins of a sequence use temppdf1.pdf and
// temppdf2.pdf, so the names do not meet.
TEST_F(PdfRequest, PrintViaPdfMakesTheTemporaryPdfOfTheWorkFolder) {
  addConverter();
  int status = -1;
  set_print_via_pdf(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.printViaPdf, 1);
  EXPECT_EQ(Print_Job_State.savePdfFile, work("temppdf0.pdf"));
}

// The name carries psCount - 1. A count of 0 is first raised to 1, which gives tempps0.ps; a count
// of 3, set by hand as for a third document, gives tempps2.ps.
TEST_F(PdfRequest, EachDocumentOfASequenceIsCapturedInTheNextWorkFile) {
  EXPECT_EQ(pdf_capture_file(), "") << "print to PDF is off";
  addConverter();
  startPdf(file("out.pdf"));
  EXPECT_EQ(pdf_capture_file(), work("tempps0.ps"));
  EXPECT_EQ(Print_Job_State.psCount, 1) << "the first page opens the first work file";
  Print_Job_State.psCount = 3;
  EXPECT_EQ(pdf_capture_file(), work("tempps2.ps"));
}

// The printer is exchanged only while print to PDF is on and only for a file printer; paper and
// orientation pass through unchanged. A queue such as "Office" keeps its name.
TEST_F(PdfRequest, TheCaptureWritesPostScriptOnAFilePrinterAndKeepsAQueue) {
  addConverter();
  yv::printer::Choice choice{"PDF file", "A3", 2};
  EXPECT_EQ(pdf_capture_choice(choice).printer, "PDF file") << "print to PDF is off";
  startPdf(file("out.pdf"));
  const yv::printer::Choice captured = pdf_capture_choice(choice);
  EXPECT_EQ(captured.printer, "PostScript file");
  EXPECT_EQ(captured.paper, "A3");
  EXPECT_EQ(captured.orientation, 2);
  choice.printer = "Office";
  EXPECT_EQ(pdf_capture_choice(choice).printer, "Office");
}

using PdfSequence = PdfPrint;

// Three work files take five runs: the first is converted straight into the PDF, and each later
// one needs a conversion and a join. Before a join the PDF so far is put at temppdf1.pdf without a
// converter run, because the join writes to the PDF's own name and cannot read from it as well.
TEST_F(PdfSequence, EachWorkFileIsConvertedOnItsOwnAndJoinedInOrder) {
  addConverter();
  const std::string pdf = file("out.pdf");
  startPdf(pdf);
  captured({"A4 page", "A3 page", "A4 again"});
  print_finish_pdf();
  EXPECT_EQ(readAll(pdf), "pdf(A4 page)pdf(A3 page)pdf(A4 again)");
  const std::string soFar = work("temppdf1.pdf"), pages = work("temppdf2.pdf");
  const std::vector<Args> expected = {
      convertArgs(pdf, work("tempps0.ps")), convertArgs(pages, work("tempps1.ps")),
      joinArgs(pdf, soFar, pages),          convertArgs(pages, work("tempps2.ps")),
      joinArgs(pdf, soFar, pages),
  };
  EXPECT_EQ(converterRuns(), expected);
  EXPECT_TRUE(boxes().empty());
}

// The old pages are written after startPdf, since an accepted request empties the file. With
// pdfHasPages set, even the first work file is joined behind them instead of being converted over
// them.
TEST_F(PdfSequence, PagesTheFileHeldAlreadyGoFirst) {
  addConverter();
  const std::string pdf = file("out.pdf");
  startPdf(pdf);
  write(pdf, "[included]");
  Print_Job_State.pdfHasPages = 1;
  captured({"page 1", "page 2"});
  print_finish_pdf();
  EXPECT_EQ(readAll(pdf), "[included]pdf(page 1)pdf(page 2)");
}

TEST_F(PdfSequence, ADroppedDocumentLeavesTheOthersInThePdf) {
  addConverter();
  const std::string pdf = file("out.pdf");
  startPdf(pdf);
  captured({"A", "B", "C"});
  // The second document's page was cancelled: its work file was dropped.
  fs::remove(work("tempps1.ps"));
  // psCount is still 3, so the finish meets a gap at number 1. It passes over it without a box and
  // joins C straight behind A.
  print_finish_pdf();
  EXPECT_EQ(readAll(pdf), "pdf(A)pdf(C)");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(PdfSequence, TheEndDeletesTheWorkFilesAndSwitchesPrintToPdfOff) {
  addConverter();
  startPdf(file("out.pdf"));
  captured({"a", "b", "c"});
  print_finish_pdf();
  // Only the work folder is listed; out.pdf lies one level above it and is not counted.
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  const Print_Job_State_Record& s = Print_Job_State;
  EXPECT_EQ(s.printToPdf, 0);
  EXPECT_EQ(s.savePdfFile, "");
  EXPECT_EQ(s.pdfHasPages, 0);
  EXPECT_EQ(s.including, 0);
}

// Without earlier pages the runs are: 1 converts A, 2 converts B, 3 joins, 4 converts C, 5 joins.
// With earlier pages run 1 converts A and run 2 joins it. A failure must bring back the PDF from
// before the work file in hand.
TEST_F(PdfSequence, AFailedStepLeavesThePdfAsItWasBeforeThatWorkFile) {
  addConverter();
  struct Case {
    const char* what;
    int failingRun;
    bool hadPages;
    bool exists;
    std::string pdf;
  };
  const Case cases[] = {
      {"the first conversion, no pages yet", 1, false, false, ""},
      {"the second work file's conversion", 2, false, true, "pdf(A)"},
      {"the second work file's join", 3, false, true, "pdf(A)"},
      {"the third work file's join", 5, false, true, "pdf(A)pdf(B)"},
      {"the first conversion after pages", 1, true, true, "[old]"},
      {"the join after pages", 2, true, true, "[old]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pdf = file("out.pdf");
    // Needed in every round: the finish before it switched print to PDF off, and the request also
    // empties the PDF which that round left.
    startPdf(pdf);
    if (c.hadPages) {
      write(pdf, "[old]");
      Print_Job_State.pdfHasPages = 1;
    }
    fs::remove(programs_->folder() + "/gs.args");
    failConverterRun(c.failingRun);
    boxes().clear();
    captured({"A", "B", "C"});
    print_finish_pdf();
    EXPECT_EQ(fs::exists(pdf), c.exists);
    if (c.exists) { EXPECT_EQ(readAll(pdf), c.pdf); }
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Converting from PS to PDF failed.");
    EXPECT_EQ(boxes()[0].caption, "Print to PDF");
    EXPECT_EQ(converterRuns().size(), static_cast<std::size_t>(c.failingRun))
        << "nothing runs after the failure";
    EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  }
}

TEST_F(PdfSequence, AConverterThatOverrunsItsTimeFails) {
  // Comes first so that the file exists and may be executed; writing new text into it below keeps
  // its permissions.
  addConverter();
  // A converter that hangs, stopped at the printers' delivery time limit.
  write(programs_->folder() + "/gs", "#!/bin/sh\nexec /bin/sleep 30\n");
  // The limit outlives a test, so it is kept and put back before the ASSERT further down, which
  // could leave the function early.
  const int limit = yv::printer::deliveryTimeLimitMillis();
  yv::printer::setDeliveryTimeLimitMillis(1);
  const std::string pdf = file("out.pdf");
  startPdf(pdf);
  captured({"A"});
  print_finish_pdf();
  yv::printer::setDeliveryTimeLimitMillis(limit);
  EXPECT_FALSE(fs::exists(pdf));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Converting from PS to PDF failed.");
}

TEST_F(PdfSequence, WithoutTheConverterTheFinishSaysSoAndStillCleansUp) {
  addConverter();
  startPdf(file("out.pdf"));
  // Removed only after startPdf, because a request without a converter is refused with status 3.
  // Two work files still give a single box.
  fs::remove(programs_->folder() + "/gs");
  captured({"A", "B"});
  print_finish_pdf();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "Print to PDF was not successful because Ghostscript PS to PDF converter was not "
            "found.");
  EXPECT_EQ(boxes()[0].caption, "Print to PDF");
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  EXPECT_EQ(Print_Job_State.printToPdf, 0);
}

// The words reach the converter without a shell, so quotes and blanks stay as they are. Two things
// do change: "%" is doubled in the output name, where Ghostscript would read it as a page number
// format, and an input starting with "-" gets "./" in front so that it is not taken as an option.
TEST_F(PdfSequence, NamesAreSingleArgumentsWhateverTheyHold) {
  const std::vector<std::string> words = yv::pdf::converterArguments(
      yv::pdf::kJoinOptions, "/t/a \"-dNOSAFER\" 100%.pdf", {"/t/in \"x\".pdf", "-dFOO.pdf"});
  const Args expected = {"-dAutoRotatePages=/None",
                         "-dBATCH",
                         "-dNOPAUSE",
                         "-sDEVICE#pdfwrite",
                         "-sOutputFile=/t/a \"-dNOSAFER\" 100%%.pdf",
                         "/t/in \"x\".pdf",
                         "./-dFOO.pdf"};
  EXPECT_EQ(words, expected);
}

TEST_F(PdfSequence, ALongJoinListIsNoLongerCutAtACommandLineLength) {
  addConverter();
  // The empty name adds no argument of its own, as the count at the end shows.
  add_merge_input("");
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    // Names of over 120 characters each make a list of more than 12,000. The numbered contents,
    // "0;1;2;" and so on, show a lost or misplaced input.
    const std::string name = file(std::string(120, 'n') + std::to_string(i) + ".pdf");
    write(name, std::to_string(i) + ";");
    expected += std::to_string(i) + ";";
    add_merge_input(name);
  }
  int status = -1;
  merge_to_pdf(file("joined.pdf"), "", "", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readAll(file("joined.pdf")), expected);
  ASSERT_EQ(converterRuns().size(), 1u);
  // Four options and the output name make 5, followed by the 100 inputs, all in one run.
  EXPECT_EQ(converterRuns()[0].size(), 5u + 100u);
}

}  // namespace
}  // namespace pdftest
