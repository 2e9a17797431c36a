#pragma once
// The symbol files of the drawing by number, and making one current.
#include <string>

// The file name (256 characters, blank-padded) of symbol file n; blank when
// there is none.
void Symbol_File_Name(int n, std::string& name);

// Makes the named symbol file (256 characters) current. Mode 0 or below:
// nothing is read when the name is the current file's; mode 0 and above also
// registers the name in the symbol-file table. status 0 done, 1 the file
// cannot be found or read; number: the font number (0 when not registered
// here).
void Load_Symbol_File(const std::string& name, int mode, int& status, int& number);
