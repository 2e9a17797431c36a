#pragma once
// Per-user private files: a temporary folder that only this user can reach,
// and the "normal" (writable) state of a file left read-only.
// Names may be in the drive form or Linux paths (see platform/files.h).
#include <string>
#include <string_view>

namespace pl {

// A temporary folder of this user alone, ending in "/": $XDG_RUNTIME_DIR when
// it is a directory owned by the user with no access for others, else
// "<tempDirectory()>yv-<uid>/", created with mode 0700 and used only when it
// is a real directory (no link) owned by the user with no access for others.
// Empty when no such folder can be had.
std::string privateTempDirectory();

// Gives the owner write permission on a file (what clearing a read-only
// attribute does); false when the file is missing or cannot be changed.
bool makeWritable(std::string_view name);

}  // namespace pl
