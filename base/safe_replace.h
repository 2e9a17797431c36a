#pragma once
// Files rewritten safely through a private copy beside them, and the lock
// of a file replaced by rename: the platform's file layer
// (platform/replace_files.h), under the names the engine uses.
#include "platform/replace_files.h"

namespace yv {
using pl::commitReplace;
using pl::copyFileContent;
using pl::discardTemp;
using pl::makeSiblingTemp;
using pl::plainFileCheck;
using pl::ReplaceLock;
using pl::replaceTargetOf;
using pl::sweepSiblingTemps;
using pl::writeFailureText;
}  // namespace yv

namespace yv {
// Writes a whole file (a name in either form) through a private copy beside
// it, the old file kept until the copy is complete; a failure leaves the old
// file as it was and is told to the user with the file's name and the reason
// ("The disk is full", or the system's words). 0 or the errno.
int writeWholeFile(const std::string& name, std::string_view bytes);
// The same, when the caller has already told the user of a failure or a
// failure is not the user's to hear of: no message.
int writeWholeFileQuietly(const std::string& name, std::string_view bytes);
}  // namespace yv
