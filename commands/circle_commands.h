#pragma once
// The circle command group: the Circle menu's commands by item and mode.

namespace yv::circle_group {
inline constexpr int kDelete = 3;
}  // namespace yv::circle_group

void Circle_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Circle_Command_Group_Built(int item);
