#pragma once
// Scratch files of the numbered units: YVTMPZ0n.TMP (n from 0 to 9999, no
// leading zeros) in the directory for writable files.
//
// Each scratch file belongs to the process that made it: it is created
// exclusively (never shared with another process that picked the same number)
// and holds an advisory lock for as long as it is open, so the clean-up at
// start and close removes only scratch files that no running instance holds.
#include <cstdio>
#include <string>

// A new empty scratch file opened for reading and writing; null when none can
// be made. The file is this process's until it is closed and deleted.
std::FILE* Open_Scratch_File();
// Deletes every scratch file of the scratch folder that no running process
// holds (only names of the exact form YVTMPZ0<digits>.TMP).
void Delete_Scratch_Files();

namespace yv {
// The Linux path of the scratch folder.
std::string scratchFolder();
// The name of scratch number n in the folder ("...YVTMPZ0n.TMP").
std::string scratchFileName(const std::string& folder, int n);
// True for a name of the exact form YVTMPZ0<1 to 4 digits>.TMP (case ignored).
bool isScratchFileName(const std::string& name);
}  // namespace yv
