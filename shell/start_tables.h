#pragma once
// The tables RDDEF2 fills at start-up, one reader each.

namespace yv::start {
// The variables: PI and DTR, then the pairs of VARIABLE.YVA.
void readVariableFile();
// The six kinds of file lists from their list files; true when a problem
// was put in the message window.
bool readFileLists();
}  // namespace yv::start
