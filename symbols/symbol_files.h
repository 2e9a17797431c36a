#pragma once
// The symbol files of the drawing by number.
#include <string>

// The file name (256 characters, blank-padded) of symbol file n; blank when
// there is none.
void Symbol_File_Name(int n, std::string& name);
