#pragma once
// Names of work files: a file name made the user's own by the login name in
// its last characters, placed in the work folder.
#include <string>

// name (256 characters, blank-padded): the login name (trailing blanks
// dropped) replaces the last characters of the name before its extension
// (".TMP" when it has none); a leading "%" or "%%" stays in front, followed
// by the work folder unless the name holds it there already.
void Work_File_Name(std::string& name);
// The same with the workstation code of the start-up in place of the login
// name.
void Work_File_Name_Alternate(std::string& name);
// Text slot 1 made a work-file name by Work_File_Name_Alternate.
void Work_File_Name_Slot();
