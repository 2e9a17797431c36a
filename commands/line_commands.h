#pragma once
// The line command group: the Line menu's commands by item and mode.

namespace yv::line_group {
inline constexpr int kSetTerminator = 12;
}

void Line_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Line_Command_Built(int item);
