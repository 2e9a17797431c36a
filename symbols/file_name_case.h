#pragma once
// Case of file names in typed answers.
#include <string>

// Upper-cases a-z in the file-name part of the first length characters of a
// blank-padded path: after its last "/" or ":", or from its first non-blank
// character when it has neither (backslash paths).
void Upcase_File_Name(std::string& text, int length);
