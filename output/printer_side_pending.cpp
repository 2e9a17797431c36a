#include "base/pending.h"
#include "output/paper_choice.h"

// Pending: the printer context and the print command belong to the print
// job, which is not built yet. The device mode stays in the paper state, a
// printer counts as chosen once it has a name, and a page asked for counts
// as printed.
void apply_printer_device_mode() { YV_PENDING(); }
void ask_for_printer(int& status) {
  YV_PENDING();
  status = Print_Paper_State.printerName.empty() ? 1 : 0;
}
void print_same_setup_page() {
  YV_PENDING();
  ++Print_Paper_State.pagesPrinted;
}
