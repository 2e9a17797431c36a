#pragma once
// The line command group: the Line menu's commands by item and mode.

namespace yv::line_group {
inline constexpr int kSetTerminator = 12;
// Delete: mode 1 picks, 2 the menu's preset form (stepping or background).
inline constexpr int kDelete = 3, kDeleteByPicking = 1, kDeleteByOption = 2;
// Item 13 mode 3: delete the lines a drawn segment crosses.
inline constexpr int kConstraintsAndFence = 13, kFenceMode = 3;
}  // namespace yv::line_group

void Line_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Line_Command_Built(int item);
