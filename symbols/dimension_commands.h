#pragma once
// The dimension command group: the Dimension menu's commands by item and mode.

namespace yv::dimension_group {
inline constexpr int kDelete = 3;
}  // namespace yv::dimension_group

void Dimension_Command(int& item, int& mode);
// Whether the group's command of an item is built.
bool Dimension_Command_Built(int item);
