// The pen plot road: the plot command readies the plotter, the output pass
// draws the whole drawing into it once per strip, and the plot ends once,
// after the last strip.
#include "database/edit_permission.h"
#include "display/print_plot_item.h"
#include "display/view_command.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "output/plot_command.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr int kOutputPassItem = 12;
constexpr int kPlotReady = -1;
constexpr int kPlotFinished = 487;
}  // namespace

void Plot_On_Plotter() {
  int result = 0;
  Plot_Command(result, 0);
  if (result != kPlotReady) return;
  for (int n = 1; n <= Plotter_State.frame_count && Plotter_State.abandoned == 0; ++n) {
    Plot_Strip(n);
    yv::display_group::outputPendingWord() = 1;
    int item = kOutputPassItem, pass = 1;
    Display_Command_Group(item, pass);
    yv::display_group::outputPendingWord() = 0;
  }
  Plot_End();
  // The pass cleared the drawing area: the screen gets its picture again.
  Redraw_All_Views();
  // A plot stopped by its port or its file has said why; it did not finish.
  if (Plotter_State.abandoned == 0) Window_Message(kPlotFinished);
}
