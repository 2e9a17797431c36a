#pragma once
// The file command group.

// Runs file command item in the given mode (-11, 12: the automatic backup).
void File_Command_Group(int item, int mode, int& status);
