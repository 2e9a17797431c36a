#pragma once
// Asking for the name of a symbol file.
#include <string>

// The name chosen (256 characters, blank-padded) and its used length;
// mode 1 only prompts for it. status non-zero when the user cancelled.
void Choose_Symbol_File_Name(int mode, std::string& name, int& length, int& status);
