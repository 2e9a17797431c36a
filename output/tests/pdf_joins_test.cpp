// Joining PDF files with a stand-in converter: the statuses of a join and
// of an include as tables, the join list with its 101st name, and a PDF
// printed on a queue through a stand-in lp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"

namespace pdftest {
namespace {

using PdfJoin = PdfPrint;

TEST_F(PdfJoin, TheStatusesOfAJoinOfTwoFiles) {
  struct Case {
    const char* what;
    std::string out, in1, in2;
    bool converter;
    int failingRun;
    int status;
    std::string joined;  // what the output holds afterwards
  };
  const std::string out = file("out.pdf"), a = file("a.pdf"), b = file("b.pdf");
  const Case cases[] = {
      {"both files", out, a, b, true, 0, 0, "AB"},
      {"the output cannot be written", file("none/out.pdf"), a, b, true, 0, 1, ""},
      {"the first file is missing", out, file("x.pdf"), b, true, 0, 2, "old"},
      {"the second file is missing", out, a, file("x.pdf"), true, 0, 3, "old"},
      {"only the first file given", out, a, "", true, 0, 3, "old"},
      {"only the second file given", out, "", b, true, 0, 2, "old"},
      {"no converter", out, a, b, false, 0, 4, "old"},
      {"the converter fails: the output as it was", out, a, b, true, 1, 5, "old"},
      {"the output is one of the inputs", a, a, b, true, 0, 0, "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh for each case, because a join may replace the output, and in the last case
    // that is a.pdf itself.
    write(a, "A");
    write(b, "B");
    write(out, "old");
    // The program, its record of arguments and its failure mark all outlive a case in the folder.
    // Left there, they would give "no converter" a converter, or make a later run fail.
    fs::remove(programs_->folder() + "/gs");
    fs::remove(programs_->folder() + "/gs.args");
    fs::remove(programs_->folder() + "/gs.failat");
    if (c.converter) addConverter();
    if (c.failingRun != 0) failConverterRun(c.failingRun);
    int status = -1;
    merge_to_pdf(c.out, c.in1, c.in2, status);
    EXPECT_EQ(status, c.status);
    // An empty text means there is no output to read, as for the folder that does not exist.
    if (!c.joined.empty()) { EXPECT_EQ(readAll(c.out), c.joined); }
    // Statuses 1 to 4 are decided before the converter is started; 5 is known only after a run.
    if (c.status >= 1 && c.status <= 4) { EXPECT_TRUE(converterRuns().empty()); }
  }
}

TEST_F(PdfJoin, TheJoinListJoinsItsFilesInOrder) {
  addConverter();
  // Each file holds its own name, so the joined text spells out the order. The list is 3, 1, 2 to
  // tell the order of adding from a sorted one.
  for (const char* name : {"1.pdf", "2.pdf", "3.pdf"}) write(file(name), name);
  for (const char* name : {"3.pdf", "1.pdf", "2.pdf"}) add_merge_input(file(name));
  int status = -1;
  merge_to_pdf(file("out.pdf"), "", "", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readAll(file("out.pdf")), "3.pdf1.pdf2.pdf");
  add_merge_input(file("gone.pdf"));
  merge_to_pdf(file("out.pdf"), "", "", status);
  EXPECT_EQ(status, 6) << "a listed file that does not exist";
  // A missing name in the list leaves the earlier output as it was.
  EXPECT_EQ(readAll(file("out.pdf")), "3.pdf1.pdf2.pdf");
}

TEST_F(PdfJoin, AnEmptyNameEmptiesTheListAndAnEmptyListJoinsNothing) {
  addConverter();
  add_merge_input(file("a.pdf"));
  add_merge_input("");
  EXPECT_TRUE(Print_Job_State.joinList.empty());
  int status = -1;
  merge_to_pdf(file("out.pdf"), "", "", status);
  EXPECT_EQ(status, 0);
  // An empty list is no error: the converter still runs once, with its five fixed arguments and no
  // input after them.
  ASSERT_EQ(converterRuns().size(), 1u);
  EXPECT_EQ(converterRuns()[0].size(), 5u) << "no input files";
}

TEST_F(PdfJoin, TheHundredAndFirstNameIsRefusedWithAMessage) {
  // Names 0 to 99 fill the list without a message. The next one brings up the box and is dropped,
  // so "name99" stays last.
  for (int i = 0; i < 100; ++i) add_merge_input("name" + std::to_string(i));
  EXPECT_TRUE(boxes().empty());
  add_merge_input("one too many");
  ASSERT_EQ(Print_Job_State.joinList.size(), 100u);
  EXPECT_EQ(Print_Job_State.joinList.back(), "name99");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "The join list already holds 100 names: \"one too many\" was not added.");
  // The variant with a length takes text padded with blanks: 10 characters of name and 590 blanks
  // must end up as the 10 characters alone.
  std::string padded = "padded.pdf";
  padded.resize(600, ' ');
  // The list is still full here, so it has to be emptied first or the padded name would be refused
  // too.
  add_merge_input("");
  add_merge_input_f(padded.c_str(), static_cast<int>(padded.size()));
  EXPECT_EQ(Print_Job_State.joinList, std::vector<std::string>{"padded.pdf"});
}

using PdfInclude = PdfPrint;

// The checks come in the order of the statuses, from 1 to 5, and 6 is a failed join. A missing
// converter gives 5 even though the PDF has no pages yet. The including flag ends at 1 in the
// cases with a status other than 0, and at 0 in the two that succeed.
TEST_F(PdfInclude, TheStatusesOfAnInclude) {
  struct Case {
    const char* what;
    int multiPage, printToPdf;
    std::string pdfName, include;
    bool converter, hadPages;
    int failingRun;
    int status;
    std::string pdf;  // what the PDF holds afterwards
    int including;
  };
  const std::string pdf = file("out.pdf"), fixture = file("fixture.pdf");
  const Case cases[] = {
      {"no multi-page printing", 0, 1, pdf, fixture, true, false, 0, 1, "", 1},
      {"no print to PDF", 1, 0, pdf, fixture, true, false, 0, 2, "", 1},
      {"no PDF name", 1, 1, "", fixture, true, false, 0, 3, "", 1},
      {"no file to include", 1, 1, pdf, file("x.pdf"), true, false, 0, 4, "", 1},
      {"no converter", 1, 1, pdf, fixture, false, false, 0, 5, "", 1},
      {"before any page: copied unchanged", 1, 1, pdf, fixture, true, false, 0, 0, "F", 0},
      {"after pages: joined", 1, 1, pdf, fixture, true, true, 0, 0, "[old]F", 0},
      {"the join fails: the PDF keeps its pages", 1, 1, pdf, fixture, true, true, 1, 6, "[old]", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful include sets pdfHasPages, so without a new record the next case would start as
    // if pages had been printed.
    Print_Job_State = Print_Job_State_Record{};
    write(fixture, "F");
    fs::remove(pdf);
    fs::remove(programs_->folder() + "/gs");
    fs::remove(programs_->folder() + "/gs.args");
    fs::remove(programs_->folder() + "/gs.failat");
    if (c.converter) addConverter();
    if (c.failingRun != 0) failConverterRun(c.failingRun);
    Print_Job_State_Record& s = Print_Job_State;
    s.multiPage = c.multiPage;
    s.printToPdf = c.printToPdf;
    s.savePdfFile = c.pdfName;
    // Earlier pages need both the file and the flag: the file holds what is to be kept, and the
    // flag tells the include to join instead of copying.
    if (c.hadPages) {
      write(pdf, "[old]");
      s.pdfHasPages = 1;
    }
    int status = -1;
    include_pdf_file(c.include, status);
    EXPECT_EQ(status, c.status);
    if (!c.pdf.empty()) { EXPECT_EQ(readAll(pdf), c.pdf); }
    EXPECT_EQ(s.including, c.including);
    if (c.status == 0) { EXPECT_EQ(s.pdfHasPages, 1); }
    // The fixture is an input only, even where its contents become the whole PDF.
    EXPECT_EQ(readAll(fixture), "F") << "the included file stays as it was";
  }
}

TEST_F(PdfInclude, IncludedPagesComeBeforeThePagesPrintedAfterThem) {
  addConverter();
  write(file("fixture.pdf"), "F");
  const std::string pdf = file("out.pdf");
  startPdf(pdf);
  Print_Job_State.multiPage = 1;
  int status = -1;
  include_pdf_file(file("fixture.pdf"), status);
  ASSERT_EQ(status, 0);
  captured({"page"});
  Print_Job_State.multiPage = 0;
  print_finish_pdf();
  EXPECT_EQ(readAll(pdf), "Fpdf(page)");
}

using PdfQueuePrint = PdfPrint;

TEST_F(PdfQueuePrint, APdfGoesToTheServicesClientAsItIs) {
  programs_->add("lp");
  write(file("page.pdf"), "%PDF");
  Print_Job_State.printerName = "PDF file";
  EXPECT_EQ(print_pdf_file(file("page.pdf")), 1);
  const auto runs = programs_->runs("lp");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"-t", "Yorvane", file("page.pdf")}))
      << "a file printer is current: the service's default queue";
  EXPECT_EQ(print_pdf_file(file("missing.pdf")), 0);
  EXPECT_EQ(programs_->runs("lp").size(), 1u) << "nothing is sent for a missing file";
}

// The whole road without a PDF name from the user: the captured page is converted to temppdf0.pdf,
// handed to lp as its last argument and then deleted. The flag drops back to 0, so the next print
// is an ordinary one.
TEST_F(PdfQueuePrint, PrintViaPdfPrintsTheTemporaryPdfAndDeletesIt) {
  addConverter();
  programs_->add("lp");
  int status = -1;
  set_print_via_pdf(status);
  ASSERT_EQ(status, 0);
  captured({"page"});
  print_finish_pdf();
  const auto runs = programs_->runs("lp");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].back(), work("temppdf0.pdf"));
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  EXPECT_EQ(Print_Job_State.printViaPdf, 0);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(PdfQueuePrint, ATemporaryPdfTheServiceRefusesIsReported) {
  addConverter();
  // This lp does nothing but fail. It is written as a plain file and has to be made executable
  // before it can be started.
  write(programs_->folder() + "/lp", "#!/bin/sh\nexit 1\n");
  fs::permissions(programs_->folder() + "/lp", fs::perms::owner_all);
  int status = -1;
  set_print_via_pdf(status);
  captured({"page"});
  print_finish_pdf();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "Printing was not successful because the temporary PDF could not be printed.");
  EXPECT_EQ(boxes()[0].caption, "Printing Temporary PDF");
  // The temporary PDF and the work files go away after a refusal just as after a success.
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
}

}  // namespace
}  // namespace pdftest

namespace pdftest {
namespace {

using PdfPrintCommand = PdfPrint;

// With print to PDF off, askBefore is returned as it came. With it on, the answer is worked out
// anew: yes for a plain Print, or when another printer is current at the start; no inside a
// running sequence, whose printer is already set up. The row "a new sequence, the PDF printer
// current" shows a yes from before turned into a no.
TEST_F(PdfPrintCommand, WhenThePrinterSetUpIsAskedAgain) {
  struct Case {
    const char* what;
    int printToPdf, multiPage, multiPageNew, sameSetup;
    const char* printer;
    bool askBefore, ask;
  };
  const Case cases[] = {
      {"no print to PDF: as before", 0, 0, 0, 1, "Office", false, false},
      {"print to PDF, the PDF printer current", 1, 0, 0, 1, "PDF file", false, false},
      {"print to PDF, another printer current", 1, 0, 0, 1, "Office", false, true},
      {"inside a sequence, the PDF printer current", 1, 1, 0, 1, "PDF file", false, false},
      {"inside a sequence, another printer current", 1, 1, 0, 1, "Office", false, false},
      {"a new sequence, the PDF printer current", 1, 1, 1, 1, "PDF file", true, false},
      {"a new sequence, another printer current", 1, 1, 1, 1, "Office", true, true},
      {"Print rather than Print (Same Setup)", 1, 0, 0, 0, "PDF file", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Print_Job_State_Record& s = Print_Job_State;
    s.printToPdf = c.printToPdf;
    s.multiPage = c.multiPage;
    s.multiPageNew = c.multiPageNew;
    s.printerName = c.printer;
    EXPECT_EQ(pdf_ask_setup(c.askBefore, c.sameSetup), c.ask);
  }
}

// A memo is taken before the PDF printer becomes current and given back after the run. Whether it
// has any effect depends both on what it holds and on printToPdf at the moment of giving back.
TEST_F(PdfPrintCommand, ThePrinterBeforeASequenceIsCurrentAgainAfterEachRun) {
  Print_Job_State_Record& s = Print_Job_State;
  s.printerName = "Office";
  s.printerOpen = 1;
  const Pdf_Printer_Memo outside = pdf_remember_printer();
  s.printerName = "PDF file";
  pdf_restore_printer(outside);
  EXPECT_EQ(s.printerName, "PDF file") << "print to PDF was off: nothing remembered";

  s.printToPdf = 1;
  s.printerName = "Office";
  const Pdf_Printer_Memo inside = pdf_remember_printer();
  s.printerName = "PDF file";
  // Both fields are changed after the memo was taken, so the checks show that the name and the
  // open state come back together.
  s.printerOpen = 2;
  pdf_restore_printer(inside);
  EXPECT_EQ(s.printerName, "Office") << "the sequence stays open";
  EXPECT_EQ(s.printerOpen, 1);

  // An empty name is not put back: it would leave the job without a printer.
  s.printerName = "";
  const Pdf_Printer_Memo none = pdf_remember_printer();
  s.printerName = "PDF file";
  pdf_restore_printer(none);
  EXPECT_EQ(s.printerName, "PDF file") << "no printer was chosen before: the PDF printer stays";

  // The memo is the one that brought "Office" back above; now that print to PDF is off, it changes
  // nothing.
  s.printToPdf = 0;
  pdf_restore_printer(inside);
  EXPECT_EQ(s.printerName, "PDF file") << "a finished print to PDF leaves the PDF printer current";
}

}  // namespace
}  // namespace pdftest
