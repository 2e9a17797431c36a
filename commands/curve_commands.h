#pragma once
// The curve command group: the Curve menu's commands by item and mode.

namespace yv::curve_group {
inline constexpr int kDelete = 3;
}  // namespace yv::curve_group

void Curve_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Curve_Command_Group_Built(int item);
