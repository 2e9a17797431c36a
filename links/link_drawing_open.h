#pragma once
// Opening the drawing a link target names: "store|drawing" (the store's
// name, "|", the drawing's name in it), after asking before unsaved changes
// are thrown away.
#include <string>

// status 0 when the drawing was opened; non-zero when it was not (the user
// kept the changes, the store or its drawing was not found, or the target
// names a kind of file that cannot be opened here yet).
void Open_Link_Drawing(const std::string& target, int& status);
