#pragma once
// The current drawing's folder, which the file prompts keep
// (Set_Data_File_Name) and the link layer hands out.
#include <string>

// The folder (224 characters, blank-padded, upper case, final backslash) of
// the current drawing store and its trimmed length (0 when the drawing is in
// the work or installation folder, or none has been named).
void Current_Drawing_Name(std::string& folder, int& length);

namespace yv {
// Sets the current drawing folder directly (drive form, final backslash;
// empty for none), as a naming of a store in that folder would.
void setCurrentDrawingFolder(const std::string& folder);
}  // namespace yv
