#pragma once
// Where a macro list (a text file called VAVODA) may be run from: only the
// installation folder and the work folder, which the user's own drawings and
// hot links cannot put files into unnoticed.
#include <string>

namespace yv::text_file {
// Whether the file at the Linux path lies in the installation or the work
// folder itself, compared after every symbolic link is resolved.
bool inTrustedFolder(const std::string& hostPath);
}  // namespace yv::text_file
