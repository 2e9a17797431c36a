#pragma once
// Deleting entities of one kind by picking: each picked entity vanishes at
// once and is deleted for good when the next is picked or the command ends,
// so the middle button can still bring the last one back.

namespace yv::pick_delete {
inline constexpr int kNonePending = -999;
inline constexpr int kLinePrompt = 423, kStepPrompt = 239, kNothingToRestore = 70;
inline constexpr int kStepThrough = 1;  // the menu's sub-option of the stepping form
}  // namespace yv::pick_delete

// Lines: an argument below 2 picks (0 or below only hides the picks for the
// command's time, deleting nothing); 2 or more takes the menu's preset
// sub-option: 1 steps through every line from the highest number down, other
// values delete every shown line drawn in the background style.
void Delete_Lines_By_Picking(int argument);

namespace yv::fence_delete {
inline constexpr int kPrompt = 1294;
inline constexpr double kParallel = 1.0e-8;
// Both parameters must lie inside (-1e-5, 1 + 1e-5): a touch at an end counts.
inline constexpr double kSlack = 0.00001;
}  // namespace yv::fence_delete

// Line > Delete by a fence segment: the user gives two points, and every
// shown line the segment crosses or touches in the view is deleted; then the
// next segment is asked until the user ends at its first point.
void Delete_Lines_Crossing_Fence();

// Circles and arcs, curves, planes and dimensions: below 2 picks (0 or below
// only hides the picks for the command's time), 2 or more steps through every
// entity of the kind from the highest number down.
void Delete_Circles_By_Picking(int argument);
void Delete_Curves_By_Picking(int argument);
void Delete_Planes_By_Picking(int argument);
void Delete_Dimensions_By_Picking(int argument);
// Symbols and texts: 1 picks among the kinds of the filter (1 symbols, 2
// texts, 3 both, 4 bitmaps); other values step through after a dialog that
// asks which kinds.
void Delete_Symbols_By_Picking(int argument, int kindFilter);
