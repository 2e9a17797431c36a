#pragma once
// Case of file names in typed answers.
#include <string>

// Upper-cases a-z in the file-name part of a path (after its last "/" or
// ":") over the first length characters.
void Upcase_File_Name(std::string& text, int length);
