#include "display/print_plot_item.h"

#include "attributes/print_viewport.h"
#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "display/regeneration.h"
#include "display/slide_options.h"
#include "display/view_command.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "files/print_layout.h"
#include "graphics/device_output.h"
#include "links/drawing_name_slots.h"
#include "links/slide_show_settings.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_settings_show.h"
#include "output/print_view.h"

namespace {
constexpr int kOutputPassItem = 12;
constexpr int kPrinterChosen = -2;
constexpr int kHideToolbox = 11;
// Slot 5 of the drawing names: kept (1) and put back (2) around the print.
constexpr int kKeepName = 41, kRestoreName = 42;
}  // namespace

namespace {
// The second list's setting words the slide-show options may change for
// this print only.
struct Kept_Second_List {
  int words[yv::second_list::kKeptWords];
};
Kept_Second_List keepSecondList() {
  Kept_Second_List k{};
  for (int i = 0; i < yv::second_list::kKeptWords; ++i) k.words[i] = Slide_Second_List.words[i];
  return k;
}
void restoreSecondList(const Kept_Second_List& k) {
  Slide_Second_List_Record& s = Slide_Second_List;
  for (int i = 0; i < yv::second_list::kKeptWords; ++i) s.words[i] = k.words[i];
  s.activeWord = 0;
  s.runWord = 0;
}
}  // namespace

void Print_Plot_Item(int sub) {
  // Nothing to choose for an empty drawing outside a print layout: the
  // stored print settings print it as they are.
  if (sub == 1 && Is_Drawing_Empty() != 0 && Print_Layout_Active() == 0) {
    Show_Print_Settings(1);
    return;
  }
  Keep_Drawing_Name(kKeepName);
  toolbox_hiding_mode(kHideToolbox);
  const Kept_Second_List kept = keepSecondList();
  Link_Slide_Options();
  int cancelled = 0;
  Choose_Print_Viewport(cancelled);
  if (cancelled == 0) Choose_Output_Device(sub);
  toolbox_hiding_mode(-kHideToolbox);
  Keep_Drawing_Name(kRestoreName);
  restoreSecondList(kept);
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
