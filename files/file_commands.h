#pragma once
// The file command group.

// Runs file command item in the given mode (-11, 12: the automatic backup).
void File_Command_Group(int item, int mode, int& status);

// The file command dispatcher by group, item and sub-item (or mode): group 1
// item 1 opens or imports (the kind from the menu preset; its file-name
// prompt takes the command-line file); a group of 99 or more takes the file
// in text slot 1.
void File_Command_Group(int& group, int& item, int& subItem);
// Whether the dispatcher's item and sub-item reach a built command.
bool File_Command_Group_Built(int item, int subItem);

namespace yv {
// What the file command dispatcher was last asked (group, item, sub-item) and
// how often, until the dispatcher is built.
struct FileCommandCall {
  int group = 0, item = 0, subItem = 0;
  int calls = 0;
};
FileCommandCall& lastFileCommand();
}  // namespace yv
