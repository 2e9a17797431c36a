#pragma once
// Surface > Options: the list of further plane tools.

namespace yv::plane_creation {
inline constexpr int kFirstOption = 3007, kTitle = 2188;
inline constexpr int kShortList = 11, kLongList = 16;
// Entries 1 to 5: intersection lines, splitting and imprinting.
inline constexpr int kTwoSelectionLines = 1, kImprint = 5;
inline constexpr int kNoOperation = 6, kTexture = 10, kHatchAngle = 11;
inline constexpr int kCornerStrip = 7, kRoof = 15;
// The lifts, unfolding, the three marker entries and sheeting.
inline constexpr int kLifts = 8, kUnfold = 9, kHitPoints = 12, kAttachPoints = 14, kSheeting = 16;
}  // namespace yv::plane_creation

// status out: the option list's status (3 or more: cancelled).
void Plane_Creation_List(int& status);
// Whether the list's entry runs a built tool.
bool Plane_Creation_Entry_Built(int entry);
