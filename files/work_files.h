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

// Reads a coordinate file back into the drawing: mode 0 HIDELINE.XYZ (with
// the usual questions), another mode the named file without questions. Its
// blocks of points, planes and lines are added; a line that does not read
// ends the read with messages 101 and 615 and the line, keeping what was
// read before it. err 1 when the file did not open or a line did not read.
void Read_Hidden_Line_File(int mode, std::string& name, int& err);
