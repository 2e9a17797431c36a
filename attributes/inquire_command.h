#pragma once
// The Inquire command group behind the Inquire menu, and the help contents
// of the Help menu, which the same group dispatches (group 99).
#include <string>

// Begins the command and runs the enquiry of the group and item.
void Inquire_Command(int& group, int& item);
// Opens the help contents: "YV9_HELP.exe" in the work folder.
void Start_Help_Contents(int mode);

namespace yv {
// Whether the enquiry of the group's item is part of the program.
bool inquireCommandBuilt(int group, int item);
// The name of the routine that answers the group's item.
std::string inquireEnquiryName(int group, int item);
}  // namespace yv
