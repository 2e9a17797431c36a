#include "base/pending.h"
#include "output/paper_choice.h"
#include "output/print_job.h"
#include "output/print_job_state.h"

// Pending: the device mode merged into an open printer context between
// pages, and one page printed with the same set-up from within a page's
// paper set-up, are not joined to the job yet: the device mode stays in the
// paper state, and a page asked for counts as printed.
void apply_printer_device_mode() { YV_PENDING(); }
void print_same_setup_page() {
  YV_PENDING();
  ++Print_Paper_State.pagesPrinted;
}

// The print dialog: status 0 once a printer is chosen.
void ask_for_printer(int& status) {
  int setup = 0;
  Printer_Setup(setup);
  status = setup == -2 && !Print_Job_State.printerName.empty() ? 0 : 1;
}
