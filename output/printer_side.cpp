/*
 * Keeps two functions installed from outside, both null until then: one is called to print a same
 * set-up page, the other is handed out to callers.
 */
#include "output/printer_side.h"

#include "base/tracing.h"
#include "output/paper_choice.h"
#include "output/print_job.h"
#include "output/print_job_state.h"

namespace {
void (*sameSetupPrint)() = nullptr;
yv::Two_Point_Pick windowPick = nullptr;
}  // namespace

void yv::setSameSetupPrint(void (*print)()) { sameSetupPrint = print; }
void yv::setPrintWindowPick(Two_Point_Pick pick) { windowPick = pick; }
yv::Two_Point_Pick yv::printWindowPick() { return windowPick; }

void print_same_setup_page() {
  if (sameSetupPrint == nullptr) {
    ctracePrintf("print_same_setup_page: no print command\n");
    return;
  }
  sameSetupPrint();
}

// The print dialog: status 0 once a printer is chosen.
void ask_for_printer(int& status) {
  int setup = 0;
  Printer_Setup(setup);
  // Both the result -2 and a printer name are needed; either one alone gives status 1.
  status = setup == -2 && !Print_Job_State.printerName.empty() ? 0 : 1;
}
