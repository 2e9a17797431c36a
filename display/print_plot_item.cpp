#include "display/print_plot_item.h"

#include "base/pending.h"
#include "base/pending_calls.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "console/output_areas.h"
#include "display/regeneration.h"
#include "graphics/axes_icon.h"
#include "graphics/view_window.h"
#include "gui/command_path.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_view.h"

namespace {
constexpr int kOutputPassItem = 12;
constexpr int kPrinterChosen = -2;
}  // namespace

void Print_Plot_Item(int sub) {
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  if (option != yv::plot_item::kWindowsPrinter) {
    // The pen plotter and the plot questions belong to the plot command.
    YV_PENDING();
    yv::notePendingCall("View_Command", {kOutputPassItem, sub});
    return;
  }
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
  int icon = 1;
  Draw_Axes_Icon(icon);
  Compute_View_Window();
  Select_Output_Area(1);
  Regenerate_Display(0);
  // A page that was never begun (nothing drawn) leaves no printer state.
  if (Print_View_Common.printPrepared != 0) {
    int zero = 0;
    Print_End(zero);
  }
}
