#pragma once
// Folders of a file's path made before the file is written.
#include <string_view>

// Creates every missing folder of the path (a name in the engine's form,
// blank-padded or not): all that comes before its last separator. Nothing
// happens for a name without a folder part or a folder that cannot be made
// (the open that follows fails then).
void Make_Path_Folders(std::string_view path);
