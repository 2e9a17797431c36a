#pragma once
// The current drawing's folder and name, kept by the link layer.
#include <string>

// The folder (224 characters, blank-padded) of the current drawing and its
// trimmed length (0 when no drawing has been opened from a folder).
void Current_Drawing_Name(std::string& folder, int& length);

namespace yv {
// Until the link layer keeps it: the folder (drive form, final backslash) of
// the drawing opened last; empty for none.
void setCurrentDrawingFolder(const std::string& folder);
}  // namespace yv
