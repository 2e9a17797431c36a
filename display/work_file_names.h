#pragma once
// Names of work files: a file name made the user's own by the login name in
// its last characters, placed in the work folder.
#include <string>

// name (256 characters, blank-padded): the login name (trailing blanks
// dropped) replaces the last characters of the name before its extension
// (".TMP" when it has none); a leading "%" or "%%" stays in front, followed
// by the work folder unless the name holds it there already.
void Work_File_Name(std::string& name);
