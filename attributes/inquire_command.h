#pragma once
// The Inquire command group behind the Inquire menu, and the help contents
// of the Help menu, which the same group dispatches (group 99).

// Begins the command and runs the enquiry of the group and item.
void Inquire_Command(int& group, int& item);
// Opens the help contents: "YV9_HELP.exe" in the work folder.
void Start_Help_Contents(int mode);

namespace yv {
// Whether the group's enquiry is part of the program.
bool inquireCommandBuilt(int group);
}  // namespace yv
