#pragma once
// The journal's work file this program instance holds (chosen and locked by
// Init_Scratch_Work_File): a new drawing opens the journal there too.
#include <string>

namespace yv::journal {
// Empty: the plain name in the work folder.
void setWorkFilePath(const std::string& path);
const std::string& workFilePath();
}  // namespace yv::journal
