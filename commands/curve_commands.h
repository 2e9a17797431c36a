#pragma once
// The curve command group: the Curve menu's commands by item and mode.

namespace yv::curve_group {
inline constexpr int kArcRadius = 1, kAdd = 2, kDelete = 3, kFix = 4, kLineType = 5, kChange = 6,
                     kPen = 7, kUnpack = 8, kMerge = 9, kBreak = 10, kBlank = 11, kTrace = 12,
                     kPoints = 13, kSwap = 14;
}  // namespace yv::curve_group

void Curve_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Curve_Command_Group_Built(int item);
