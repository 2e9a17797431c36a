#pragma once
// Taking over the settings block of a drawing being merged: its limits, its
// unit, its drawing scale and its grid.

namespace yv::loaded {
inline constexpr int kUnitPrompt = 326;
inline constexpr int kWindowMessage = 1243, kScaleMessage = 678, kScaleQuestion = 841,
                     kGridMessage = 1242;
inline constexpr double kNoFactor = 1e-20;
inline constexpr int kReferenceLoad = -98;  // record flag of a reference symbol's drawing
}  // namespace yv::loaded

// factor = the unit table's factor of unit over that of current (1.0 when
// equal; a unit outside 1-5 counts as 1). A differing unit's name is
// appended to the prompt text.
void Unit_Conversion_Factor(int unit, int current, double& factor);
// Takes over the settings block held in Drawing_Settings. factor out: the
// unit factor, 0 when the user cancelled the scale question. skip 1 leaves
// the display factor alone.
void Apply_Loaded_Settings(int mode, double& factor, int recordFlag, int skip);

namespace yv {
// The drawing had no points and no lines before this merge (set by the
// merge before Apply_Loaded_Settings runs).
void setMergeIntoEmpty(bool empty);
}  // namespace yv
