// A paper change inside a multi-page PDF sequence: the document so far is
// ended in its work file and the next page starts the next one, so that
// each paper size is converted, with its pages turned, on its own.
#include "graphics/printer_device.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"

int paper_size_changed() {
  const Print_Job_State_Record& s = Print_Job_State;
  const bool documentOpen = s.multiPage != 0 && s.multiPageFirst == 0 && s.printerDc != 0;
  const bool capturing = s.printToPdf != 0 && !s.savePdfFile.empty();
  return documentOpen && capturing && s.paperSizeNow != s.paperSizeBefore ? 1 : 0;
}

void split_pdf_on_paper_change() {
  if (paper_size_changed() == 0) return;
  Print_Job_State_Record& s = Print_Job_State;
  yv::printer::endDoc(s.printerDc);
  yv::printer::deleteDc(s.printerDc);
  s.printerDc = 0;
  s.dcAcquired = 0;
  // The next page makes a new context and starts a new document in the
  // next work file.
  s.multiPageFirst = 1;
  ++s.psCount;
}
