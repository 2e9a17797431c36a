// Draw > Drawing: the composed drawing's sheet fitted into the window and
// every placement drawn on it, each with its own pen colours.
#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "attributes/viewport_layouts.h"
#include "database/sub_drawing_table.h"
#include "display/draw_switches.h"
#include "display/drawing_state_saves.h"
#include "files/drawing_list.h"
#include "symbols/symbol_drawing.h"
#include "files/sub_drawing_entry.h"
#include "graphics/axes_icon.h"
#include "graphics/expose.h"
#include "graphics/interrupt_polling.h"
#include "graphics/world_coordinates.h"
#include "output/print_output.h"
#include "output/print_view.h"

namespace {

constexpr int kRefreshMessage = 354, kNothingToRefresh = 142, kDrawingNotEmpty = 123;
constexpr int kReplaceQuestion = 824;
constexpr int kSingleLayout = -1;

bool printing() { return Print_View_Common.printerOutput != 0; }

void resetPrintEntry() {
  Print_View_Common.currentEntry = 0;
  Print_View_Common.pageWord = -1;
}

// Steps 2 and 3: whether there is a drawing list to draw and the user lets
// it replace the drawing.
bool mayRefresh() {
  const int count = Sub_Drawing_Table.count;
  const bool empty = Is_Drawing_Empty() != 0;
  if (!yv::composition::holdsComposition() || count < 1 || (printing() && !empty)) {
    Prompt_Message(kNothingToRefresh);
    return false;
  }
  if (empty) return true;
  Prompt_Message(kDrawingNotEmpty);
  return Ask_Yes_No(kReplaceQuestion, 0) >= 1;
}

void drawEachEntry(const Fitted_View_Record& fit) {
  for (int k = 1; k <= Sub_Drawing_Table.count; ++k) {
    Push_Pen_Colours();
    int status = 0;
    Draw_Sub_Drawing_Entry(k, fit.x0, fit.y0, fit.ux, fit.uy, status);
    Pop_Pen_Colours();
    if (yv::macroWord(yv::kMacroInterruptLatch) != 0 || status != 0) break;
  }
}

}  // namespace

void Refresh_Reference_Symbols() {
  const int fileNameField = Session_Flags.fileNameField;
  Session_Flags.fileNameField = 1;
  resetPrintEntry();
  Window_Message(kRefreshMessage);
  if (mayRefresh()) {
    Drawing_List_State.refreshRunning = 1;
    Select_Viewport_Layout(kSingleLayout);
    int icon = 1;
    Draw_Axes_Icon(icon);
    Fitted_View_Record fit;
    Fit_View_To_Window(fit);
    if (fit.valid != 0) drawEachEntry(fit);
    if (printing()) {
      Print_View_Common.pagePrinting = 0;
      end_print_output();
    }
    if (fit.valid != 0) Set_View_Scale(fit.x0, fit.y0, fit.ux, 1.0);
    Set_Culling_Mode(0, 0, 0);
    // The composed drawing is not in the database, so a repaint could not
    // draw it again: the window's picture is kept for it instead, until the
    // next redraw clears the window.
    if (!printing()) {
      int kept = 0;
      save_screen(kept);
    }
    Drawing_List_State.refreshRunning = 0;
  }
  Session_Flags.fileNameField = fileNameField;
  resetPrintEntry();
}
