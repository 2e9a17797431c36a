/*
 * Keeps the last picture's shaded mark and reaches the drawing's word for a waiting output job,
 * which the pending check tests; the zoom helper works on another word of the same counts block.
 */
#include "files/display_group_state.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "display/menu_view_commands.h"
#include "graphics/device_output.h"
#include "graphics/kernel_aliases.h"
#include "links/hot_link_mode.h"
#include "output/print_view.h"

YV_ENGINE_RECORD(Last_Picture_Shaded_Record, Last_Picture_Shaded);

int& yv::display_group::outputPendingWord() {
  return Drawing_Counts.stateWord(yv::counts::kStatePrintPlot);
}

void Redraw_Zoom_Extents() {
  constexpr int kZoomToExtents = -1, kRedrawAfter = 0;
  int& modelWindow = Drawing_Counts.w[yv::counts::kModelWindowOn];
  // Saved by value, because modelWindow refers to the word that is cleared for the zoom.
  const int savedWindow = modelWindow;
  modelWindow = 0;
  Redraw_Link_State.redrawGuard = 0;
  flushg();
  int code = kZoomToExtents, flag = kRedrawAfter;
  Zoom_Command(code, flag);
  modelWindow = savedWindow;
  flushg();
}

void Check_Output_Pending(int& stop) {
  if (yv::display_group::outputPendingWord() != 0) {
    stop = 0;
    // A prepared print passes the check without switching fast drawing on.
    if (Print_View_Common.printPrepared == 0) Set_Fast_Draw(1);  // a pen plot
    return;
  }
  stop = 1;
  Prompt_Message(yv::display_group::kNoJobMessage);
}
