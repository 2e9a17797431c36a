// Edit > Cut: every line, circle and arc the outline of a drawn box or
// fence crosses is split there, so that the parts inside and outside are
// entities of their own; the whole cut is one undo step.
#include "shell/cut_command.h"

#include <vector>

#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "display/window_select.h"
#include "graphics/redraw_timing.h"
#include "shell/cut_outline.h"

namespace {
constexpr int kCutMessage = 1069;
constexpr int kBoxOrFence = 1, kSelected = 1, kAnyKind = 0;
constexpr int kUsedFence = 1;  // the outline's vertex count once it has cut
}  // namespace

void Cut_Command() {
  Window_Message(kCutMessage);
  const int layer = Current_Layer();
  Journal_Step(0);
  int status = 0, listMade = 0;
  Window_Select(status, kBoxOrFence, listMade, kAnyKind);
  if (status == kSelected) {
    const std::vector<double> outline = yv::cut::fenceOutline();
    // The outline drawn while it was given is taken off the screen before
    // the pieces are drawn, so that none of them is drawn over it.
    if (Selection_State.fenceShown != 0) Draw_Selection_Fence();
    yv::cut::cutLines(outline);
    yv::cut::cutCircles(outline);
    // The outline has done its work: it is not offered again.
    Selection_State.fenceCount = kUsedFence;
    // What the erased lines and circles took from the entities crossing
    // them is drawn again.
    if (redraw_is_fast() != 0) Redraw_Picture();
  }
  int active = 1;
  End_Highlight(active);
  if (Selection_State.fenceShown != 0) Draw_Selection_Fence();
  Set_Current_Layer(layer);
}
