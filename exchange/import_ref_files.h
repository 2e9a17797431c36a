#pragma once
// Files a drawing being read refers to (external references, images), looked
// for beside the file being read and beside the top-level import's file.
#include <string>

// Finds the file of a reference: its name and extension in the folder of the
// current import file, then in that of the top-level import file; else the
// name resolved against the current import file's folder (a drive stays, a
// leading separator takes that folder's drive). 1 when the file exists.
int rdwg_find_ref_file(const std::string& name, std::string& path);
// Finds a file beside the current import file: a name with a drive when it
// exists, else its name and extension in the current import file's folder.
int rdwg_find_file_beside(const std::string& name, std::string& path);
