#pragma once
// Whether a name can take the picture: not empty, its folder exists, and the
// file is writable or can be created there. Nothing is created or emptied by
// asking.
#include <string_view>

namespace yvdll {
bool canWriteFileName(std::string_view name);
}  // namespace yvdll
