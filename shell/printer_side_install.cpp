/*
 * Gives the printer side its two callbacks, for printing and for picking a window.
 */
#include "shell/printer_side_install.h"

#include "display/window_select.h"
#include "files/print_command.h"
#include "output/printer_side.h"

namespace yv {
namespace {
// The wrapper supplies the flag, as the hook passes no argument.
void printSameSetup() {
  int sameSetup = 1;
  ::print_command(sameSetup);
}
}  // namespace

void installPrinterSideHooks() {
  setSameSetupPrint(printSameSetup);
  setPrintWindowPick(Get_Two_Points);
}

}  // namespace yv
