#pragma once
// Lists of the files of a type for the file prompts.
#include <string>
#include <vector>

// The files of a type: first the work folder (the alternate folder for a
// type below 1), then, unless the type is negative, the installation folder
// with "*" in front. Names without their extension, 64 characters each,
// none beginning "YV", none twice, at most max; the rest of the max
// entries blank; count the names listed.
void List_Files_By_Type(std::vector<std::string>& names, int& count, int type, int max);
