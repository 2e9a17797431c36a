// The print command's steps for print to PDF: whether the printer set-up is
// asked again, and the printer that was current before a PDF sequence.
#include "output/pdf_print.h"
#include "output/print_job_state.h"

bool pdf_ask_setup(bool ask, int sameSetup) {
  const Print_Job_State_Record& s = Print_Job_State;
  if (s.printToPdf == 0) return ask;
  if (s.multiPage == 0 || s.multiPageNew != 0) ask = true;
  std::string pdfPrinter;
  if (find_cutepdf_printer(pdfPrinter, nullptr) == 0)
    ask = true;
  else if (sameSetup == 1 && s.printerName == pdfPrinter)
    ask = false;
  return ask;
}

Pdf_Printer_Memo pdf_remember_printer() {
  const Print_Job_State_Record& s = Print_Job_State;
  Pdf_Printer_Memo memo;
  memo.kept = s.printToPdf != 0;
  if (memo.kept) {
    memo.name = s.printerName;
    memo.open = s.printerOpen;
  }
  return memo;
}

void pdf_restore_printer(const Pdf_Printer_Memo& memo) {
  Print_Job_State_Record& s = Print_Job_State;
  // Inside a PDF sequence the printer current before it is current again
  // after each run; a finished print to PDF leaves the PDF printer current,
  // and so does a sequence begun before any printer was chosen (else each
  // of its pages would ask for the printer again).
  if (!memo.kept || s.printToPdf == 0 || memo.name.empty()) return;
  s.printerName = memo.name;
  s.printerOpen = memo.open;
}
