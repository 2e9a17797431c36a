#pragma once
// Small text helpers of the text styles: file base names and the cut of a
// name to its field.
#include <string>

namespace yv::text_styles {
// The file name without its folder ("/" or "\\") and without its extension.
std::string fontBaseName(const std::string& file);
// The file name without its folder.
std::string withoutFolder(const std::string& file);
}  // namespace yv::text_styles
