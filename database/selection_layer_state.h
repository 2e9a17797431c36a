#pragma once
// Layer and pen states that are changed for a while and put back: the
// layers a selection by layers switches, the layers a presentation, a
// linked drawing or the sub-drawing clear leave behind, and the pens a
// selection by pens switches off. Two independent saved copies of the layer
// state: one for the selection, one for the other users.

namespace yv::layer_state {
// Selection_Layer_State: save, then let the user switch layers (-1: the
// list is not drawn first); any other mode restores, 3 also redraws.
inline constexpr int kSaveAndChoose = 1, kSaveAndChooseQuiet = -1;
inline constexpr int kRestoreAndRedraw = 3;
// Save_Restore_Layer_State: save unless a copy is held; drop the copy; any
// other mode restores and drops it.
inline constexpr int kSaveOnce = 1, kDrop = 9;
}  // namespace yv::layer_state

void Selection_Layer_State(int mode);
void Save_Restore_Layer_State(int mode);

namespace yv {
// A selection by pens is about to switch pens off: the pen display flags are
// kept (once per selection) and the pens-changed flag set, so that the
// selection puts them back when it ends.
void saveSelectionPens();
// The end of a selection: with the pens-changed flag set the saved pen
// flags come back and the picture is redrawn. True when they came back.
bool restoreSelectionPens();
// Whether the selection's (0) or the other (1) saved copy is held.
bool layerStateHeld(int copy);
}  // namespace yv
