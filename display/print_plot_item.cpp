#include "display/print_plot_item.h"

#include "console/output_areas.h"
#include "display/regeneration.h"
#include "display/view_command.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "graphics/device_output.h"
#include "links/drawing_name_slots.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_view.h"

namespace {
constexpr int kOutputPassItem = 12;
constexpr int kPrinterChosen = -2;
constexpr int kHideToolbox = 11;
// Slot 5 of the drawing names: kept (1) and put back (2) around the print.
constexpr int kKeepName = 41, kRestoreName = 42;
}  // namespace

void Print_Plot_Item(int sub) {
  Keep_Drawing_Name(kKeepName);
  toolbox_hiding_mode(kHideToolbox);
  Choose_Output_Device(sub);
  toolbox_hiding_mode(-kHideToolbox);
  Keep_Drawing_Name(kRestoreName);
}

void Print_On_Windows_Printer() {
  Print_Session.defaultPrinterRun = 1;
  int status = 0;
  Printer_Setup(status);
  if (status != kPrinterChosen) return;
  yv::display_group::outputPendingWord() = 1;
  int item = kOutputPassItem, pass = 1;
  Display_Command_Group(item, pass);
  yv::display_group::outputPendingWord() = 0;
  // The pass cleared the drawing area before its picture went to the
  // printer: the screen gets its own picture again.
  Redraw_All_Views();
  // A page that was never begun (nothing drawn) leaves no printer state.
  if (Print_View_Common.printPrepared != 0) {
    int zero = 0;
    Print_End(zero);
  }
}
