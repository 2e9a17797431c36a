#pragma once
// Program files named at start-up, and (built in its own file) the journal's
// work file.
#include <string>

// A .VQU or .VOR file names a KIRN program under [Program] Program: the
// program runs only when the user agrees and only when it is a plain name
// found in the program folders; another name is refused with a message.
void Run_Program_File(const std::string& name);
