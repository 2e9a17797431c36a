#pragma once
// Program files named at start-up, and (built in its own file) the journal's
// work file.
#include <string>

// A .VQU or .VOR file names a KIRN program under [Program] Program: the
// program runs only when the user agrees and only when it is a plain name
// found in the program folders; another name is refused with a message.
void Run_Program_File(const std::string& name);

// A folder from the directory chooser (mode 1 the sub-folder chooser, other
// modes the alternate-folder one), or the next line of a playing macro, into
// the 224-character folder; err 1 when none was chosen. A chosen folder is
// recorded while a macro is recorded.
void Choose_Folder(int mode, std::string& folder, int& err);
