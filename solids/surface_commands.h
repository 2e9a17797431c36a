#pragma once
// The surface command group: the Surface menu's commands by item and mode.

namespace yv::surface_group {
inline constexpr int kDelete = 3;
}  // namespace yv::surface_group

void Surface_Command(int& item, int& mode);
// Whether the group's command of an item is built.
bool Surface_Command_Built(int item);
