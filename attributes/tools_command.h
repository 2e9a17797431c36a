#pragma once
// The tools and settings command group behind the Options and Set menus.

// Begins the command, runs the item of the group and ends the command.
void Tools_Command(int& code, int& argument);

namespace yv {
// Whether the item of the group is part of the program.
bool toolsCommandBuilt(int group, int item);
}  // namespace yv
