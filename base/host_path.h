#pragma once
// The Linux path of a file name as the engine and the system layers hold it
// (backslashes, drive letters, blank padding).
#include <string>
#include <string_view>

namespace yv {
// The name without trailing blanks and without anything from a first NUL on.
std::string_view usedFileName(std::string_view name);
// The Linux path of a used file name.
std::string hostFileName(std::string_view name);
}  // namespace yv
