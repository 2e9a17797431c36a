#pragma once
// Opening the drawing a link target names: "store|drawing" (the store's
// name, "|", the drawing's name in it), after asking before unsaved changes
// are thrown away.
#include <string>

// Where the target comes from. A drawing's own link names its store as the
// drawing's other names do: a relative name lies in the drawing's folder
// (not the program's current folder), and one outside the folders the
// drawing may name is opened only when the user agrees
// (files/confined_names.h). A target the user chose (a recent drawing) is
// opened as it is.
enum class Link_Origin { drawing, user };

// status 0 when the drawing was opened; non-zero when it was not (the user
// kept the changes, the store or its drawing was not found or was refused,
// or the target names a kind of file that cannot be opened here yet).
void Open_Link_Drawing(const std::string& target, int& status,
                       Link_Origin origin = Link_Origin::drawing);
